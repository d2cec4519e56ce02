// The hardware reference: the reader's steps in long double on the x87 unit itself, with its
// default control word (64-bit precision, to nearest, everything masked) and its sticky flags.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
// MPFR looks at this macro while its header is read, so it must stay above that include.
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include "tests/real/RealTestSupport.h"
#include "tests/real/ReferenceOutcomes.h"

namespace bajty::testing {

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

bool HasX87LongDouble() { return true; }

namespace {

// The table entries are the nearest long doubles to the powers; MPFR rounds them correctly.
struct TX87Tables {
    // Medium[k] holds 10^(32(k+1)) and Large[k] holds 10^(512(k+1)). Neither has an entry for a
    // zero group, so the caller skips that group and subtracts one from the index.
    long double Small[32], Medium[15], Large[9];
    TX87Tables() {
        mpfr_t power;
        mpfr_init2(power, 64);
        const auto nearest = [&](unsigned long exponent) {
            mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN);
            return mpfr_get_ld(power, MPFR_RNDN);
        };
        for (unsigned long i = 0; i < 32; ++i) Small[i] = nearest(i);
        for (unsigned long i = 0; i < 15; ++i) Medium[i] = nearest(32 * (i + 1));
        for (unsigned long i = 0; i < 9; ++i) Large[i] = nearest(512 * (i + 1));
        mpfr_clear(power);
    }
};

const TX87Tables& Tables() {
    static const TX87Tables tables;
    return tables;
}

std::string LittleEndianHex(std::uint64_t value, std::size_t size) {
    std::uint8_t bytes[8];
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return HexBytes(bytes, size);
}

// Volatile keeps every step a real instruction, in order, between the flag calls.
std::string WholeNumber(long double value) {
    // llrintl reports a value outside the 64-bit range only through FE_INVALID, so the flags must
    // be clear before the call. It follows the current rounding mode: under round-to-nearest 2.5
    // gives 2.
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile long long whole = std::llrintl(value);
    if (std::fetestexcept(FE_INVALID)) return "EInvalidOp";
    return LittleEndianHex(static_cast<std::uint64_t>(whole), 8);
}

}  // namespace

TRealOutcomes X87Outcomes(const TGeneratedReal& number) {
    long exponent = 0;
    TRealOutcomes outcomes;
    if (!ReadExponentByTheRule(number, exponent)) {
        outcomes.fill("EConvertError");
        return outcomes;
    }
    // Fetched before the flags are cleared: the first call builds the tables, and flags raised by
    // that work must not count against the number.
    const TX87Tables& tables = Tables();
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double a = 0.0L;
    // Both digit strings run into one accumulator, so 12,5 becomes 125 and the fraction length is
    // taken off the exponent below. Each multiply and add rounds to 64 bits, so regrouping them
    // could change the last bit.
    for (const std::string* digits : {&number.IntegerDigits, &number.FractionDigits})
        for (const char c : *digits) {
            a = a * 10.0L;
            a = a + static_cast<long double>(c - '0');
        }
    const long n = exponent - static_cast<long>(number.FractionDigits.size());
    const unsigned long m = static_cast<unsigned long>(n < 0 ? -n : n);
    // This bound also protects the table: m = 5120 would ask for Large[9], one past its end.
    // Otherwise m splits into three groups: 1000 is 8 + 32 × 15 + 512 × 1.
    if (n <= -5120) {
        a = 0.0L;
    } else if (n > 0) {
        a = a * tables.Small[m % 32];
        if ((m / 32) % 16 != 0) a = a * tables.Medium[(m / 32) % 16 - 1];
        if (m / 512 != 0) a = a * tables.Large[m / 512 - 1];
    } else if (n < 0) {
        a = a / tables.Small[m % 32];
        if ((m / 32) % 16 != 0) a = a / tables.Medium[(m / 32) % 16 - 1];
        if (m / 512 != 0) a = a / tables.Large[m / 512 - 1];
    }
    if (number.Negative) a = -a;
    // The flags are sticky, so one test covers every digit and scaling step. It must come before
    // the clear that starts the first store.
    if (std::fetestexcept(FE_OVERFLOW | FE_INVALID)) {
        outcomes.fill("EConvertError");
        return outcomes;
    }
    const long double value = a;

    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile float single = static_cast<float>(value);
    outcomes[0] = std::fetestexcept(FE_OVERFLOW) ? "EOverflow" : [&] {
        std::uint32_t bits;
        const float copy = single;
        std::memcpy(&bits, &copy, 4);
        return LittleEndianHex(bits, 4);
    }();
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile double twice = static_cast<double>(value);
    outcomes[2] = std::fetestexcept(FE_OVERFLOW) ? "EOverflow" : [&] {
        std::uint64_t bits;
        const double copy = twice;
        std::memcpy(&bits, &copy, 8);
        return LittleEndianHex(bits, 8);
    }();
    std::uint8_t image[10];
    std::memcpy(image, &value, 10);
    outcomes[3] = HexBytes(image, 10);
    outcomes[4] = WholeNumber(value);
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile long double scaled = value * 10000.0L;
    // Overflow is tested first because WholeNumber clears the flags on entry.
    outcomes[5] = std::fetestexcept(FE_OVERFLOW) ? "EOverflow" : WholeNumber(scaled);
    return outcomes;
}

#else

bool HasX87LongDouble() { return false; }
TRealOutcomes X87Outcomes(const TGeneratedReal&) { return {}; }

#endif

}  // namespace bajty::testing
