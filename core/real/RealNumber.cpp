// The reader: a scan that settles the form, then the accumulation of the digits and
// the scaling by the tables, in the order that fixes every rounding.
#include "core/real/RealNumber.h"

#include "core/Errors.h"
#include "core/real/PowersOfTen.h"

namespace bajty {
namespace {

// The exponent's digits stop once it has reached this.
constexpr std::int32_t kExponentDigitLimit = 500;
// From here down the value is zero whatever the digits were.
constexpr std::int64_t kZeroDecimalExponent = -5120;
// Up to here, A × 10 + d cannot leave 64 bits, so the 80-bit steps would all be exact.
constexpr std::uint64_t kExactAccumulatorLimit = (UINT64_MAX - 9) / 10;
// From 2^68 up the last place of A is 32 or more, so A + d, d at most 9, lies less than half a
// place above A and rounds back to A: from there on only the multiplications change A.
// (Overflow is sticky, so stopping at infinity changes nothing either.)
constexpr std::uint16_t kDigitsNoLongerCount = kFloat80Bias + 68;

template <typename TChar>
bool IsDigit(TChar c) {
    return c >= '0' && c <= '9';
}
template <typename TChar>
unsigned DigitOf(TChar c) {
    return static_cast<unsigned>(c - '0');
}

template <typename TChar>
std::size_t SkipDigits(std::basic_string_view<TChar> text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

template <typename TChar>
std::size_t SkipBlanks(std::basic_string_view<TChar> text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Takes digits into the exact accumulator for as long as A × 10 + d stays below 2^64, where
// every 80-bit step would be exact too. Returns how many of these it took.
template <typename TChar>
std::size_t AccumulateExactly(std::basic_string_view<TChar> digits, std::uint64_t& exact) {
    std::size_t i = 0;
    for (; i < digits.size() && exact <= kExactAccumulatorLimit; ++i) exact = exact * 10 + DigitOf(digits[i]);
    return i;
}

// The rounded steps for the rest of a run of digits.
template <typename TChar>
TFloat80 AccumulateRounded(TFloat80 a, std::basic_string_view<TChar> digits, TFloatFlags& flags) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (a.BiasedExponent >= kDigitsNoLongerCount) return MultiplyByTenRepeatedly(a, digits.size() - i, flags);
        a = AddDigit(MultiplyByTen(a, flags), DigitOf(digits[i]), flags);
    }
    return a;
}

// A := A × 10 + d for every digit, integer digits first, each step rounded: exact in 64 bits
// as long as it can be, then in the 80-bit format, and from 2^68 on by the multiplications alone.
template <typename TChar>
TFloat80 AccumulateDigits(const TScannedRealOf<TChar>& number, TFloatFlags& flags) {
    std::uint64_t exact = 0;
    const std::size_t integerTaken = AccumulateExactly(number.IntegerDigits, exact);
    const std::size_t fractionTaken =
        integerTaken == number.IntegerDigits.size() ? AccumulateExactly(number.FractionDigits, exact) : 0;
    TFloat80 a = Float80FromInteger(exact);
    // Up to 19 digits all went into the exact accumulator.
    if (integerTaken == number.IntegerDigits.size() && fractionTaken == number.FractionDigits.size()) return a;
    a = AccumulateRounded(a, number.IntegerDigits.substr(integerTaken), flags);
    return AccumulateRounded(a, number.FractionDigits.substr(fractionTaken), flags);
}

TFloat80 ScaleByPowerOfTen(TFloat80 a, std::int64_t n, TFloatFlags& flags) {
    if (n == 0) return a;
    if (n <= kZeroDecimalExponent) return {};
    const auto m = static_cast<std::uint32_t>(n < 0 ? -n : n);
    const auto apply = [&](const TFloat80& power) { a = n > 0 ? Multiply(a, power, flags) : Divide(a, power, flags); };
    // 10^0 would change nothing.
    if (m % 32 != 0) apply(kPowersOfTen[m % 32]);
    if ((m / 32) % 16 != 0) apply(kPowersOfTen32[(m / 32) % 16 - 1]);
    if (m / 512 != 0) apply(kPowersOfTen512[m / 512 - 1]);
    return a;
}

template <typename TChar>
std::optional<TScannedRealOf<TChar>> Scan(std::basic_string_view<TChar> text, char16_t decimalSeparator) {
    TScannedRealOf<TChar> number;
    std::size_t i = SkipBlanks(text, 0);
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number.Negative = text[i++] == u'-';
    const std::size_t integerEnd = SkipDigits(text, i);
    number.IntegerDigits = text.substr(i, integerEnd - i);
    i = integerEnd;
    bool separator = false;
    if (i < text.size() && text[i] == decimalSeparator) {
        separator = true;
        const std::size_t fractionEnd = SkipDigits(text, ++i);
        number.FractionDigits = text.substr(i, fractionEnd - i);
        i = fractionEnd;
    }
    if (number.IntegerDigits.empty() && !separator) return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negativeExponent = text[i++] == u'-';
        std::int32_t exponent = 0;
        for (; i < text.size() && IsDigit(text[i]) && exponent < kExponentDigitLimit; ++i)
            exponent = exponent * 10 + static_cast<std::int32_t>(DigitOf(text[i]));
        number.Exponent = negativeExponent ? -exponent : exponent;
    }
    if (SkipBlanks(text, i) != text.size()) return std::nullopt;
    return number;
}

template <typename TChar>
std::optional<TFloat80> Value(const TScannedRealOf<TChar>& number) {
    TFloatFlags flags;
    TFloat80 a = AccumulateDigits(number, flags);
    const std::int64_t n = number.Exponent - static_cast<std::int64_t>(number.FractionDigits.size());
    if (!flags.Overflow) a = ScaleByPowerOfTen(a, n, flags);
    if (flags.Overflow || flags.Invalid) return std::nullopt;
    return number.Negative ? Negate(a) : a;
}

template <typename TChar>
TResult<TFloat80> Read(std::basic_string_view<TChar> text, char16_t decimalSeparator) {
    const auto number = Scan(text, decimalSeparator);
    const auto value = number ? Value(*number) : std::nullopt;
    if (!value) return TFailure::NotAReal;
    return *value;
}

}  // namespace

std::optional<TScannedReal> ScanRealNumber(std::u16string_view text, char16_t decimalSeparator) {
    return Scan(text, decimalSeparator);
}

std::optional<TFloat80> RealNumberValue(const TScannedReal& number) { return Value(number); }

TResult<TFloat80> TryReadRealNumber(std::u16string_view text, char16_t decimalSeparator) {
    return Read(text, decimalSeparator);
}

TResult<TFloat80> TryReadRealNumber(std::string_view asciiText, char16_t decimalSeparator) {
    return Read(asciiText, decimalSeparator);
}

TFloat80 ReadRealNumber(std::u16string_view text, char16_t decimalSeparator) {
    return ValueOrRaise(TryReadRealNumber(text, decimalSeparator), text);
}

}  // namespace bajty
