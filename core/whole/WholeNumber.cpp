// The whole-number reader: a scan of the text's form, then the range rules.
#include "core/whole/WholeNumber.h"

#include <string>

#include "core/Errors.h"

namespace bajty {
namespace {

// One more decimal digit after a magnitude above this would pass 2147483647.
constexpr std::uint32_t kDecimalLimitBeforeDigit = 214748364;
// One more hexadecimal digit after a value above this would need a ninth significant digit.
constexpr std::uint32_t kHexLimitBeforeDigit = 0x0FFFFFFF;
constexpr std::uint32_t kLargestPositive = 2147483647u;
constexpr std::uint32_t kLargestNegativeMagnitude = 2147483648u;

[[noreturn]] void Fail(std::u16string_view text) {
    throw EConvertError(u"''" + std::u16string(text) + u"'' is not a valid integer value");
}

int DigitValue(char16_t c, bool hex) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (!hex) return -1;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

}  // namespace

TScannedWhole ScanWholeNumber(std::u16string_view text) {
    TScannedWhole number;
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number.Negative = text[i++] == u'-';
    const auto isX = [&](std::size_t k) { return k < text.size() && (text[k] == u'x' || text[k] == u'X'); };
    if (i < text.size() && (text[i] == u'$' || isX(i))) {
        number.Hex = true;
        i += 1;
    } else if (i < text.size() && text[i] == u'0' && isX(i + 1)) {
        number.Hex = true;
        i += 2;
    }
    number.Digits = text.substr(i);
    return number;
}

std::int32_t ReadWholeNumber(std::u16string_view text) {
    const TScannedWhole number = ScanWholeNumber(text);
    if (number.Digits.empty()) Fail(text);
    const std::uint32_t base = number.Hex ? 16 : 10;
    const std::uint32_t limit = number.Hex ? kHexLimitBeforeDigit : kDecimalLimitBeforeDigit;
    std::uint32_t accumulated = 0;
    for (const char16_t c : number.Digits) {
        const int digit = DigitValue(c, number.Hex);
        if (digit < 0 || accumulated > limit) Fail(text);
        accumulated = accumulated * base + static_cast<std::uint32_t>(digit);
    }
    if (!number.Hex) {
        const std::uint32_t largest = number.Negative ? kLargestNegativeMagnitude : kLargestPositive;
        if (accumulated > largest) Fail(text);
    }
    // Hexadecimal digits are a bit pattern; a minus negates it modulo 2^32.
    const std::uint32_t pattern = number.Negative ? 0u - accumulated : accumulated;
    return static_cast<std::int32_t>(pattern);
}

}  // namespace bajty
