// The x87 reference: plain long double arithmetic under a 64-bit precision, round-to-nearest
// control word, with the unit's sticky flags read after each phase. Built with strict
// floating-point semantics so that the compiler neither folds nor reorders an operation.
#include "tests/reference/X87Reference.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/reference/MpfrFloat48.h"

#ifdef __clang__
#pragma STDC FENV_ACCESS ON
#endif

namespace bajty::reference {

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

bool HasX87Unit() { return true; }

namespace {

// The table entries are the long doubles nearest to the powers; MPFR rounds them correctly.
struct TPowerTables {
    std::array<long double, 32> Small;   // 10^0 .. 10^31
    std::array<long double, 16> Medium;  // 10^(32k), k = 1 .. 15 (index 0 unused)
    std::array<long double, 10> Large;   // 10^(512k), k = 1 .. 9 (index 0 unused)
};

// The working precision equals the 64-bit significand of a long double, so the power is rounded
// once, in mpfr_ui_pow_ui, and mpfr_get_ld only converts it. A wider intermediate would round
// twice and could miss the nearest value.
long double PowerOfTen(unsigned long exponent) {
    mpfr_t power;
    mpfr_init2(power, 64);
    mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN);
    const long double nearest = mpfr_get_ld(power, MPFR_RNDN);
    mpfr_clear(power);
    return nearest;
}

// Built on the first call and shared afterwards. Index 0 of Medium and Large stays zero, so a
// caller must skip an empty group: using that entry would multiply or divide by zero.
const TPowerTables& Tables() {
    static const TPowerTables tables = [] {
        TPowerTables t{};
        for (unsigned long k = 0; k < 32; ++k) t.Small[k] = PowerOfTen(k);
        for (unsigned long k = 1; k < 16; ++k) t.Medium[k] = PowerOfTen(32 * k);
        for (unsigned long k = 1; k < 10; ++k) t.Large[k] = PowerOfTen(512 * k);
        return t;
    }();
    return tables;
}

// x87 control word 133F: every exception masked, 64-bit precision, round to nearest.
class TMaskedUnit {
public:
    // The caller's control word is saved before the new one is loaded, and the flags are cleared
    // last, so that a later flag test sees only what this phase raised.
    TMaskedUnit() {
        asm volatile("fnstcw %0" : "=m"(saved_));
        const std::uint16_t masked = 0x133F;
        asm volatile("fldcw %0" : : "m"(masked));
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    // The flags are cleared before the old word returns: if that word unmasks an exception whose
    // flag is still up, the next x87 instruction would trap.
    ~TMaskedUnit() {
        std::feclearexcept(FE_ALL_EXCEPT);
        asm volatile("fldcw %0" : : "m"(saved_));
    }
    // A copy would load the saved word a second time, possibly in the middle of another phase.
    TMaskedUnit(const TMaskedUnit&) = delete;
    TMaskedUnit& operator=(const TMaskedUnit&) = delete;

private:
    std::uint16_t saved_ = 0;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The reference's own reading of the text's form, written apart from the engine's scanner.
struct TScan {
    // The number is Digits × 10^(Exponent - FractionDigits): 1,25E3 gives digits 125, two fraction
    // digits and exponent 3, hence 125 × 10^1.
    bool Negative = false;
    std::u16string Digits;  // integer digits, then fraction digits
    long long FractionDigits = 0;
    long long Exponent = 0;
};

// Walks the text once from left to right: spaces, sign, digits, separator, digits, exponent,
// spaces. Nothing is returned if no digit or separator was met or if anything is left over.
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
    // The separator alone counts as a number, so a lone comma reads as zero, while a lone sign or
    // E5 is refused.
    if (more() && at(i) == separator) {
        ++i;
        tookSomething = true;
        while (more() && IsDigit(at(i))) {
            scan.Digits += text[i++];
            ++scan.FractionDigits;
        }
    }
    if (!tookSomething) return std::nullopt;
    // The exponent digits may be missing, so 1E reads as 1. Reading stops once the exponent
    // reaches 500, which caps it at 4999: 1E4999 is taken whole, but in 1E5000 the last zero is
    // left unread and the text is refused at the end.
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

// Applies 10^n in at most three rounded steps, smallest group first; 4929 is 1 + 32 × 10 + 512 ×
// 9. The cut at -5120 keeps the Large index at 9 or below, and the scanner's limit of 4999 does so
// for positive n.
long double Scale(long double a, long long n) {
    if (n == 0) return a;
    if (n <= -5120) return 0.0L;
    const auto m = static_cast<unsigned long long>(n < 0 ? -n : n);
    const TPowerTables& t = Tables();
    // Negative powers divide by the positive power, because 10^-k has no exact binary form and
    // multiplying by it would bring in a second error.
    const auto apply = [&](long double factor) { a = n > 0 ? a * factor : a / factor; };
    apply(t.Small[m % 32]);
    if ((m / 32) % 16 != 0) apply(t.Medium[(m / 32) % 16]);
    if (m / 512 != 0) apply(t.Large[m / 512]);
    return a;
}

// A long double occupies more than ten bytes in memory; the rest is padding with no defined
// content and must not be compared.
std::array<std::uint8_t, 10> BytesOf(long double value) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &value, 10);
    return bytes;
}

TReferenceStore Float48Of(long double value) {
    mpfr_t exact;
    mpfr_init2(exact, 64);
    mpfr_set_ld(exact, value, MPFR_RNDN);  // exact: 64 bits hold every long double
    const auto bytes = MpfrFloat48(exact);
    mpfr_clear(exact);
    if (!bytes) return {TReferenceOutcome::Overflow, {}};
    TReferenceStore store;
    std::memcpy(store.Bytes.data(), bytes->data(), bytes->size());
    return store;
}

// Expects the flags cleared by the caller's TMaskedUnit and rounds by its control word, halves to
// even. A value outside the 64-bit range, such as 2^63, shows only as FE_INVALID; the returned
// integer is then meaningless.
TReferenceStore WholeOf(long double value) {
    const long long whole = std::llrintl(value);
    if (std::fetestexcept(FE_INVALID)) return {TReferenceOutcome::InvalidOp, {}};
    TReferenceStore store;
    std::memcpy(store.Bytes.data(), &whole, 8);
    return store;
}

}  // namespace

std::optional<long double> X87ReadRealNumber(std::u16string_view text, char16_t decimalSeparator) {
    const auto scan = Scan(text, decimalSeparator);
    if (!scan) return std::nullopt;
    TMaskedUnit unit;
    // Volatile forces each intermediate result to be stored, so the operations happen in order and
    // before the flag test.
    volatile long double a = 0.0L;
    for (const char16_t digit : scan->Digits) {
        a = a * 10.0L;
        a = a + static_cast<long double>(digit - u'0');
    }
    a = Scale(a, scan->Exponent - scan->FractionDigits);
    if (scan->Negative) a = -a;
    // One test covers the digits and the scaling because the flags are sticky. Underflow and
    // inexact results are let through, so a tiny number may read as zero.
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID)) return std::nullopt;
    return a;
}

TReferenceStore X87StoreRealValue(TVariableKind kind, long double value) {
    // A fresh unit state, so flags raised while reading cannot be mistaken for an error of the
    // store.
    TMaskedUnit unit;
    TReferenceStore store;
    switch (kind) {
    case vkFloat80:
        store.Bytes = BytesOf(value);
        break;
    case vkFloat64: {
        const volatile double rounded = static_cast<double>(value);
        // Must follow the volatile write, which makes the narrowing happen; only the narrowing can
        // overflow here.
        if (std::fetestexcept(FE_OVERFLOW)) return {TReferenceOutcome::Overflow, {}};
        const double kept = rounded;
        std::memcpy(store.Bytes.data(), &kept, 8);
        break;
    }
    case vkFloat32: {
        const volatile float rounded = static_cast<float>(value);
        if (std::fetestexcept(FE_OVERFLOW)) return {TReferenceOutcome::Overflow, {}};
        const float kept = rounded;
        std::memcpy(store.Bytes.data(), &kept, 4);
        break;
    }
    case vkFloat48:
        return Float48Of(value);
    case vkRounded64:
        return WholeOf(value);
    case vkScaled64: {
        const volatile long double scaled = value * 10000.0L;
        // Tested before the conversion: an infinite product would otherwise raise FE_INVALID there
        // and be reported as InvalidOp instead of Overflow.
        if (std::fetestexcept(FE_OVERFLOW)) return {TReferenceOutcome::Overflow, {}};
        return WholeOf(scaled);
    }
    case vkBoolean:
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
    case vkChar16:
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        std::abort();  // not a real-number kind
    }
    return store;
}

#else

// Without the 80-bit format there is nothing to compare with, so reading refuses every text and
// X87EncodeRealValue always ends in ConvertError. Callers ask HasX87Unit first.
bool HasX87Unit() { return false; }
std::optional<long double> X87ReadRealNumber(std::u16string_view, char16_t) { return std::nullopt; }
TReferenceStore X87StoreRealValue(TVariableKind, long double) { return {TReferenceOutcome::ConvertError, {}}; }

#endif

TReferenceStore X87EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator) {
    const auto value = X87ReadRealNumber(text, decimalSeparator);
    if (!value) return {TReferenceOutcome::ConvertError, {}};
    return X87StoreRealValue(kind, *value);
}

}  // namespace bajty::reference
