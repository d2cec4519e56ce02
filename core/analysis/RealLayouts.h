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

// The last three are encodings of the 80-bit format that the x87 unit never produces: an
// exponent of 0 with the integer bit set, and an all-ones exponent without it.
enum class TRealClass { Zero, Denormal, Normal, Unnormal, Infinity, NaN, PseudoDenormal, PseudoInfinity, PseudoNaN };

struct TRealFields {
    bool Negative = false;
    std::uint32_t StoredExponent = 0;
    bool IntegerBit = false;     // implied or stored
    std::uint64_t Fraction = 0;  // the fraction bits stored below the integer bit
    TRealClass Class = TRealClass::Zero;
    int UnbiasedExponent = 0;  // the power of two of the integer bit (1 - bias for denormals)
    mpq_class Value;           // exact; zero for infinities, NaNs and their pseudo forms
};

// Whether the class stands for a number (zeros, denormals, normals and the 80-bit format's
// pseudo-denormals and unnormals, whose bits have a value though the unit refuses the latter).
bool HasNumericValue(TRealClass type);

// The value of one field of a layout's little-endian bytes; a field lies within 8 bytes.
std::uint64_t FieldOf(const std::uint8_t* bytes, TBitField field);

// Reads the layout's fields from bytes in address order (little-endian).
TRealFields DecodeReal(const TRealFormat& layout, const std::uint8_t* bytes);

// A NaN is quiet when the highest fraction bit is set (the unit passes it on without an
// exception), signalling when not; the payload is the fraction bits below that one.
bool IsQuietNaN(const TRealFormat& layout, const TRealFields& fields);
std::uint64_t NaNPayload(const TRealFormat& layout, const TRealFields& fields);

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
