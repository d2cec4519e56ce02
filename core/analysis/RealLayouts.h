// The fields of the four binary real layouts, decoded from their stored bytes into exact values.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/VariableKinds.h"
#include "core/real/RealFormats.h"

namespace bajty::analysis {

// The format of vkFloat32, vkFloat48, vkFloat64 or vkFloat80.
const TRealFormat& RealLayoutOf(TVariableKind kind);

enum class TRealClass { Zero, Denormal, Normal, Unnormal, Infinity, NaN };

struct TRealFields {
    bool Negative = false;
    std::uint32_t StoredExponent = 0;
    bool IntegerBit = false;     // implied or stored
    std::uint64_t Fraction = 0;  // the fraction bits stored below the integer bit
    TRealClass Class = TRealClass::Zero;
    int UnbiasedExponent = 0;  // the power of two of the integer bit (1 - bias for denormals)
    mpq_class Value;           // exact; zero for infinities and NaNs
};

// Reads the layout's fields from bytes in address order (little-endian).
TRealFields DecodeReal(const TRealFormat& layout, const std::uint8_t* bytes);

// The largest finite value and the smallest positive one of the layout.
mpq_class LargestFinite(const TRealFormat& layout);
mpq_class SmallestPositive(const TRealFormat& layout);

// The neighbours of a finite stored value among the values the layout can hold;
// nothing beyond the largest finite magnitude. A zero's neighbours are ± the smallest positive.
std::optional<mpq_class> NextLarger(const TRealFormat& layout, const TRealFields& fields);
std::optional<mpq_class> NextSmaller(const TRealFormat& layout, const TRealFields& fields);

// The layout's value nearest to a number, halves to even (the 6-byte real, without
// denormals, rounds what lies below its smallest value to that value or to zero);
// nothing when the number rounds beyond the largest finite value.
std::optional<mpq_class> NearestInLayout(const TRealFormat& layout, const mpq_class& value);

}  // namespace bajty::analysis
