// The 80-bit value type: the one rounding, gradual underflow, overflow to infinity with
// its flag, and the operations built on them.
#include <gtest/gtest.h>

#include "core/real/Float80.h"
#include "core/real/ShiftHelpers.h"
#include "tests/real/RealTestSupport.h"

namespace bajty::testing {
namespace {

// Adding one unit in the last place to this significand carries out to 2^64, so it serves wherever
// a result must move up into the next exponent.
constexpr std::uint64_t kAllOnes = UINT64_MAX;

// One call of RoundPackToFloat80 with a positive sign. Extra continues Significand downwards by 64
// more bits, so kHalfExtra is exactly half a unit in the last place and kHalfExtra | 1 is just
// over it. Exponent is biased but signed and wider than the stored field, because the rows go
// below zero and beyond 0x7FFE.
struct PackCase {
    const char* What;
    std::int32_t Exponent;
    std::uint64_t Significand, Extra;
    TFloat80 Expected;
    bool Overflow;
};

TEST(Float80, RoundPackRoundsOnceToNearestEven) {
    // With Exponent at 0 or below, the significand first moves right by 1 - Exponent and is
    // rounded there. At -62 the integer bit moves 63 places and becomes 1, the smallest denormal.
    // At -63 it moves 64 places and is exactly half a unit: the tie goes to even, which is zero,
    // unless a bit in Extra lifts it above half.
    const PackCase cases[] = {
        {"exact", 0x3FFF, kIntegerBit, 0, {false, 0x3FFF, kIntegerBit}, false},
        {"half, even stays", 0x3FFF, kIntegerBit, kHalfExtra, {false, 0x3FFF, kIntegerBit}, false},
        {"half, odd goes up", 0x3FFF, kIntegerBit | 1, kHalfExtra, {false, 0x3FFF, kIntegerBit | 2}, false},
        {"just above half", 0x3FFF, kIntegerBit, kHalfExtra | 1, {false, 0x3FFF, kIntegerBit | 1}, false},
        {"carry into the exponent", 0x3FFF, kAllOnes, kHalfExtra, {false, 0x4000, kIntegerBit}, false},
        {"largest finite", 0x7FFE, kAllOnes, kHalfExtra - 1, {false, 0x7FFE, kAllOnes}, false},
        {"rounds past the largest", 0x7FFE, kAllOnes, kHalfExtra, Float80Infinity(false), true},
        {"exponent beyond the range", 0x9000, kIntegerBit, 0, Float80Infinity(false), true},
        {"smallest normal", 1, kIntegerBit, 0, {false, 1, kIntegerBit}, false},
        {"largest denormal", 0, kAllOnes - 1, 0, {false, 0, kAllOnes >> 1}, false},
        {"denormal rounds up to the smallest normal", 0, kAllOnes, 0, {false, 1, kIntegerBit}, false},
        {"smallest denormal", -62, kIntegerBit, 0, {false, 0, 1}, false},
        {"half the smallest denormal goes to zero", -63, kIntegerBit, 0, {false, 0, 0}, false},
        {"more than half goes to the smallest", -63, kIntegerBit, 1, {false, 0, 1}, false},
        {"far below", -40000, kAllOnes, kAllOnes, {false, 0, 0}, false},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A raised flag stays set, so each row needs its own flags; otherwise the first
        // overflowing row would make the later ones look overflowed.
        TFloatFlags flags;
        EXPECT_EQ(Float80Hex(RoundPackToFloat80(false, c.Exponent, c.Significand, c.Extra, flags)),
                  Float80Hex(c.Expected));
        EXPECT_EQ(flags.Overflow, c.Overflow);
    }
}

TEST(Float80, QuotientsAreRoundedCorrectly) {
    // Shared by all the quotients, so the single check at the end covers every one of them.
    TFloatFlags flags;
    const TFloat80 one = Float80FromInteger(1), three = Float80FromInteger(3), ten = Float80FromInteger(10);
    // The bytes run from the lowest up: eight of significand, then two holding sign and exponent.
    // 1/3 is 1.0101... × 2^-2, which gives the exponent 0x3FFD. The digits A repeat without end
    // and the cut-off rest is over half a unit, so the last A goes up to B.
    EXPECT_EQ(Float80Hex(Divide(one, three, flags)), "AB AA AA AA AA AA AA AA FD 3F");
    EXPECT_EQ(Float80Hex(Divide(Float80FromInteger(2), three, flags)), "AB AA AA AA AA AA AA AA FE 3F");
    EXPECT_EQ(Float80Hex(Divide(one, ten, flags)), "CD CC CC CC CC CC CC CC FB 3F");
    // Exact quotients: no rounding at all (a quotient is never exactly halfway).
    EXPECT_EQ(Float80Hex(Divide(three, three, flags)), "00 00 00 00 00 00 00 80 FF 3F");
    // All 64 significand bits are in use, so halving may lower only the exponent, 0x403E to
    // 0x403D; a lost low bit would show at once.
    const TFloat80 oddHigh = {false, 0x403E, kAllOnes};  // 2^64 − 1
    EXPECT_EQ(Float80Hex(Divide(oddHigh, Float80FromInteger(2), flags)), "FF FF FF FF FF FF FF FF 3D 40");
    EXPECT_FALSE(flags.Overflow);
}

TEST(Float80, ProductsOverflowToInfinityAndUnderflowToDenormals) {
    TFloatFlags flags;
    const TFloat80 largest = {false, 0x7FFE, kAllOnes};
    const TFloat80 smallestNormal = {false, 1, kIntegerBit};
    // 2^-16382 halved has no normal form: the exponent field becomes 0 and the significand loses
    // its integer bit, 0x80... to 0x40...
    EXPECT_EQ(Float80Hex(Divide(smallestNormal, Float80FromInteger(2), flags)), "00 00 00 00 00 00 00 40 00 00");
    // Ten times the smallest denormal is exactly ten of its units, 0x0A, and still denormal.
    EXPECT_EQ(Float80Hex(MultiplyByTen({false, 0, 1}, flags)), "0A 00 00 00 00 00 00 00 00 00");
    // A denormal that becomes normal has to be shifted up again: 2^-16383 × 10 = 1.25 × 2^-16380,
    // so the significand starts with A0 and the exponent is 3.
    EXPECT_EQ(Float80Hex(MultiplyByTen({false, 0, kIntegerBit >> 1}, flags)), "00 00 00 00 00 00 00 A0 03 00");
    EXPECT_EQ(Float80Hex(Multiply({true, 0x3FFF, kIntegerBit}, Float80FromInteger(3), flags)),
              "00 00 00 00 00 00 00 C0 00 C0");
    // Has to stand before the overflowing product below, since the flag is not lowered again.
    EXPECT_FALSE(flags.Overflow);
    EXPECT_EQ(MultiplyByTen(largest, flags), Float80Infinity(false));
    EXPECT_TRUE(flags.Overflow);
    // Infinity goes on as infinity, and the flag stays set.
    EXPECT_EQ(Divide(Float80Infinity(false), Float80FromInteger(10), flags), Float80Infinity(false));
    EXPECT_TRUE(flags.Overflow);
}

TEST(Float80, RepeatedMultiplicationIsOneRoundingPerStep) {
    // The last start is zero, which must remain zero however often it is multiplied.
    const TFloat80 starts[] = {
        {false, 0x4044, 0xFFFFFFFFFFFFFFFFu},  // every step carries at once
        {false, 0x4050, 0xCCCCCCCCCCCCCCCDu},
        {true, 0x3FFF, 0x8000000000000001u},
        {false, 0, 0x0000000000012345u},       // a denormal start
        {false, 0x7FF0, 0xA000000000000000u},  // overflows on the way
        {},
    };
    for (const TFloat80 start : starts) {
        // A count of 0 must hand back the start unchanged. The start at 0x7FF0 is about 1.25 ×
        // 2^16369 and passes 2^16384 at the fifth step, so counts 17 and 300 overflow while 0, 1
        // and 2 do not.
        for (std::size_t count : {0u, 1u, 2u, 17u, 300u}) {
            SCOPED_TRACE(Float80Hex(start) + " × 10^" + std::to_string(count));
            // Separate flags, so that an overflow seen by the stepwise product cannot hide one
            // that the shortcut failed to report.
            TFloatFlags stepFlags, repeatedFlags;
            TFloat80 stepped = start;
            // The general product, step by step, is the measure of both shortcuts.
            for (std::size_t i = 0; i < count; ++i) stepped = Multiply(stepped, Float80FromInteger(10), stepFlags);
            if (count == 1) {
                EXPECT_EQ(Float80Hex(MultiplyByTen(start, repeatedFlags)), Float80Hex(stepped));
            }
            EXPECT_EQ(Float80Hex(MultiplyByTenRepeatedly(start, count, repeatedFlags)), Float80Hex(stepped));
            EXPECT_EQ(repeatedFlags.Overflow, stepFlags.Overflow);
        }
    }
}

TEST(Float80, AddingADigitRoundsAndCarries) {
    TFloatFlags flags;
    // With 64 significand bits, one unit in the last place of 2^64 is worth 2. Adding 1 therefore
    // lands halfway to the next value, and adding 3 halfway between the significands ending in 1
    // and 2, of which 2 is even.
    const TFloat80 twoTo64 = {false, 0x403F, kIntegerBit};
    EXPECT_EQ(AddDigit(twoTo64, 1, flags), twoTo64);                                      // 2^64 + 1: a tie, to even
    EXPECT_EQ(Float80Hex(AddDigit(twoTo64, 3, flags)), "02 00 00 00 00 00 00 80 3F 40");  // 2^64 + 3: to 2^64 + 4
    EXPECT_EQ(AddDigit(Float80FromInteger(UINT64_MAX), 1, flags), twoTo64);               // the carry
    EXPECT_EQ(AddDigit(Float80FromInteger(7), 9, flags), Float80FromInteger(16));
    EXPECT_EQ(AddDigit(TFloat80{}, 0, flags), TFloat80{});
    // The denormal is far less than half a unit of 9 and vanishes in the rounding.
    EXPECT_EQ(Float80Hex(AddDigit({false, 0, 1}, 9, flags)), Float80Hex(Float80FromInteger(9)));
    EXPECT_FALSE(flags.Overflow);
}

TEST(Float80, MemoryImageRoundTrips) {
    // The bytes all differ, so a swapped order would show; the sign bit turns the exponent 0x4005
    // into 0xC005.
    const TFloat80 value = {true, 0x4005, 0xF6E9D495182A9931u};
    EXPECT_EQ(Float80Hex(value), "31 99 2A 18 95 D4 E9 F6 05 C0");
    EXPECT_EQ(Float80FromBytes(Float80Bytes(value)), value);
    EXPECT_EQ(Negate(Negate(value)), value);
    // Negation flips the sign bit even of zero, which gives negative zero.
    EXPECT_EQ(Float80Hex(Negate(TFloat80{})), "00 00 00 00 00 00 00 00 00 80");
}

}  // namespace
}  // namespace bajty::testing
