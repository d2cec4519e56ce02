// Exact decimal reading and notation on GMP rationals.
#include "core/analysis/ExactDecimal.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "core/analysis/CzechText.h"

namespace bajty::analysis {
namespace {

// Fixed notation while the leading digit's power of ten lies in this range.
constexpr long kFixedLowest = -25;
constexpr long kFixedHighest = 40;
// The same for a short, rounded value: a pupil reads 3,4E38 better than 39 digits.
constexpr long kShortFixedLowest = -7;
constexpr long kShortFixedHighest = 15;

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

mpz_class PowerOfFive(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 5, exponent);
    return result;
}

mpq_class ScaledByTen(const mpz_class& digits, long exponent) {
    if (exponent >= 0) return mpq_class(digits * PowerOfTen(static_cast<unsigned long>(exponent)));
    mpq_class result(digits, PowerOfTen(static_cast<unsigned long>(-exponent)));
    result.canonicalize();
    return result;
}

// A decimal number as its significant digits (no leading or trailing zeros) and the power
// of ten of the first digit.
struct TDigits {
    bool Negative = false;
    std::string Significant;
    long LeadExponent = 0;
};

std::u16string Notation(const TDigits& d, char16_t separator, long fixedLowest = kFixedLowest,
                        long fixedHighest = kFixedHighest) {
    std::u16string out = d.Negative ? u"-" : u"";
    const std::u16string s = Widen(d.Significant);
    const long count = static_cast<long>(s.size());
    if (d.LeadExponent >= fixedLowest && d.LeadExponent <= fixedHighest) {
        const long before = d.LeadExponent + 1;  // digits before the separator
        if (before <= 0) return out + u"0" + separator + std::u16string(static_cast<std::size_t>(-before), u'0') + s;
        if (before >= count) return out + s + std::u16string(static_cast<std::size_t>(before - count), u'0');
        const auto split = static_cast<std::size_t>(before);
        return out + s.substr(0, split) + separator + s.substr(split);
    }
    out += s.substr(0, 1);
    if (count > 1) out += separator + s.substr(1);
    return out + u"E" + Decimal(d.LeadExponent);
}

// The powers of 2 and 5 in a denominator, and what is left when both are taken out: 1 for a
// terminating value. GMP takes each prime out at once, by its own repeated squaring.
struct TTwosAndFives {
    mp_bitcnt_t Twos = 0;
    mp_bitcnt_t Fives = 0;
    mpz_class Rest;
};

TTwosAndFives SplitDenominator(const mpz_class& denominator) {
    TTwosAndFives split;
    split.Twos = mpz_scan1(denominator.get_mpz_t(), 0);
    const mpz_class odd = denominator >> split.Twos;
    const mpz_class five = 5;
    split.Fives = mpz_remove(split.Rest.get_mpz_t(), odd.get_mpz_t(), five.get_mpz_t());
    return split;
}

// The decimal digits of a terminating value: at most `keep` of its significant digits (the first
// ones, cut, not rounded) and how many it has in all.
struct TLeadingDigits {
    TDigits Digits;
    std::size_t SignificantCount = 0;
};

std::string DecimalString(const mpz_class& whole) { return whole.get_str(); }

mp_bitcnt_t FivesIn(const mpz_class& number) {
    mpz_class rest;
    const mpz_class five = 5;
    return mpz_remove(rest.get_mpz_t(), number.get_mpz_t(), five.get_mpz_t());
}

// |value| × 10^shift is a whole number for the smallest shift that the denominator's twos and
// fives call for: |numerator| × 2^(shift − twos) × 5^(shift − fives), made without a division.
// Its trailing decimal zeros are counted from its factors of 2 and 5, and only the digits kept
// are ever written out, so a value of ten thousand digits costs about as much as a short one.
TLeadingDigits TerminatingDigits(const mpq_class& value, std::size_t keep) {
    assert(sgn(value) != 0 && keep >= 1);
    const TTwosAndFives split = SplitDenominator(value.get_den());
    assert(split.Rest == 1);
    const mp_bitcnt_t shift = std::max(split.Twos, split.Fives);
    const mpz_class numerator = abs(value.get_num());
    mpz_class whole = numerator;
    mpz_mul_2exp(whole.get_mpz_t(), whole.get_mpz_t(), shift - split.Twos);
    whole *= PowerOfFive(shift - split.Fives);
    const std::size_t zeros =
        std::min(mpz_scan1(numerator.get_mpz_t(), 0) + shift - split.Twos, FivesIn(numerator) + shift - split.Fives);
    // The number of digits, or one more.
    const std::size_t estimate = mpz_sizeinbase(whole.get_mpz_t(), 10);
    TLeadingDigits leading;
    leading.Digits.Negative = sgn(value) < 0;
    std::size_t total = 0;
    if (estimate - zeros <= keep + 1) {
        mpz_divexact(whole.get_mpz_t(), whole.get_mpz_t(), PowerOfTen(zeros).get_mpz_t());
        leading.Digits.Significant = DecimalString(whole);
        total = leading.Digits.Significant.size() + zeros;
    } else {
        // keep + 1 digits, or keep when the estimate was one too many.
        const std::size_t dropped = estimate - 1 - keep;
        mpz_tdiv_q(whole.get_mpz_t(), whole.get_mpz_t(), PowerOfTen(dropped).get_mpz_t());
        leading.Digits.Significant = DecimalString(whole);
        total = leading.Digits.Significant.size() + dropped;
        leading.Digits.Significant.resize(keep);
    }
    leading.SignificantCount = total - zeros;
    leading.Digits.LeadExponent = static_cast<long>(total) - 1 - static_cast<long>(shift);
    return leading;
}

}  // namespace

mpq_class PowerOfTwo(long exponent) {
    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(exponent < 0 ? -exponent : exponent);
    if (exponent >= 0) return mpq_class(power);
    return mpq_class(mpz_class(1), power);
}

mpz_class WholeOf(std::uint64_t value) {
    mpz_class whole(static_cast<unsigned long>(value >> 32));
    whole <<= 32;
    return whole + static_cast<unsigned long>(value & 0xFFFFFFFFu);
}

mpz_class WholeOf(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? mpz_class(-WholeOf(~bits + 1)) : WholeOf(bits);
}

std::optional<std::int64_t> Int64Of(const mpz_class& value) {
    if (value < WholeOf(std::int64_t{INT64_MIN}) || value > WholeOf(std::int64_t{INT64_MAX})) return std::nullopt;
    const mpz_class magnitude = abs(value);
    const mpz_class high = magnitude >> 32;
    const std::uint64_t bits =
        (std::uint64_t{high.get_ui()} << 32) | std::uint64_t{mpz_class(magnitude - (high << 32)).get_ui()};
    return static_cast<std::int64_t>(sgn(value) < 0 ? ~bits + 1 : bits);
}

TTypedDecimal TypedDecimalOf(const TScannedReal& number) {
    std::string digits;
    digits.reserve(number.IntegerDigits.size() + number.FractionDigits.size());
    for (const std::u16string_view run : {number.IntegerDigits, number.FractionDigits})
        for (const char16_t digit : run) digits += static_cast<char>(digit);
    const mpz_class whole(digits.empty() ? std::string("0") : digits, 10);
    const long exponent = number.Exponent - static_cast<long>(number.FractionDigits.size());
    return {number.Negative, ScaledByTen(whole, exponent)};
}

std::optional<TTypedDecimal> ReadTypedDecimal(std::u16string_view text, char16_t separator) {
    const auto number = ScanRealNumber(text, separator);
    if (!number) return std::nullopt;
    return TypedDecimalOf(*number);
}

bool IsTerminatingDecimal(const mpq_class& value) { return SplitDenominator(value.get_den()).Rest == 1; }

std::u16string ExactDecimalText(const mpq_class& value, char16_t separator, std::size_t maxDigits) {
    if (sgn(value) == 0) return u"0";
    if (!IsTerminatingDecimal(value)) return ApproximateText(value, separator, 40);
    const std::size_t kept = std::max<std::size_t>(maxDigits, 2);
    const TLeadingDigits leading = TerminatingDigits(value, kept);
    const TDigits& d = leading.Digits;
    if (leading.SignificantCount <= maxDigits) return Notation(d, separator);
    std::u16string cut = Notation({d.Negative, d.Significant.substr(0, kept), 0}, separator);
    return cut + u"…E" + Decimal(d.LeadExponent) + u" (zkráceno, přesný zápis má " +
           Counted(leading.SignificantCount, u"platnou číslici", u"platné číslice", u"platných číslic") + u")";
}

namespace {

// The value rounded to `digits` significant digits, halves away from zero (only the shown
// digits matter here); Exact says whether nothing was lost. value is not zero.
struct TRounded {
    TDigits Digits;
    bool Exact = false;
};

TRounded RoundedDigits(const mpq_class& value, unsigned digits) {
    if (digits == 0) digits = 1;
    const mpq_class magnitude = abs(value);
    // First guess of the leading power from the digit counts, then corrected.
    long lead = static_cast<long>(mpz_sizeinbase(magnitude.get_num().get_mpz_t(), 10)) -
                static_cast<long>(mpz_sizeinbase(magnitude.get_den().get_mpz_t(), 10));
    const mpq_class low(PowerOfTen(digits - 1));
    const mpq_class high(PowerOfTen(digits));
    mpq_class scaled = magnitude * ScaledByTen(1, static_cast<long>(digits) - 1 - lead);
    while (scaled < low) {
        scaled *= 10;
        --lead;
    }
    while (scaled >= high) {
        scaled /= 10;
        ++lead;
    }
    mpz_class rounded = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
    if (rounded == high.get_num()) {
        rounded /= 10;
        ++lead;
    }
    const bool exact = mpq_class(rounded) == scaled;
    std::string text = rounded.get_str();
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    return {{sgn(value) < 0, text, lead}, exact};
}

}  // namespace

std::u16string ApproximateText(const mpq_class& value, char16_t separator, unsigned digits) {
    if (sgn(value) == 0) return u"0";
    const TRounded rounded = RoundedDigits(value, digits);
    const std::u16string shown = Notation(rounded.Digits, separator);
    return rounded.Exact ? shown : u"≈ " + shown;
}

std::u16string RoundedDecimalText(const mpq_class& value, char16_t separator, unsigned digits) {
    if (sgn(value) == 0) return u"0";
    return Notation(RoundedDigits(value, digits).Digits, separator, kShortFixedLowest, kShortFixedHighest);
}

// The count from the digits' logarithm, log10 |numerator| + a log10 2 + b log10 5, where the
// whole number of the digits is |numerator| × 2^a × 5^b; written out where the logarithm lies
// too near a whole number to tell its floor (as it does for a power of ten).
std::size_t SignificantDigits(const mpq_class& value) {
    if (sgn(value) == 0) return 1;
    const TTwosAndFives split = SplitDenominator(value.get_den());
    if (split.Rest != 1) return SIZE_MAX;
    const mp_bitcnt_t shift = std::max(split.Twos, split.Fives);
    const mpz_class numerator = abs(value.get_num());
    const std::size_t zeros =
        std::min(mpz_scan1(numerator.get_mpz_t(), 0) + shift - split.Twos, FivesIn(numerator) + shift - split.Fives);
    signed long twos = 0;
    const double mantissa = mpz_get_d_2exp(&twos, numerator.get_mpz_t());
    const double logarithm = std::log10(mantissa) +
                             static_cast<double>(twos + static_cast<long>(shift - split.Twos)) * std::log10(2.0) +
                             static_cast<double>(shift - split.Fives) * std::log10(5.0);
    if (std::abs(logarithm - std::round(logarithm)) < 1e-6) return TerminatingDigits(value, 1).SignificantCount;
    return static_cast<std::size_t>(std::floor(logarithm)) + 1 - zeros;
}

}  // namespace bajty::analysis
