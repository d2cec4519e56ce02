// The x87 reference: plain long double arithmetic under a 64-bit precision, round-to-nearest
// control word, with the unit's sticky flags read after each phase. Built with strict
// floating-point semantics so that the compiler neither folds nor reorders an operation.
#include "fuzz/X87Reference.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __clang__
#pragma STDC FENV_ACCESS ON
#endif

namespace bajty::fuzz {
namespace {

// Computes the expected store for a text in two phases. X87ReadRealNumber scans the text,
// accumulates its digits and scales them by the powers of ten in this table; X87StoreRealValue
// then narrows the value to the kind's format. Each phase runs inside its own TMaskedUnit, which
// starts with clear flags, so a flag found set belongs to that phase. That is how the same
// overflow becomes ConvertError while reading and Overflow while storing.
struct TPowerTables {
    std::array<long double, 32> Small;   // 10^0 .. 10^31
    std::array<long double, 16> Medium;  // 10^(32k), k = 1 .. 15 (index 0 unused)
    std::array<long double, 10> Large;   // 10^(512k), k = 1 .. 9 (index 0 unused)
};

// glibc's strtold rounds correctly to the 80-bit format: exactly "the nearest, ties to even".
long double PowerOfTen(int exponent) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", exponent);
    return std::strtold(text, nullptr);
}

// Built on the first call, which comes through Scale while TMaskedUnit holds rounding to nearest;
// strtold follows the rounding mode in force.
const TPowerTables& Tables() {
    static const TPowerTables tables = [] {
        TPowerTables t{};
        for (int k = 0; k < 32; ++k) t.Small[k] = PowerOfTen(k);
        for (int k = 1; k < 16; ++k) t.Medium[k] = PowerOfTen(32 * k);
        for (int k = 1; k < 10; ++k) t.Large[k] = PowerOfTen(512 * k);
        return t;
    }();
    return tables;
}

// x87 control word 133F: every exception masked, 64-bit precision, round to nearest.
class TMaskedUnit {
public:
    // The flags are cleared last, so later tests see only operations made during this object's
    // life.
    TMaskedUnit() {
        asm volatile("fnstcw %0" : "=m"(saved_));
        const std::uint16_t masked = 0x133F;
        asm volatile("fldcw %0" : : "m"(masked));
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    // Clearing comes before restoring: a flag still set when the saved word unmasks its exception
    // would trap at a following x87 instruction.
    ~TMaskedUnit() {
        std::feclearexcept(FE_ALL_EXCEPT);
        asm volatile("fldcw %0" : : "m"(saved_));
    }
    TMaskedUnit(const TMaskedUnit&) = delete;
    TMaskedUnit& operator=(const TMaskedUnit&) = delete;

private:
    std::uint16_t saved_ = 0;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value is Digits times 10^(Exponent - FractionDigits): "12,5E3" holds "125", 1 and 3, so 125
// * 10^2 = 12500.
struct TScan {
    bool Negative = false;
    std::u16string Digits;  // integer digits, then fraction digits
    long long FractionDigits = 0;
    long long Exponent = 0;
};

std::optional<TScan> Scan(std::u16string_view text, char16_t separator) {
    TScan scan;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) -> char16_t { return k < text.size() ? text[k] : u'\0'; };
    const auto more = [&] { return i < text.size(); };
    while (more() && at(i) == u' ') ++i;
    if (more() && (at(i) == u'-' || at(i) == u'+')) scan.Negative = text[i++] == u'-';
    bool tookSomething = false;
    while (more() && IsDigit(at(i))) {
        scan.Digits += text[i++];
        tookSomething = true;
    }
    // The separator is tried before the exponent mark, so with 'E' as separator "1E5" reads as
    // 1.5. It also counts as content by itself: "," reads as zero, while "E5" is refused.
    if (more() && at(i) == separator) {
        ++i;
        tookSomething = true;
        while (more() && IsDigit(at(i))) {
            scan.Digits += text[i++];
            ++scan.FractionDigits;
        }
    }
    if (!tookSomething) return std::nullopt;
    // The mark may stand without digits: "1E" is 1. Digits are taken only while the exponent is
    // below 500, so 4999 is the largest; in "1E5000" the last zero is left over and the text is
    // refused.
    if (more() && (at(i) == u'E' || at(i) == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (more() && (at(i) == u'-' || at(i) == u'+')) negativeExponent = text[i++] == u'-';
        while (more() && IsDigit(at(i)) && scan.Exponent < 500) scan.Exponent = scan.Exponent * 10 + (text[i++] - u'0');
        if (negativeExponent) scan.Exponent = -scan.Exponent;
    }
    while (more() && at(i) == u' ') ++i;
    if (more()) return std::nullopt;
    return scan;
}

// Splits the exponent into parts below 32, multiples of 32 and multiples of 512: for -1000 it
// divides by 10^8, 10^480 and 10^512. Each step rounds, so their order can affect the last bit.
long double Scale(long double a, long long n) {
    if (n == 0) return a;
    // Keeps the index into Large at 9 or less, as 5119 / 512 is 9. Upwards, Scan's limit of 4999
    // does the same.
    if (n <= -5120) return 0.0L;
    const auto m = static_cast<unsigned long long>(n < 0 ? -n : n);
    const TPowerTables& t = Tables();
    const auto apply = [&](long double factor) { a = n > 0 ? a * factor : a / factor; };
    apply(t.Small[m % 32]);
    // Entry 0 of Medium and Large is zero, not one, so a zero index must be skipped.
    if ((m / 32) % 16 != 0) apply(t.Medium[(m / 32) % 16]);
    if (m / 512 != 0) apply(t.Large[m / 512]);
    return a;
}

// A long double carries its value in the first 10 bytes: eight of significand, then sign and
// exponent. The rest is padding.
std::array<std::uint8_t, 10> BytesOf(long double value) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &value, 10);
    return bytes;
}

// Rebiases the exponent and keeps the top 40 bits of the significand. For 1.0 the exponent is
// 16383 - 16254 = 129 and the fraction is empty, giving 81 00 00 00 00 00 (hex).
TX87Store Float48Of(long double value) {
    const auto bytes = BytesOf(value);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes.data(), 8);
    const int biased = (bytes[8] | bytes[9] << 8) & 0x7FFF;
    const bool negative = bytes[9] & 0x80;
    std::uint64_t retained = significand >> 24;
    int exponent = biased - 16254;
    // Rounds by the first dropped bit alone, so a tie goes away from zero, not to even.
    if ((significand >> 23) & 1) retained += 1;
    // Forty one-bits rounded up carry out to the next power of two, whose fraction is empty.
    if (retained >> 40) {
        retained = 0;
        exponent += 1;
    }
    TX87Store store;
    // Tested after rounding, as a carry can move the exponent over either limit. Zero and values
    // too small lose their sign here; infinity and NaN, with the largest exponent, end as
    // Overflow.
    if (exponent <= 0) return store;
    if (exponent > 255) return {TX87Outcome::Overflow, {}};
    // The leading one is implied in this format, and the sign takes its place in bit 39.
    const std::uint64_t fraction = (retained & ((std::uint64_t{1} << 39) - 1)) | (std::uint64_t{negative} << 39);
    store.Bytes[0] = static_cast<std::uint8_t>(exponent);
    for (int k = 0; k < 5; ++k) store.Bytes[1 + k] = static_cast<std::uint8_t>(fraction >> (8 * k));
    return store;
}

// Rounds in the current mode, to even on ties: 2.5 gives 2 and 3.5 gives 4. The caller must hold a
// TMaskedUnit with no invalid flag set yet, since that flag is the sign of a value outside 64
// bits.
TX87Store WholeOf(long double value) {
    const long long whole = std::llrintl(value);
    if (std::fetestexcept(FE_INVALID)) return {TX87Outcome::InvalidOp, {}};
    TX87Store store;
    std::memcpy(store.Bytes.data(), &whole, 8);
    return store;
}

}  // namespace

std::optional<long double> X87ReadRealNumber(std::u16string_view text, char16_t decimalSeparator) {
    const auto scan = Scan(text, decimalSeparator);
    if (!scan) return std::nullopt;
    TMaskedUnit unit;
    volatile long double a = 0.0L;
    for (const char16_t digit : scan->Digits) {
        a = a * 10.0L;
        a = a + static_cast<long double>(digit - u'0');
    }
    a = Scale(a, scan->Exponent - scan->FractionDigits);
    if (scan->Negative) a = -a;
    // Underflow and lost precision are accepted. "1E4999" overflows and is refused, though
    // "0E4999" is zero.
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID)) return std::nullopt;
    return a;
}

TX87Store X87StoreRealValue(TVariableKind kind, long double value) {
    TMaskedUnit unit;
    TX87Store store;
    switch (kind) {
    case vkFloat80:
        store.Bytes = BytesOf(value);
        break;
    case vkFloat64: {
        const volatile double rounded = static_cast<double>(value);
        if (std::fetestexcept(FE_OVERFLOW)) return {TX87Outcome::Overflow, {}};
        const double kept = rounded;
        std::memcpy(store.Bytes.data(), &kept, 8);
        break;
    }
    case vkFloat32: {
        const volatile float rounded = static_cast<float>(value);
        if (std::fetestexcept(FE_OVERFLOW)) return {TX87Outcome::Overflow, {}};
        const float kept = rounded;
        std::memcpy(store.Bytes.data(), &kept, 4);
        break;
    }
    case vkFloat48:
        return Float48Of(value);
    case vkRounded64:
        return WholeOf(value);
    case vkScaled64: {
        // The product can fail in two ways: past the long double range it is Overflow, while 1E16,
        // scaled to 1E20, only exceeds 64 bits and is InvalidOp.
        const volatile long double scaled = value * 10000.0L;
        if (std::fetestexcept(FE_OVERFLOW)) return {TX87Outcome::Overflow, {}};
        return WholeOf(scaled);
    }
    default:
        std::abort();
    }
    return store;
}

TX87Store X87EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator) {
    const auto value = X87ReadRealNumber(text, decimalSeparator);
    if (!value) return {TX87Outcome::ConvertError, {}};
    return X87StoreRealValue(kind, *value);
}

}  // namespace bajty::fuzz
