// Rounding exact rationals: to whole numbers and to a binary precision, halves to even.
#pragma once

#include <gmpxx.h>

namespace bajty::analysis {

mpz_class Floor(const mpq_class& value);

// The nearest whole number; a half goes to the even neighbour.
mpz_class RoundHalfEven(const mpq_class& value);

// The power of two of the leading bit: 2^e <= |value| < 2^(e+1). value is not zero.
long FloorLog2(const mpq_class& value);

// The nearest number of `precision` significant bits whose last bit weighs at least
// 2^lowestQuantum (so denormals keep that fixed step), halves to even.
mpq_class RoundToPrecision(const mpq_class& value, long precision, long lowestQuantum);

}  // namespace bajty::analysis
