// Reading a whole number: decimal or hexadecimal text into a signed 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

namespace bajty {

// Every whole-number kind stores the value of a 32-bit reading, whatever its width.
inline constexpr unsigned kWholeNumberReadBits = 32;

// The form of a whole-number text: blanks, sign and hexadecimal prefix settled; the digits are
// whatever remains (checked while they are accumulated).
struct TScannedWhole {
    bool Negative = false;
    bool Hex = false;
    std::u16string_view Digits;
};

TScannedWhole ScanWholeNumber(std::u16string_view text);

// A pure function of the text: leading U+0020 blanks, one sign, an optional
// hexadecimal prefix ($, x, X, 0x, 0X), then digits to the very end.
// Raises EConvertError "''<text>'' is not a valid integer value".
std::int32_t ReadWholeNumber(std::u16string_view text);

}  // namespace bajty
