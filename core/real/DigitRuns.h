// Runs of ASCII digits in UTF-16 text, four code units at a time, or in ASCII bytes, eight at a
// time: long digit strings are common in real-number texts, and a unit-by-unit loop would
// dominate their reading.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace bajty {

// Four code units as one little-endian word, the first unit in the lowest 16 bits.
inline std::uint64_t LoadFourUnits(const char16_t* units) {
    std::uint16_t lanes[4];
    std::memcpy(lanes, units, sizeof lanes);
    return std::uint64_t{lanes[0]} | (std::uint64_t{lanes[1]} << 16) | (std::uint64_t{lanes[2]} << 32) |
           (std::uint64_t{lanes[3]} << 48);
}

// Whether all four units are 0 to 9. With the high bytes zero, adding 6 to a lane cannot carry
// into the next one; a digit is a lane whose high nibble is 3 both before and after the add.
constexpr bool AreFourDigits(std::uint64_t word) {
    constexpr std::uint64_t kNibbles = 0x00F000F000F000F0u;
    if ((word & 0xFF00FF00FF00FF00u) != 0) return false;
    return ((word & kNibbles) | (((word + 0x0006000600060006u) & kNibbles) >> 4)) == 0x0033003300330033u;
}

// The value of four digit units, the first the most significant: 0 to 9999.
constexpr std::uint32_t FourDigitsValue(std::uint64_t word) {
    const std::uint64_t digits = word - 0x0030003000300030u;
    // Lane 0 becomes 10·d0 + d1 and lane 2 becomes 10·d2 + d3; no lane passes 99.
    const std::uint64_t pairs = digits * 10 + (digits >> 16);
    return static_cast<std::uint32_t>((pairs & 0xFFFF) * 100 + ((pairs >> 32) & 0xFFFF));
}

// Eight bytes as one little-endian word, the first byte lowest.
inline std::uint64_t LoadEightBytes(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// Whether all eight bytes are 0 to 9: a byte below 80 whose high nibble is 3 before and after
// adding 6 (which carries into the next byte only from a byte of F0 or more, refused already).
constexpr bool AreEightDigits(std::uint64_t word) {
    constexpr std::uint64_t kNibbles = 0xF0F0F0F0F0F0F0F0u;
    if ((word & 0x8080808080808080u) != 0) return false;
    return ((word & kNibbles) | (((word + 0x0606060606060606u) & kNibbles) >> 4)) == 0x3333333333333333u;
}

// The value of eight digit bytes, the first the most significant: 0 to 99999999.
constexpr std::uint32_t EightDigitsValue(std::uint64_t word) {
    const std::uint64_t digits = word - 0x3030303030303030u;
    // Each even byte becomes 10·d + the next digit (at most 99), then each pair of those is
    // joined by 100 and the two halves by 10000.
    const std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
    const std::uint64_t quads = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFFu;
    return static_cast<std::uint32_t>((quads & 0xFFFFFFFF) * 10000 + (quads >> 32));
}

// Fewer than eight bytes as a little-endian word, the first byte lowest and zeros past the last;
// nothing outside the count is read (two loads that overlap, or three single bytes).
inline std::uint64_t LoadFewBytes(const char* bytes, std::size_t count) {
    const auto load4 = [](const char* at) {
        std::uint32_t half;
        std::memcpy(&half, at, sizeof half);
        if constexpr (std::endian::native == std::endian::big) half = __builtin_bswap32(half);
        return std::uint64_t{half};
    };
    if (count >= 4) return load4(bytes) | load4(bytes + count - 4) << (8 * (count - 4));
    if (count == 0) return 0;
    const auto byte = [bytes](std::size_t i) { return std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i); };
    return byte(0) | byte(count / 2) | byte(count - 1);
}

// The value of fewer than eight digit bytes: the digits moved to the end of a word of eight,
// zeros ahead of them.
inline std::uint32_t FewDigitsValue(const char* bytes, std::size_t count) {
    if (count == 0) return 0;
    const std::uint64_t zeros = 0x3030303030303030u >> (8 * count);
    return EightDigitsValue(LoadFewBytes(bytes, count) << (8 * (8 - count)) | zeros);
}

// The widest run of digits the text's characters are taken in at once.
template <typename TChar>
struct TDigitWord;
template <>
struct TDigitWord<char16_t> {
    static constexpr std::size_t Digits = 4;
    static constexpr std::uint64_t Scale = 10000;
    static std::uint64_t Load(const char16_t* units) { return LoadFourUnits(units); }
    static constexpr bool AllDigits(std::uint64_t word) { return AreFourDigits(word); }
    static constexpr std::uint32_t Value(std::uint64_t word) { return FourDigitsValue(word); }
};
template <>
struct TDigitWord<char> {
    static constexpr std::size_t Digits = 8;
    static constexpr std::uint64_t Scale = 100000000;
    static std::uint64_t Load(const char* bytes) { return LoadEightBytes(bytes); }
    static constexpr bool AllDigits(std::uint64_t word) { return AreEightDigits(word); }
    static constexpr std::uint32_t Value(std::uint64_t word) { return EightDigitsValue(word); }
};

// The bytes of the word that are not digits, each as a nonzero byte: the first of them exactly
// (adding 6 carries only out of a byte of F0 or more, a non-digit itself, into a later byte).
constexpr std::uint64_t NonDigitBytes(std::uint64_t word) {
    constexpr std::uint64_t kNibbles = 0xF0F0F0F0F0F0F0F0u;
    constexpr std::uint64_t kDigitNibbles = 0x3030303030303030u;
    return ((word & kNibbles) ^ kDigitNibbles) | (((word + 0x0606060606060606u) & kNibbles) ^ kDigitNibbles) |
           (word & 0x8080808080808080u);
}

// The index of the first character at or after `from` that is not a digit (text.size() if none).
template <typename TChar>
std::size_t SkipDigitRun(std::basic_string_view<TChar> text, std::size_t from) {
    using TWord = TDigitWord<TChar>;
    std::size_t i = from;
    if constexpr (std::is_same_v<TChar, char>) {
        // Bytes a word at a time, the first non-digit found within it at once; the rest is a word
        // of fewer bytes, zeros past the end, which are no digits.
        for (; i + 8 <= text.size(); i += 8)
            if (const std::uint64_t other = NonDigitBytes(LoadEightBytes(text.data() + i)); other != 0)
                return i + static_cast<std::size_t>(std::countr_zero(other)) / 8;
        // Four to seven bytes in one word; fewer are quicker one by one.
        if (text.size() - i >= 4) {
            const std::uint64_t rest = LoadFewBytes(text.data() + i, text.size() - i);
            return i + static_cast<std::size_t>(std::countr_zero(NonDigitBytes(rest))) / 8;
        }
    } else {
        while (i + TWord::Digits <= text.size() && TWord::AllDigits(TWord::Load(text.data() + i))) i += TWord::Digits;
    }
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i;
}
inline std::size_t SkipDigits(std::u16string_view text, std::size_t from) { return SkipDigitRun(text, from); }
inline std::size_t SkipDigits(std::string_view asciiText, std::size_t from) { return SkipDigitRun(asciiText, from); }

}  // namespace bajty
