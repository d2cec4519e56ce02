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

// Each code as a description names it, as a list of the codes names it, and as a format's
// description says it.
struct TWholeCodeFacts {
    TWholeCode Code;
    std::u16string_view Keyword;      // "twos"
    std::u16string_view Name;         // "dvojkový doplněk"
    std::u16string_view Description;  // "celé číslo se znaménkem ve dvojkovém doplňku"
};
inline constexpr TWholeCodeFacts kWholeCodes[] = {
    {TWholeCode::Unsigned, u"unsigned", u"bez znaménka", u"celé číslo bez znaménka"},
    {TWholeCode::TwosComplement, u"twos", u"dvojkový doplněk", u"celé číslo se znaménkem ve dvojkovém doplňku"},
    {TWholeCode::OnesComplement, u"ones", u"jedničkový doplněk", u"celé číslo se znaménkem v jedničkovém doplňku"},
    {TWholeCode::SignMagnitude, u"sign", u"přímý kód",
     u"celé číslo se znaménkem v přímém kódu (znaménko a absolutní hodnota)"},
};
const TWholeCodeFacts& WholeCodeFacts(TWholeCode code);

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
