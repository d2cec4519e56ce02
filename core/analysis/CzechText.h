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
// The low `bits` bits of value, most significant first, a blank after every 8 counted from the right.
std::u16string BinaryGroups(std::uint64_t value, unsigned bits);
// The same without blanks.
std::u16string Binary(std::uint64_t value, unsigned bits);
// "U+010D".
std::u16string CodeUnitName(char16_t unit);

}  // namespace bajty::analysis
