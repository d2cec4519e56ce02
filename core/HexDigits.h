// The upper-case hexadecimal digits every hex text of the system is written with.
#pragma once

#include <cstdint>

namespace bajty {

inline constexpr char kHexDigitChars[] = "0123456789ABCDEF";

// The digit of the low four bits of value, in the character type asked for.
template <typename TChar = char16_t>
constexpr TChar HexDigit(std::uint64_t value) {
    return static_cast<TChar>(kHexDigitChars[value & 0xF]);
}

}  // namespace bajty
