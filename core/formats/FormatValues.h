// Values of a described format: a text stored as the pattern nearest to its exact value, and a
// pattern read back from its bytes and written as the value it holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/NumberFormat.h"

namespace bajty::formats {

// The pattern of the text's exact value (read as the real-number reader scans it, without any
// rounding on the way): for a float the nearest value of the format, a half to the even
// mantissa, beyond the largest finite value infinity (IEEE 754's rounding to nearest); for a
// whole number the number itself, -0 as the negative zero of the one's complement and the
// sign-magnitude code. Raises EConvertError in Czech for a text that is no number, a float
// without infinities that overflows, a whole number format's text that is no whole number or
// lies outside the format's range.
std::uint64_t StoreText(const TNumberFormat& format, std::u16string_view text, char16_t separator);

// The format's bytes of a pattern in address order, the lowest byte first.
std::vector<std::uint8_t> PatternBytes(const TNumberFormat& format, std::uint64_t pattern);

// The pattern of bytes in address order. Raises EConvertError in Czech for another count of
// bytes than the format has, or bits set above its width.
std::uint64_t PatternOfBytes(const TNumberFormat& format, std::span<const std::uint8_t> bytes);

// The value a pattern holds, exactly: "0,099609375", "-0", "-13", "+nekonečno", "NaN"; a value of
// more than 800 significant digits cut as the analysis cuts it.
std::u16string PatternValueText(const TNumberFormat& format, std::uint64_t pattern, char16_t separator);

// The pattern's bits from the most significant down, a float's fields separated: "0 | 0111 | 100".
std::u16string PatternBitsText(const TNumberFormat& format, std::uint64_t pattern);

}  // namespace bajty::formats
