// Exact decimal reading and notation on GMP rationals.
#include "core/analysis/ExactDecimal.h"

#include <cassert>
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

// |value| × 10^shift is a whole number for a terminating value; this finds the smallest shift.
TDigits TerminatingDigits(const mpq_class& value) {
    TDigits d;
    d.Negative = sgn(value) < 0;
    mpz_class den = value.get_den();
    unsigned long twos = mpz_scan1(den.get_mpz_t(), 0);
    unsigned long fives = 0;
    mpz_class rest = den >> twos;
    while (mpz_divisible_ui_p(rest.get_mpz_t(), 5)) {
        rest /= 5;
        ++fives;
    }
    assert(rest == 1);
    const unsigned long shift = std::max(twos, fives);
    const mpz_class whole = abs(value.get_num()) * PowerOfTen(shift) / den;
    std::string text = whole.get_str();
    std::size_t end = text.size();
    while (end > 1 && text[end - 1] == '0') --end;
    d.LeadExponent = static_cast<long>(text.size()) - 1 - static_cast<long>(shift);
    d.Significant = text.substr(0, end);
    return d;
}

}  // namespace

mpq_class PowerOfTwo(long exponent) {
    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(exponent < 0 ? -exponent : exponent);
    if (exponent >= 0) return mpq_class(power);
    return mpq_class(mpz_class(1), power);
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

bool IsTerminatingDecimal(const mpq_class& value) {
    mpz_class den = value.get_den();
    den >>= mpz_scan1(den.get_mpz_t(), 0);
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) den /= 5;
    return den == 1;
}

std::u16string ExactDecimalText(const mpq_class& value, char16_t separator, std::size_t maxDigits) {
    if (sgn(value) == 0) return u"0";
    if (!IsTerminatingDecimal(value)) return ApproximateText(value, separator, 40);
    TDigits d = TerminatingDigits(value);
    if (d.Significant.size() <= maxDigits) return Notation(d, separator);
    const std::size_t all = d.Significant.size();
    d.Significant.resize(std::max<std::size_t>(maxDigits, 2));
    std::u16string cut = Notation({d.Negative, d.Significant, 0}, separator);
    return cut + u"…E" + Decimal(d.LeadExponent) + u" (zkráceno, přesný zápis má " +
           Counted(all, u"platnou číslici", u"platné číslice", u"platných číslic") + u")";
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

std::size_t SignificantDigits(const mpq_class& value) {
    if (sgn(value) == 0 || !IsTerminatingDecimal(value)) return sgn(value) == 0 ? 1 : SIZE_MAX;
    return TerminatingDigits(value).Significant.size();
}

}  // namespace bajty::analysis
