// Exact decimal numbers: the typed text read without rounding, and exact or
// rounded decimal notation of a rational for the analysis texts.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/real/RealNumber.h"

namespace bajty::analysis {

// What the user typed, as a number: sign and magnitude apart, so that -0 stays visible.
struct TTypedDecimal {
    bool Negative = false;
    mpq_class Magnitude;
    mpq_class Value() const { return Negative ? mpq_class(-Magnitude) : Magnitude; }
};

// The exact number a scanned real-number text stands for: its digits and exponent without
// any rounding.
TTypedDecimal TypedDecimalOf(const TScannedReal& number);

// The text scanned by the real-number reader's own scan, then taken exactly; nothing when the
// reader refuses its form.
std::optional<TTypedDecimal> ReadTypedDecimal(std::u16string_view text, char16_t separator);

// Whether the value has a finite decimal expansion (its denominator is 2^a 5^b).
bool IsTerminatingDecimal(const mpq_class& value);

// The exact decimal notation with the given separator: fixed for moderate magnitudes
// (0,100000001490116119384765625), else scientific (1,4012984643E-45), in the form the
// program reads back. A value of more than maxDigits significant digits is cut with "…"
// and the count of its digits added; a non-terminating value falls back to ApproximateText.
std::u16string ExactDecimalText(const mpq_class& value, char16_t separator, std::size_t maxDigits = 800);

// The value rounded to `digits` significant digits (at least 1), prefixed by "≈ " unless exact.
std::u16string ApproximateText(const mpq_class& value, char16_t separator, unsigned digits);

// The value rounded to `digits` significant digits, halves away from zero, without a mark:
// fixed notation while its first digit weighs 10^-7 to 10^15 (0,1000000015), else scientific
// (3,402823466E38), so that a pupil can take it in at a glance.
std::u16string RoundedDecimalText(const mpq_class& value, char16_t separator, unsigned digits);

// The significant digits of the exact decimal notation (1 for zero); SIZE_MAX for a value
// without a finite decimal expansion.
std::size_t SignificantDigits(const mpq_class& value);

// 2^exponent as an exact rational, for any sign of the exponent.
mpq_class PowerOfTwo(long exponent);

// 64-bit whole numbers to and from GMP, whose own conversions take a long: 32 bits where
// long is (WebAssembly, 32-bit ARM), which would cut Comp's and Currency's values.
mpz_class WholeOf(std::uint64_t value);
mpz_class WholeOf(std::int64_t value);
// Nothing when the number lies outside the 64-bit signed range.
std::optional<std::int64_t> Int64Of(const mpz_class& value);

}  // namespace bajty::analysis
