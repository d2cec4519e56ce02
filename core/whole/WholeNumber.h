// Reading a whole number: decimal or hexadecimal text into a signed 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Failure.h"

namespace bajty {

// Every whole-number kind stores the value of a 32-bit reading, whatever its width.
inline constexpr unsigned kWholeNumberReadBits = 32;

// The form of a whole-number text: blanks, sign and hexadecimal prefix settled; the digits are
// whatever remains (checked while they are accumulated).
template <typename TChar>
struct TScannedWholeOf {
    bool Negative = false;
    bool Hex = false;
    std::basic_string_view<TChar> Digits;
};
using TScannedWhole = TScannedWholeOf<char16_t>;

TScannedWhole ScanWholeNumber(std::u16string_view text);

// A pure function of the text: leading U+0020 blanks, one sign, an optional
// hexadecimal prefix ($, x, X, 0x, 0X), then digits to the very end; else NotAnInteger.
TResult<std::int32_t> TryReadWholeNumber(std::u16string_view text);
// The same for a text of ASCII characters given as their bytes, which reads as the UTF-16 text
// of the same characters does.
TResult<std::int32_t> TryReadWholeNumber(std::string_view asciiText);

// The same, raising EConvertError "''<text>'' is not a valid integer value".
std::int32_t ReadWholeNumber(std::u16string_view text);

}  // namespace bajty
