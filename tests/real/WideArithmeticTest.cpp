// The 128-bit helpers and the jamming shifts that every rounding rests on.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/real/PowersOfTen.h"
#include "core/real/ShiftHelpers.h"
#include "core/real/WideArithmetic.h"

namespace bajty {
namespace {

// Expected words worked out by hand: (2^64 - 1)² = 2^128 - 2^65 + 1, which is 2^64 - 2 in the high
// word and 1 in the low one.
TEST(WideArithmetic, ProductsAtTheCorners) {
    const TWide allOnes = MultiplyWidePortable(UINT64_MAX, UINT64_MAX);
    EXPECT_EQ(allOnes.High, UINT64_MAX - 1);
    EXPECT_EQ(allOnes.Low, 1u);
    // 0xA000000000000000 is 10 × 2^60, so the product is 100 × 2^60 = 6 × 2^64 + 4 × 2^60.
    const TWide ten = MultiplyWidePortable(0xA000000000000000u, 10);
    EXPECT_EQ(ten.High, 6u);
    EXPECT_EQ(ten.Low, 0x4000000000000000u);
}

TEST(WideArithmetic, PortableAndNativeAgreeAndDivisionInvertsTheProduct) {
    std::mt19937_64 random(20260101);
    for (int i = 0; i < 200000; ++i) {
        // Mixed widths, so that normalisation and the quotient-digit correction are both exercised.
        const std::uint64_t a = random() >> (random() % 64);
        // The lowest bit is set because a random value shifted right may be zero, and both the
        // remainder below and the division need a divisor that is not.
        const std::uint64_t divisor = (random() >> (random() % 64)) | 1;
        const std::uint64_t remainderSeed = random() % divisor;
        const TWide portable = MultiplyWidePortable(a, divisor);
        const TWide native = MultiplyWide(a, divisor);
        ASSERT_EQ(portable.High, native.High);
        ASSERT_EQ(portable.Low, native.Low);
        // (a × divisor + r) / divisor must give back a and r.
        const std::uint64_t low = portable.Low + remainderSeed;
        // An unsigned sum smaller than one of its terms has wrapped, so the low words carried one
        // into the high word.
        const std::uint64_t high = portable.High + (low < portable.Low ? 1 : 0);
        // A quotient fits in 64 bits only while the high word is below the divisor.
        if (high >= divisor) continue;
        const TWideQuotient q = DivideWidePortable(high, low, divisor);
        ASSERT_EQ(q.Quotient, a) << std::hex << high << ":" << low << " / " << divisor;
        ASSERT_EQ(q.Remainder, remainderSeed);
        const TWideQuotient n = DivideWide(high, low, divisor);
        ASSERT_EQ(n.Quotient, q.Quotient);
        ASSERT_EQ(n.Remainder, q.Remainder);
    }
}

// The dividend is 2^127 - 1 and the divisor 2^63 + 1. (2^64 - 2) × (2^63 + 1) = 2^127 - 2, which
// leaves a remainder of 1.
TEST(WideArithmetic, DivisionNeedingBothCorrections) {
    // Knuth's worst case for the estimated digit: divisor just above a power of two.
    const TWideQuotient q = DivideWidePortable(0x7FFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000001u);
    EXPECT_EQ(q.Quotient, 0xFFFFFFFFFFFFFFFEu);
    EXPECT_EQ(q.Remainder, 1u);
}

struct ShiftCase {
    std::uint64_t Significand, Extra;
    std::uint32_t Count;
    std::uint64_t ExpectedSignificand, ExpectedExtra;
};

TEST(ShiftHelpers, ShiftRightJamExtraKeepsRoundAndStickyBits) {
    // Extra holds the bits below the significand: kHalfExtra is exactly one half, and its lowest
    // bit is sticky, set when anything nonzero was lost further down. Shifting 0x8000000000000000
    // by 64 leaves one half, by 65 only the sticky bit. A zero stays exact however far it is
    // shifted.
    const ShiftCase cases[] = {
        {0x8000000000000001u, 0, 0, 0x8000000000000001u, 0},
        {0x8000000000000001u, 0, 1, 0x4000000000000000u, kHalfExtra},
        {0x8000000000000001u, 1, 1, 0x4000000000000000u, kHalfExtra | 1},
        {0x8000000000000000u, kHalfExtra, 63, 1, 1},
        {0x8000000000000000u, 0, 64, 0, kHalfExtra},
        {0x8000000000000000u, 0, 65, 0, 1},
        {0x0000000000000001u, 0, 5000, 0, 1},
        {0, 0, 5000, 0, 0},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.Count);
        const TSignificandExtra shifted = ShiftRightJamExtra(c.Significand, c.Extra, c.Count);
        EXPECT_EQ(shifted.Significand, c.ExpectedSignificand);
        EXPECT_EQ(shifted.Extra, c.ExpectedExtra);
    }
}

TEST(ShiftHelpers, RoundingToNearestEven) {
    EXPECT_EQ(ShiftRightRoundEven(0b1010'1000, 4), 0b1010u);  // half, even stays
    EXPECT_EQ(ShiftRightRoundEven(0b1011'1000, 4), 0b1100u);  // half, odd goes up
    EXPECT_EQ(ShiftRightRoundEven(0b1010'1001, 4), 0b1011u);  // above half
    EXPECT_EQ(ShiftRightRoundEven(0b1010'0111, 4), 0b1010u);  // below half
    // With a shift of 64 the whole value is the fraction: 2^63 is a tie and goes to the even 0,
    // one more is above half and gives 1.
    EXPECT_EQ(ShiftRightRoundEven(0x8000000000000000u, 64), 0u);
    EXPECT_EQ(ShiftRightRoundEven(0x8000000000000001u, 64), 1u);
    // The kept part is 2^63 - 1, odd, with a half behind it, so the carry runs through every bit
    // up to 2^63.
    EXPECT_EQ(ShiftRightRoundEven(UINT64_MAX, 1), 0x8000000000000000u);
}

}  // namespace
}  // namespace bajty
