// Reading decimal text into the 80-bit extended format, rounding every step as the
// x87 unit does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Failure.h"
#include "core/real/Float80.h"

namespace bajty {

// The form of a real-number text, before any arithmetic.
template <typename TChar>
struct TScannedRealOf {
    bool Negative = false;
    std::basic_string_view<TChar> IntegerDigits;
    std::basic_string_view<TChar> FractionDigits;
    // Signed, read only while below 500 in magnitude; so never beyond ±4999.
    std::int32_t Exponent = 0;
};
using TScannedReal = TScannedRealOf<char16_t>;

// Blanks (U+0020), one sign, digits, the separator and fraction digits, an exponent,
// trailing blanks, the end. Nothing when the text does not have that form.
std::optional<TScannedReal> ScanRealNumber(std::u16string_view text, char16_t decimalSeparator);

// The value of a scanned text, or nothing when a step overflowed the 80-bit range.
// The result is finite: possibly a denormal or a negative zero.
std::optional<TFloat80> RealNumberValue(const TScannedReal& number);

// Both of the above; NotAReal for a text of another form or beyond the range.
TResult<TFloat80> TryReadRealNumber(std::u16string_view text, char16_t decimalSeparator);
// The same for a text of ASCII characters given as their bytes, which reads as the UTF-16 text
// of the same characters does.
TResult<TFloat80> TryReadRealNumber(std::string_view asciiText, char16_t decimalSeparator);

// The same, raising EConvertError "'<text>' is not a valid floating point value" quoting the
// text as entered.
TFloat80 ReadRealNumber(std::u16string_view text, char16_t decimalSeparator);

}  // namespace bajty
