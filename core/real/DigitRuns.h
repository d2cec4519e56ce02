// Runs of ASCII digits in UTF-16 text, four code units at a time: long digit strings are
// common in real-number texts, and a unit-by-unit loop would dominate their reading.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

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

// The index of the first unit at or after `from` that is not a digit (text.size() if none).
inline std::size_t SkipDigits(std::u16string_view text, std::size_t from) {
    std::size_t i = from;
    while (i + 4 <= text.size() && AreFourDigits(LoadFourUnits(text.data() + i))) i += 4;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    return i;
}

}  // namespace bajty
