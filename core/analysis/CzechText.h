// Small pieces of Czech text shared by the analyses: counted nouns, quotes, bits and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bajty::analysis {

// The noun after a count, as Czech inflects it: 1 bajt, 2 bajty, 5 bajtů.
std::u16string_view CountedNoun(std::uint64_t count, std::u16string_view one, std::u16string_view few,
                                std::u16string_view many);
// "3 bajty": the count and its noun.
std::u16string Counted(std::uint64_t count, std::u16string_view one, std::u16string_view few, std::u16string_view many);
std::u16string Bytes(std::uint64_t count);
std::u16string Bits(std::uint64_t count);

// A text in Czech quotation marks: „Ahoj“.
std::u16string Quoted(std::u16string_view text);

// ASCII text widened to UTF-16 (numbers, hex digits).
std::u16string Widen(std::string_view ascii);
std::u16string Decimal(std::int64_t value);
std::u16string DecimalUnsigned(std::uint64_t value);

// Bytes as "30 2C 31": two upper-case hex digits each, blanks between.
std::u16string HexBytes(const std::uint8_t* bytes, std::size_t count);
// A number as upper-case hex digits, zero-filled to `digits`.
std::u16string HexDigits(std::uint64_t value, unsigned digits);
// Bytes as the window's hex column writes them, in address order: "$0 $0 $C0 $3F".
std::u16string WindowBytes(const std::uint8_t* bytes, std::size_t count);
// A number as the window writes a byte: "$" and upper-case digits without leading zeros ("$3E8", "$0").
std::u16string HexNumber(std::uint64_t value);
// The low `bits` bits of value, most significant first, a blank after every 8 counted from the right.
std::u16string BinaryGroups(std::uint64_t value, unsigned bits);
// The same without blanks.
std::u16string Binary(std::uint64_t value, unsigned bits);
// "U+010D".
std::u16string CodeUnitName(char16_t unit);
// The text with each character that has no glyph (C0 and C1 controls, DEL) written as ‹U+0009›.
std::u16string VisibleText(std::u16string_view text);

}  // namespace bajty::analysis
