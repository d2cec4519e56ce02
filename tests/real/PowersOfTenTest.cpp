// The tables of powers of ten against MPFR's correctly rounded powers at 64 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <gmp.h>
#include <mpfr.h>

#include "core/real/PowersOfTen.h"

namespace bajty {
namespace {

// The 80-bit value nearest to 10^exponent, ties to even, and whether it is exact.
TFloat80 NearestPowerOfTen(unsigned exponent, bool& exact) {
    mpfr_t power;
    mpfr_init2(power, 64);
    // MPFR returns 0 when the result needed no rounding.
    exact = mpfr_ui_pow_ui(power, 10, exponent, MPFR_RNDN) == 0;
    mpz_t significand;
    mpz_init(significand);
    const mpfr_exp_t scale = mpfr_get_z_2exp(significand, power);
    // The significand is a whole number of 64 bits, hence the 63: for 10 it is 10 × 2^60 with
    // scale -60, which puts the exponent 3 above the bias.
    const TFloat80 value = {false, static_cast<std::uint16_t>(scale + 63 + kFloat80Bias),
                            static_cast<std::uint64_t>(mpz_get_ui(significand))};
    mpz_clear(significand);
    mpfr_clear(power);
    return value;
}

template <std::size_t Count>
void ExpectTable(const std::array<TFloat80, Count>& table, unsigned first, unsigned step) {
    for (std::size_t i = 0; i < Count; ++i) {
        // Entry i must hold 10^(first + step × i), so the second entry of kPowersOfTen32 is 10^64.
        const unsigned exponent = first + step * static_cast<unsigned>(i);
        SCOPED_TRACE("10^" + std::to_string(exponent));
        bool exact = false;
        const TFloat80 expected = NearestPowerOfTen(exponent, exact);
        EXPECT_EQ(table[i].BiasedExponent, expected.BiasedExponent);
        EXPECT_EQ(table[i].Significand, expected.Significand);
        EXPECT_FALSE(table[i].Negative);
        // 10^27 is 5^27 × 2^27, and 5^27 fits in 63 bits; 5^28 needs 66, so from there on the
        // entries are rounded.
        EXPECT_EQ(exact, exponent <= 27);
    }
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
    // With a 32-bit unsigned long the upper half of the significand would be lost.
    static_assert(sizeof(unsigned long) == 8, "mpz_get_ui must give 64 bits");
    ExpectTable(kPowersOfTen, 0, 1);
    ExpectTable(kPowersOfTen32, 32, 32);
    ExpectTable(kPowersOfTen512, 512, 512);
}

}  // namespace
}  // namespace bajty
