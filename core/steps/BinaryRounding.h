// Rounding an exact magnitude to a binary real layout as a pupil does it on paper: the bits kept,
// what lies below them and which way it goes; shared by the procedure and the arithmetic.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/real/RealFormats.h"

namespace bajty::steps {

// The low 64 bits, the same on every platform (unsigned long has 32 bits on some).
std::uint64_t Low64(const mpz_class& value);

// The result of rounding |x| to the layout: the significand as a whole number of `Precision`
// bits at most, the stored exponent, and what decided the rounding. Halves go to the even
// significand, in Real48 away from zero.
struct TRounded {
    mpz_class Significand;
    long Quantum = 0;  // the power of two of the significand's last bit
    std::int64_t StoredExponent = 0;
    bool Up = false;
    mpq_class Rest;  // what lay below the last bit, in units of that bit
    bool Overflow = false;
    bool Zero = false;
};

// x is positive.
TRounded RoundMagnitude(const TRealFormat& layout, const mpq_class& x);

// The bits of x that the layout keeps before the rounding (at its last place, the denormals' own
// for a number below the normal ones) and the first bits below them: "1,0101…01 | 1010…".
struct TKeptBits {
    mpz_class Kept;
    std::u16string Text;
};
TKeptBits KeptBits(const TRealFormat& layout, const mpq_class& x, char16_t separator);

// The layout's bytes of a rounded magnitude that is neither zero nor beyond the range.
std::vector<std::uint8_t> RoundedBytes(const TRealFormat& layout, bool negative, const TRounded& rounded);

// "1,0111" for a significand of `bits` bits: the first, the separator, the rest.
std::u16string PointAfterFirst(const std::u16string& bits, char16_t separator);
// The binary digits zero-filled on the left to `bits`.
std::u16string PaddedBinary(const mpz_class& value, std::size_t bits);

// Which way the rounding went and why, in Czech, for the type named.
std::u16string RoundingReason(const TRealFormat& layout, const TRounded& r, std::u16string_view name);

// "Pole (znaménko | exponent | mantisa): 0 | 01111011 | 100…", in the layout's own order.
std::u16string FieldsText(const TRealFormat& layout, bool negative, std::uint64_t exponent, std::uint64_t fraction,
                          bool integerBit);

}  // namespace bajty::steps
