// The x87 80-bit extended format in software: the value type, its memory image and the
// operations the real-number reader needs, each rounded as the x87 unit rounds with a
// precision of 64 bits, to nearest, ties to even, and every exception masked.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/real/RealFormats.h"

namespace bajty {

// What went wrong in one computation. Sticky: an operation only ever sets a flag.
struct TFloatFlags {
    bool Overflow = false;  // a result beyond the format's largest finite magnitude
    bool Invalid = false;   // a result the format cannot hold at all (an integer out of range)
};

// Sign, 15-bit biased exponent and 64-bit significand with its explicit integer bit (bit 63).
// Exponent 0 holds zero and the denormals (integer bit 0); 7FFF with significand
// 8000000000000000 is infinity, the masked overflow's result. No NaN is ever made.
struct TFloat80 {
    bool Negative = false;
    std::uint16_t BiasedExponent = 0;
    std::uint64_t Significand = 0;

    friend constexpr bool operator==(const TFloat80&, const TFloat80&) = default;
};

inline constexpr std::int32_t kFloat80Bias = kExtended80.Bias;
inline constexpr std::uint16_t kFloat80MaxExponent = static_cast<std::uint16_t>(kExtended80.Exponent.AllOnes());
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << kExtended80.IntegerBit.Low;

constexpr bool IsZero(TFloat80 a) { return a.BiasedExponent == 0 && a.Significand == 0; }
constexpr bool IsInfinite(TFloat80 a) { return a.BiasedExponent == kFloat80MaxExponent; }
constexpr TFloat80 Float80Infinity(bool negative) { return {negative, kFloat80MaxExponent, kIntegerBit}; }

// The ten bytes of the memory image: significand little-endian, then exponent and sign.
std::array<std::uint8_t, 10> Float80Bytes(TFloat80 a);
TFloat80 Float80FromBytes(const std::array<std::uint8_t, 10>& bytes);

// The one place that rounds to the 80-bit format. The value is
// (Significand + Extra / 2^64) × 2^(exponent − 16383 − 63), with the significand's bit 63 set
// (unless it is zero); exponent may lie outside 1..7FFE. Tiny results become denormals or
// zero; results beyond the range become infinity and set Overflow.
TFloat80 RoundPackToFloat80(bool negative, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                            TFloatFlags& flags);

// Exact: every whole number below 2^64 has an 80-bit value.
constexpr TFloat80 Float80FromInteger(std::uint64_t value) {
    if (value == 0) return {};
    const int shift = std::countl_zero(value);
    return {false, static_cast<std::uint16_t>(kFloat80Bias + 63 - shift), value << shift};
}

TFloat80 Negate(TFloat80 a);

// a × b and a ÷ b, rounded once. b is a positive finite normal number (a table constant);
// a is finite or infinite.
TFloat80 Multiply(TFloat80 a, TFloat80 b, TFloatFlags& flags);
TFloat80 Divide(TFloat80 a, TFloat80 b, TFloatFlags& flags);

// a × 10, rounded; a as for Multiply.
TFloat80 MultiplyByTen(TFloat80 a, TFloatFlags& flags);

// The same as count calls of MultiplyByTen, one after the other, each rounded; without
// packing the value between them.
TFloat80 MultiplyByTenRepeatedly(TFloat80 a, std::size_t count, TFloatFlags& flags);

// a + digit, rounded. a is not negative (zero, finite or infinite); digit is 0 to 9.
TFloat80 AddDigit(TFloat80 a, unsigned digit, TFloatFlags& flags);

}  // namespace bajty
