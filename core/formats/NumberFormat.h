// The number formats a teacher describes, beyond the type list: binary16, bfloat16, any small
// IEEE-like float and whole numbers of 2 to 64 bits in four codes. A format is one description;
// storing, decoding, the analysis and the listing read nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/real/RealFormats.h"

namespace bajty::formats {

enum class TWholeCode { Unsigned, TwosComplement, OnesComplement, SignMagnitude };

struct TNumberFormat {
    std::u16string Name;  // the description in its shortest form: "binary16", "float:4:3", "int:6:twos"
    unsigned Bits = 0;    // the width of a value, 4 to 64 for a float, 2 to 64 for a whole number
    bool IsFloat = false;
    TRealFormat Real{};  // a float's fields, bit 0 the lowest bit of byte 0; Size is the bytes
    TWholeCode Whole = TWholeCode::Unsigned;

    std::uint32_t Size() const { return (Bits + 7) / 8; }
    std::uint64_t Mask() const { return Bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << Bits) - 1; }
};

// The limits a description is held to: every value lies well within what the exact arithmetic
// writes out in a moment (the 80-bit format's exponent range).
inline constexpr unsigned kMaxFormatBits = 64;
inline constexpr unsigned kMinExponentBits = 2;
inline constexpr unsigned kMaxExponentBits = 15;
inline constexpr int kMaxBiasMagnitude = 16383;

// Reads a description: "binary16", "bfloat16", "float:E:M[:BIAS][:nodenormals][:nospecials]"
// or "int:N:unsigned|twos|ones|sign". Raises EConvertError saying in Czech what is wrong.
TNumberFormat ParseNumberFormat(std::u16string_view description);

// "reálné číslo, IEEE 754 binary16", "celé číslo se znaménkem ve dvojkovém doplňku"
std::u16string FormatDescription(const TNumberFormat& format);

}  // namespace bajty::formats
