// The packs from the 80-bit value into the layouts of the real-number kinds: binary32,
// binary64, the 6-byte real and the signed 64-bit integers.
#pragma once

#include <array>
#include <cstdint>

#include "core/real/Float80.h"

namespace bajty {

// IEEE 754 bit patterns, rounded to nearest, ties to even; tiny values become denormals
// or zero, a negative zero stays negative. A value that would round to infinity sets
// Overflow (the result is then meaningless). a is finite.
std::uint64_t RoundToFloat64(TFloat80 a, TFloatFlags& flags);
std::uint32_t RoundToFloat32(TFloat80 a, TFloatFlags& flags);

// The 6-byte real: the top 40 significand bits rounded on bit 23 alone (halves away from
// zero), bias 129, zero below 2^-128; from 2^127 up it sets Overflow (the bytes are then
// meaningless). a is finite.
std::array<std::uint8_t, 6> PackFloat48(TFloat80 a, TFloatFlags& flags);

// a rounded to a whole number, to nearest, ties to even; outside −2^63 .. 2^63 − 1 it
// sets Invalid (the result is then meaningless). a is finite.
std::int64_t RoundToInt64(TFloat80 a, TFloatFlags& flags);

// a × 10000 rounded to the 80-bit format (Overflow beyond its range), then as RoundToInt64.
std::int64_t ScaleToInt64(TFloat80 a, TFloatFlags& flags);

}  // namespace bajty
