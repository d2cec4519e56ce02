// The exact side of the described formats, on GMP's rationals: for the library itself and its tests.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>

#include "core/analysis/ExactDecimal.h"
#include "core/formats/NumberFormat.h"

namespace bajty::formats {

// The exact value of a pattern; nothing for an infinity or a NaN. A negative zero is 0.
std::optional<mpq_class> PatternValue(const TNumberFormat& format, std::uint64_t pattern);

// Whether the pattern is a zero with its sign bit set (or the one's complement's all ones).
bool IsNegativeZero(const TNumberFormat& format, std::uint64_t pattern);

// The pattern of a number; for a float the nearest value, nothing beyond the largest finite value;
// for a whole number nothing when it is no whole number of the format's range.
std::optional<std::uint64_t> NearestPattern(const TNumberFormat& format, const analysis::TTypedDecimal& number);

// The smallest and the largest value of a whole number format.
mpz_class WholeMinimum(const TNumberFormat& format);
mpz_class WholeMaximum(const TNumberFormat& format);

// A whole number of 0 to 2^64 - 1 as GMP holds it, and back; on every word size.
mpz_class FromUint64(std::uint64_t value);
std::uint64_t ToUint64(const mpz_class& value);

}  // namespace bajty::formats
