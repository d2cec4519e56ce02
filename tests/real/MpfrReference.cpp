// The MPFR reference: every step rounded to 64 bits, with emin and emax of the 80-bit format
// and mpfr_subnormalize after each step, so that tiny results round at 2^-16445 exactly once.
#include <cmath>
#include <cstdint>
#include <cstring>
// Has to precede mpfr.h, which then declares the intmax_t functions used in WholeNumber.
#define MPFR_USE_INTMAX_T 1
#include <gmp.h>
#include <mpfr.h>

#include "core/LittleEndian.h"
#include "tests/real/RealTestSupport.h"
#include "tests/real/ReferenceOutcomes.h"
#include "tests/reference/MpfrFloat48.h"

namespace bajty::testing {
namespace {

// x = m × 2^exp with 1/2 <= m < 1: the 80-bit range is 2^-16445 <= |x| < 2^16384.
constexpr mpfr_exp_t kExtendedEmin = -16444;
// Because m stays below 1, the exponent 16384 still means |x| < 2^16384; at the other end 1/2 ×
// 2^-16444 gives 2^-16445, the smallest denormal.
constexpr mpfr_exp_t kExtendedEmax = 16384;

template <std::size_t Size>
std::string Hex(const std::array<std::uint8_t, Size>& bytes) {
    return HexBytes(bytes.data(), Size);
}

std::string LittleEndianHex(std::uint64_t value, std::size_t size) {
    // Each byte takes two digits and a blank, and the last one has no blank: size 4 keeps 11
    // characters. The low bytes come first, so the cut removes only the high ones.
    return Hex(LittleEndianBytes<8>(value)).substr(0, 3 * size - 1);
}

}  // namespace

// Holds MPFR's exponent range for as long as it lives. The range is MPFR's own setting, not a
// property of a number, so the old limits are saved by the member initializers, before the
// constructor body changes them, and put back by the destructor.
struct TMpfrReference::TState {
    mpfr_exp_t SavedEmin = mpfr_get_emin();
    mpfr_exp_t SavedEmax = mpfr_get_emax();
    // A is the number last read, which the functions for the single kinds take as input; B
    // receives the scaled product so that A stays as it was.
    mpfr_t A, B;
    mpz_t Significand;
    // Together the three tables reach every exponent from 0 to 5119: 0 to 31 by ones, 32 to 480 by
    // 32 and 512 to 4608 by 512.
    std::array<mpfr_t, 32> Small;
    std::array<mpfr_t, 15> Medium;
    std::array<mpfr_t, 9> Large;

    TState() {
        mpfr_set_emin(kExtendedEmin);
        mpfr_set_emax(kExtendedEmax);
        // The null pointer ends the variable argument list and needs the cast to be passed as a
        // pointer.
        mpfr_inits2(64, A, B, static_cast<mpfr_ptr>(nullptr));
        mpz_init(Significand);
        for (std::size_t i = 0; i < 32; ++i) Power(Small[i], static_cast<unsigned long>(i));
        for (std::size_t i = 0; i < 15; ++i) Power(Medium[i], 32 * static_cast<unsigned long>(i + 1));
        for (std::size_t i = 0; i < 9; ++i) Power(Large[i], 512 * static_cast<unsigned long>(i + 1));
    }
    ~TState() {
        for (auto& p : Small) mpfr_clear(p);
        for (auto& p : Medium) mpfr_clear(p);
        for (auto& p : Large) mpfr_clear(p);
        mpfr_clears(A, B, static_cast<mpfr_ptr>(nullptr));
        mpz_clear(Significand);
        mpfr_set_emin(SavedEmin);
        mpfr_set_emax(SavedEmax);
    }
    // Also initializes p, so it may run just once per table entry; the destructor clears each
    // entry.
    static void Power(mpfr_t p, unsigned long exponent) {
        mpfr_init2(p, 64);
        mpfr_ui_pow_ui(p, 10, exponent, MPFR_RNDN);
    }

    // Splits |n| over the tables and rounds after each factor: 4999 = 7 + 12 × 32 + 9 × 512, so A
    // meets 10^7, 10^384 and 10^4608 in that order. |n| must stay below 5120, or the index would
    // run past Large.
    void Scale(long n) {
        const unsigned long m = static_cast<unsigned long>(n < 0 ? -n : n);
        const auto apply = [&](const mpfr_t power) {
            // The ternary value t tells which way the operation rounded; mpfr_subnormalize needs
            // it to round a tiny result as if only once.
            const int t = n > 0 ? mpfr_mul(A, A, power, MPFR_RNDN) : mpfr_div(A, A, power, MPFR_RNDN);
            mpfr_subnormalize(A, t, MPFR_RNDN);
        };
        apply(Small[m % 32]);
        if ((m / 32) % 16 != 0) apply(Medium[(m / 32) % 16 - 1]);
        if (m / 512 != 0) apply(Large[m / 512 - 1]);
    }

    // False when a step overflowed.
    bool Read(const TGeneratedReal& number, long exponent) {
        mpfr_clear_flags();
        mpfr_set_zero(A, 1);
        // Both digit groups form one whole number, and the place of the separator is made good
        // later through the exponent.
        for (const std::string* digits : {&number.IntegerDigits, &number.FractionDigits}) {
            for (const char c : *digits) {
                mpfr_subnormalize(A, mpfr_mul_ui(A, A, 10, MPFR_RNDN), MPFR_RNDN);
                mpfr_subnormalize(A, mpfr_add_ui(A, A, static_cast<unsigned long>(c - '0'), MPFR_RNDN), MPFR_RNDN);
                // Infinity ends the reading here, before a negative exponent could be applied.
                if (mpfr_inf_p(A)) return false;
            }
        }
        // 1,5E-3 is accumulated as 15 with one fraction digit, so n = -3 - 1 = -4.
        const long n = exponent - static_cast<long>(number.FractionDigits.size());
        // Beyond the reach of the tables the value becomes zero, whatever the digits were.
        if (n <= -5120)
            mpfr_set_zero(A, 1);
        else if (n != 0)
            Scale(n);
        // The sign comes last; rounding to nearest even is symmetric, and zero gets its sign this
        // way too.
        if (number.Negative) mpfr_neg(A, A, MPFR_RNDN);
        return !mpfr_overflow_p();
    }

    std::string Float80() {
        std::array<std::uint8_t, 10> bytes{};
        std::uint64_t significand = 0;
        long biased = 0;
        if (!mpfr_zero_p(A)) {
            // |A| = significand × 2^scale with the significand's 64 bits all in use.
            const long scale = static_cast<long>(mpfr_get_z_2exp(Significand, A));
            mpz_abs(Significand, Significand);
            significand = mpz_get_ui(Significand);
            // For 1 the significand is 2^63 and the scale -63, so the biased exponent is 16383.
            biased = scale + 63 + 16383;
            if (biased <= 0) {
                // For 2^-16445 the scale is -16508 and biased is -62, so 2^63 moves 63 places and
                // leaves 1. The shift loses nothing, as A was already rounded to the denormal
                // grid.
                significand >>= 1 - biased;
                biased = 0;
            }
        }
        StoreLittleEndian(significand, 8, bytes.data());
        StoreLittleEndian(static_cast<std::uint64_t>(biased) | (mpfr_signbit(A) ? 0x8000 : 0), 2, bytes.data() + 8);
        return Hex(bytes);
    }

    std::string Float64() {
        const double value = mpfr_get_d(A, MPFR_RNDN);
        if (std::isinf(value)) return "EOverflow";
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        return LittleEndianHex(bits, 8);
    }

    std::string Float32() {
        const float value = mpfr_get_flt(A, MPFR_RNDN);
        if (std::isinf(value)) return "EOverflow";
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return LittleEndianHex(bits, 4);
    }

    std::string Float48() {
        const auto bytes = reference::MpfrFloat48(A);
        return bytes ? Hex(*bytes) : "EOverflow";
    }

    // The fit is judged after rounding to nearest even, so 2,5 becomes 2.
    static std::string WholeNumber(const mpfr_t value) {
        if (!mpfr_fits_intmax_p(value, MPFR_RNDN)) return "EInvalidOp";
        return LittleEndianHex(static_cast<std::uint64_t>(mpfr_get_sj(value, MPFR_RNDN)), 8);
    }

    std::string Scaled() {
        // The flag must report this multiplication alone. 10^4929 × 10^4 overflows, while 10^4928
        // × 10^4 is finite and is refused later by WholeNumber.
        mpfr_clear_flags();
        mpfr_subnormalize(B, mpfr_mul_ui(B, A, 10000, MPFR_RNDN), MPFR_RNDN);
        if (mpfr_overflow_p()) return "EOverflow";
        return WholeNumber(B);
    }
};

bool ReadExponentByTheRule(const TGeneratedReal& number, long& exponent) {
    exponent = 0;
    if (!number.HasExponent) return true;
    std::size_t i = 0;
    // Stops once the value reaches 500, so 4999 is the largest result: 499 still takes one more
    // digit. Leading zeros do not count, and an exponent without digits stays 0.
    for (; i < number.ExponentDigits.size() && exponent < 500; ++i)
        exponent = exponent * 10 + (number.ExponentDigits[i] - '0');
    if (number.ExponentNegative) exponent = -exponent;
    // Digits left over mean a refusal: 5000 stops at 500 with a zero unread, while 0500 is used
    // up.
    return i == number.ExponentDigits.size();
}

TMpfrReference::TMpfrReference() : state_(new TState) {}
TMpfrReference::~TMpfrReference() { delete state_; }

TRealOutcomes TMpfrReference::Outcomes(const TGeneratedReal& number) {
    long exponent = 0;
    // The exponent is checked first, so Read never sees one that was cut short and Scale stays
    // within its tables.
    if (!ReadExponentByTheRule(number, exponent) || !state_->Read(number, exponent)) {
        TRealOutcomes refused;
        refused.fill("EConvertError");
        return refused;
    }
    // The order has to be that of kRealKinds, because the sweep compares both by the same index.
    return {state_->Float32(), state_->Float48(), state_->Float64(), state_->Float80(), TState::WholeNumber(state_->A),
            state_->Scaled()};
}

}  // namespace bajty::testing
