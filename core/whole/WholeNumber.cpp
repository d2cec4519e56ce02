// The whole-number reader: a scan of the text's form, then the range rules.
#include "core/whole/WholeNumber.h"

#include "core/Errors.h"

namespace bajty {
namespace {

// One more decimal digit after a magnitude above this would pass 2147483647.
constexpr std::uint32_t kDecimalLimitBeforeDigit = 214748364;
// One more hexadecimal digit after a value above this would need a ninth significant digit.
constexpr std::uint32_t kHexLimitBeforeDigit = 0x0FFFFFFF;
constexpr std::uint32_t kLargestPositive = 2147483647u;
// One more than the positive limit, as in two's complement: "-2147483648" is read, "2147483648" is
// refused.
constexpr std::uint32_t kLargestNegativeMagnitude = 2147483648u;
constexpr TFailure kRefused = TFailure::NotAnInteger;

// Returns -1 for anything but a hexadecimal digit; HexPattern tests for it before casting to
// unsigned.
template <typename TChar>
int HexDigitValue(TChar c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Settles only the form and never fails: "  -$1F" gives Negative, Hex and the digits "1F". A
// second sign stays in the digits, so "--5" leaves "-5", which is refused when the digits are
// accumulated.
template <typename TChar>
TScannedWholeOf<TChar> Scan(std::basic_string_view<TChar> text) {
    TScannedWholeOf<TChar> number;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.Negative = text[i++] == '-';
    const auto isX = [&](std::size_t k) { return k < text.size() && (text[k] == 'x' || text[k] == 'X'); };
    if (i < text.size() && (text[i] == '$' || isX(i))) {
        number.Hex = true;
        i += 1;
    } else if (i < text.size() && text[i] == '0' && isX(i + 1)) {
        number.Hex = true;
        i += 2;
    }
    // May be empty, as for "", "-" or "$"; Read refuses that before accumulating, which would
    // otherwise give 0.
    number.Digits = text.substr(i);
    return number;
}

// Up to this many digits the limit cannot be reached before the last one.
constexpr std::size_t kDigitsBelowLimit = 9;

template <typename TChar>
TResult<std::uint32_t> DecimalMagnitude(std::basic_string_view<TChar> digits) {
    std::uint32_t accumulated = 0;
    // Nine digits reach at most 999999999, so this path needs no limit check.
    if (digits.size() <= kDigitsBelowLimit) {
        for (const TChar c : digits) {
            const auto digit = static_cast<std::uint32_t>(c) - '0';
            // One test covers both sides: a character below '0' wraps to a huge unsigned number.
            if (digit > 9) return kRefused;
            accumulated = accumulated * 10 + digit;
        }
        return accumulated;
    }
    for (const TChar c : digits) {
        const auto digit = static_cast<std::uint32_t>(c) - '0';
        // The check precedes the multiplication, so the sum is at most 2147483649 and cannot wrap;
        // Read then applies the exact limit. It looks at the magnitude, not the length, so leading
        // zeros do no harm.
        if (digit > 9 || accumulated > kDecimalLimitBeforeDigit) return kRefused;
        accumulated = accumulated * 10 + digit;
    }
    return accumulated;
}

template <typename TChar>
TResult<std::uint32_t> HexPattern(std::basic_string_view<TChar> digits) {
    std::uint32_t accumulated = 0;
    for (const TChar c : digits) {
        const int digit = HexDigitValue(c);
        // At the limit 0FFFFFFF one more digit gives at most FFFFFFFF, which still fits.
        if (digit < 0 || accumulated > kHexLimitBeforeDigit) return kRefused;
        accumulated = accumulated * 16 + static_cast<std::uint32_t>(digit);
    }
    return accumulated;
}

template <typename TChar>
TResult<std::int32_t> Read(std::basic_string_view<TChar> text) {
    const TScannedWholeOf<TChar> number = Scan(text);
    if (number.Digits.empty()) return kRefused;
    const TResult<std::uint32_t> accumulated = number.Hex ? HexPattern(number.Digits) : DecimalMagnitude(number.Digits);
    if (!accumulated) return kRefused;
    if (!number.Hex) {
        const std::uint32_t largest = number.Negative ? kLargestNegativeMagnitude : kLargestPositive;
        if (*accumulated > largest) return kRefused;
    }
    // Hexadecimal digits are a bit pattern; a minus negates it modulo 2^32.
    const std::uint32_t pattern = number.Negative ? 0u - *accumulated : *accumulated;
    // Patterns from 80000000 up become negative: "$FFFFFFFF" reads as -1, and so does "-$1". For
    // "-2147483648" the negated pattern is again 80000000, the smallest value.
    return static_cast<std::int32_t>(pattern);
}

}  // namespace

TScannedWhole ScanWholeNumber(std::u16string_view text) { return Scan(text); }

TResult<std::int32_t> TryReadWholeNumber(std::u16string_view text) { return Read(text); }

TResult<std::int32_t> TryReadWholeNumber(std::string_view asciiText) { return Read(asciiText); }

std::int32_t ReadWholeNumber(std::u16string_view text) { return ValueOrRaise(TryReadWholeNumber(text), text); }

}  // namespace bajty
