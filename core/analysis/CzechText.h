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

// A noun or a verb in the three forms a count asks for: 1, 2 to 4, 5 and more (and 0).
struct TInflected {
    std::u16string_view One;
    std::u16string_view Few;
    std::u16string_view Many;
};
inline constexpr TInflected kCodeUnitNoun = {u"kódová jednotka", u"kódové jednotky", u"kódových jednotek"};
inline constexpr TInflected kByteNoun = {u"bajt", u"bajty", u"bajtů"};

// What is left of a count, with its noun and its verb agreeing: "zbývající 1 kódová jednotka se
// zahodila", "zbývající 2 bajty se zahodily", "zbývajících 45 kódových jednotek se zahodilo".
std::u16string Remaining(std::uint64_t count, const TInflected& noun, const TInflected& verb);

// The text with its first letter in upper case, for a label: "Bajty 4 až 9".
std::u16string Capitalized(std::u16string text);

// A text in Czech quotation marks, each character without a glyph written as VisibleText does:
// „Ahoj“, „a‹U+0009›b“.
std::u16string Quoted(std::u16string_view text);

// ASCII text widened to UTF-16 (numbers, hex digits).
std::u16string Widen(std::string_view ascii);
std::u16string Decimal(std::int64_t value);
std::u16string DecimalUnsigned(std::uint64_t value);

// Bytes as the window writes them, in address order: "$0 $0 $C0 $3F".
std::u16string HexBytes(const std::uint8_t* bytes, std::size_t count);
// A number as one hexadecimal number, without leading zeros: "$3E8".
std::u16string HexNumber(std::uint64_t value);
// A number as upper-case hex digits, zero-filled to `digits`.
std::u16string HexDigits(std::uint64_t value, unsigned digits);
// An address as the pointer line writes it: "$02A3B4C8".
std::u16string AddressText(std::uint32_t address);
// "bajt 3", or "bajty 1 až 3" for a run.
std::u16string ByteRun(std::uint64_t first, std::uint64_t last);
// The low `bits` bits of value, most significant first, a blank after every 8 counted from the right.
std::u16string BinaryGroups(std::uint64_t value, unsigned bits);
// The same without blanks.
std::u16string Binary(std::uint64_t value, unsigned bits);
// "U+010D".
std::u16string CodeUnitName(char16_t unit);
// A character as a text shows it: the character itself, or "U+0009" where it cannot be shown
// (a control character, a lone surrogate, a noncharacter such as U+FFFF, a blank other than U+0020,
// a character of no width or a combining mark, which alone falls on what stands before it).
std::u16string ShownCharacter(char32_t character);
// A character as a line of the analysis names it: the blank as "mezera", so that it can be seen,
// any other character as ShownCharacter writes it.
std::u16string NamedCharacter(char32_t character);
// The text as the window writes it: each "≈ " as "asi ", since the window's texts keep to code
// page 1250, which has no ≈.
std::u16string WithoutApproximationSign(std::u16string_view text);
// The text with each character that has no glyph (C0 and C1 controls, DEL, the noncharacters
// U+FDD0 to U+FDEF, U+FFFE and U+FFFF, the characters of no width such as U+200B, the line and
// paragraph separators) written as ‹U+0009›. Combining marks stay: they sit on their letter.
std::u16string VisibleText(std::u16string_view text);

}  // namespace bajty::analysis
