// Decoding the four binary real layouts from bytes: fields, class, exact value, neighbours.
#include <gtest/gtest.h>

#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "tests/analysis/AnalysisTestSupport.h"

namespace bajty::analysis {
namespace {

using testing::BytesOf;

// The bytes made by BytesOf live only until the end of the return statement, so DecodeReal has to
// finish reading them there. The hex text lists the bytes from the lowest address up, which is why
// the sign of the IEEE layouts shows in the last pair.
TRealFields Decode(TVariableKind kind, std::string_view hex) {
    return DecodeReal(RealLayoutOf(kind), BytesOf(hex).data());
}

TEST(DecodeReal, FieldsAndExactValuesOfTheWorkedExamples) {
    struct Case {
        TVariableKind kind;
        const char* bytes;
        bool negative;
        std::uint32_t exponent;
        // For a stored exponent of 0 this is the exponent of stored 1, not 0 minus the bias: 1 -
        // 127 = -126 in Float32, 1 - 129 = -128 in Float48.
        int unbiased;
        TRealClass type;
        // An exact value in the text form that mpq_class parses. It must be in lowest terms,
        // "-5/2" and not "-10/4", because GMP compares numerator and denominator separately and
        // parsing doesn't reduce them.
        const char* value;
    };
    // Worked row: 00 00 20 C0 is $C0200000, so the sign is 1, the exponent is 128 and the fraction
    // is $200000 / 2^23 = 1/4, which gives -(1 + 1/4) × 2^1 = -5/2. For CD CC CC 3D the
    // significand with its implied one is $CCCCCD = 13421773, scaled by 2^(-4 - 23), hence the
    // denominator 2^27.
    const Case cases[] = {
        {vkFloat32, "00 00 80 3F", false, 127, 0, TRealClass::Normal, "1"},
        {vkFloat32, "00 00 20 C0", true, 128, 1, TRealClass::Normal, "-5/2"},
        {vkFloat32, "CD CC CC 3D", false, 123, -4, TRealClass::Normal, "13421773/134217728"},
        {vkFloat32, "01 00 00 00", false, 0, -126, TRealClass::Denormal,
         "1/713623846352979940529142984724747568191373312"},
        {vkFloat32, "00 00 00 80", true, 0, -126, TRealClass::Zero, "0"},
        {vkFloat32, "00 00 80 7F", false, 255, 128, TRealClass::Infinity, "0"},
        {vkFloat32, "01 00 C0 7F", false, 255, 128, TRealClass::NaN, "0"},
        {vkFloat48, "81 00 00 00 00 00", false, 129, 0, TRealClass::Normal, "1"},
        {vkFloat48, "82 00 00 00 00 A0", true, 130, 1, TRealClass::Normal, "-5/2"},
        {vkFloat48, "00 12 34 56 78 9A", true, 0, -128, TRealClass::Zero, "0"},
        {vkFloat64, "00 00 00 00 00 00 F0 3F", false, 1023, 0, TRealClass::Normal, "1"},
        {vkFloat64, "00 00 00 20 5F A0 02 42", false, 1056, 33, TRealClass::Normal, "10000000000"},
        {vkFloat80, "00 00 00 00 00 00 00 80 FF 3F", false, 16383, 0, TRealClass::Normal, "1"},
        {vkFloat80, "00 00 00 00 00 00 00 A0 00 C0", true, 16384, 1, TRealClass::Normal, "-5/2"},
        {vkFloat80, "00 00 00 00 00 F9 02 95 20 40", false, 16416, 33, TRealClass::Normal, "10000000000"},
        {vkFloat80, "00 00 00 00 00 00 00 40 01 00", false, 1, -16382, TRealClass::Unnormal, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.bytes);
        const TRealFields f = Decode(c.kind, c.bytes);
        EXPECT_EQ(f.Negative, c.negative);
        EXPECT_EQ(f.StoredExponent, c.exponent);
        EXPECT_EQ(f.UnbiasedExponent, c.unbiased);
        EXPECT_EQ(f.Class, c.type);
        // The unnormal row's value column is not compared: the decoder gives that number a nonzero
        // value, checked after the loop as a power of two. Infinity and NaN are compared, so the
        // decoder must leave their value at 0.
        if (c.type != TRealClass::Unnormal) {
            EXPECT_EQ(f.Value, mpq_class(c.value));
        }
    }
    // The unnormal still has its numeric value: 2^62 × 2^(1 - 16383 - 63).
    EXPECT_EQ(Decode(vkFloat80, "00 00 00 00 00 00 00 40 01 00").Value, PowerOfTwo(-16383));
}

// The largest value sets all the significand bits under the highest exponent that still means a
// number. In the IEEE layouts that is one below the all-ones exponent, hence 7F 7F at the end of
// Float32 and FE 7F in Float80.
TEST(DecodeReal, LimitsOfEachLayout) {
    EXPECT_EQ(Decode(vkFloat32, "FF FF 7F 7F").Value, LargestFinite(RealLayoutOf(vkFloat32)));
    EXPECT_EQ(Decode(vkFloat64, "FF FF FF FF FF FF EF 7F").Value, LargestFinite(RealLayoutOf(vkFloat64)));
    EXPECT_EQ(Decode(vkFloat80, "FF FF FF FF FF FF FF FF FE 7F").Value, LargestFinite(RealLayoutOf(vkFloat80)));
    EXPECT_EQ(Decode(vkFloat48, "FF FF FF FF FF 7F").Value, LargestFinite(RealLayoutOf(vkFloat48)));
    // Float48 reserves no exponent for infinity, so stored 255 is an ordinary one: 255 - 129 =
    // 126. With 39 fraction bits the largest significand is 2 - 2^-39.
    EXPECT_EQ(LargestFinite(RealLayoutOf(vkFloat48)), (PowerOfTwo(1) - PowerOfTwo(-39)) * PowerOfTwo(126));
    EXPECT_EQ(SmallestPositive(RealLayoutOf(vkFloat48)), PowerOfTwo(-128));
    // The smallest denormal is one unit of the last fraction bit at the lowest exponent: -16382 -
    // 63 = -16445 here, -1022 - 52 = -1074 for Float64.
    EXPECT_EQ(SmallestPositive(RealLayoutOf(vkFloat80)), PowerOfTwo(-16445));
    EXPECT_EQ(SmallestPositive(RealLayoutOf(vkFloat64)), PowerOfTwo(-1074));
    EXPECT_EQ(Decode(vkFloat80, "01 00 00 00 00 00 00 00 00 00").Class, TRealClass::Denormal);
}

TEST(Neighbours, OneStepInTheLayoutEachWay) {
    // Smaller and larger follow the number line, not the magnitude, so for -1 the smaller
    // neighbour is the one further from zero.
    struct Case {
        TVariableKind kind;
        const char* bytes;
        mpq_class smaller;
        mpq_class larger;
    };
    // This value has exponent -4 and 23 fraction bits, so one step either way is 2^(-4 - 23) =
    // 2^-27.
    const mpq_class f32Tenth("13421773/134217728");
    const Case cases[] = {
        {vkFloat32, "CD CC CC 3D", f32Tenth - PowerOfTwo(-27), f32Tenth + PowerOfTwo(-27)},
        // Below a power of two the values lie twice as close.
        {vkFloat32, "00 00 80 3F", 1 - PowerOfTwo(-24), 1 + PowerOfTwo(-23)},
        {vkFloat32, "00 00 80 BF", -1 - PowerOfTwo(-23), -1 + PowerOfTwo(-24)},
        {vkFloat64, "00 00 00 00 00 00 F0 3F", 1 - PowerOfTwo(-53), 1 + PowerOfTwo(-52)},
        {vkFloat80, "00 00 00 00 00 00 00 80 FF 3F", 1 - PowerOfTwo(-64), 1 + PowerOfTwo(-63)},
        {vkFloat48, "81 00 00 00 00 00", 1 - PowerOfTwo(-40), 1 + PowerOfTwo(-39)},
        // Zeros, signed or not, sit between the smallest values of either sign.
        {vkFloat32, "00 00 00 80", -PowerOfTwo(-149), PowerOfTwo(-149)},
        {vkFloat48, "00 00 00 00 00 00", -PowerOfTwo(-128), PowerOfTwo(-128)},
        // The smallest normal number's lower neighbour is the largest denormal.
        {vkFloat80, "00 00 00 00 00 00 00 80 01 00", PowerOfTwo(-16382) - PowerOfTwo(-16445),
         PowerOfTwo(-16382) + PowerOfTwo(-16445)},
        {vkFloat32, "01 00 00 00", 0, PowerOfTwo(-148)},
        // The 6-byte real has no denormals: below its smallest value lies zero.
        {vkFloat48, "01 00 00 00 00 00", 0, PowerOfTwo(-128) + PowerOfTwo(-167)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.bytes);
        const TRealFormat& layout = RealLayoutOf(c.kind);
        const TRealFields f = Decode(c.kind, c.bytes);
        // Both neighbours must exist before they are dereferenced below. A failed ASSERT leaves
        // the whole test, so the rows after it are not tried.
        ASSERT_TRUE(NextSmaller(layout, f));
        ASSERT_TRUE(NextLarger(layout, f));
        EXPECT_EQ(*NextSmaller(layout, f), c.smaller);
        EXPECT_EQ(*NextLarger(layout, f), c.larger);
    }
}

TEST(NearestInLayout, RoundsTheTypedNumberHalvesToEven) {
    const TRealFormat& f32 = RealLayoutOf(vkFloat32);
    const TRealFormat& f48 = RealLayoutOf(vkFloat48);
    EXPECT_EQ(*NearestInLayout(f32, mpq_class(1, 10)), mpq_class("13421773/134217728"));
    // 1 + 2^-24 lies exactly halfway between 1 and 1 + 2^-23; the fraction of 1 is even, so the
    // tie goes down.
    EXPECT_EQ(*NearestInLayout(f32, 1 + PowerOfTwo(-24)), 1);
    // The tie between fractions 1 and 2 goes up to the even 2, that is 2 × 2^-23 = 2^-22. With the
    // tie above it proves that halves are not simply rounded in one direction.
    EXPECT_EQ(*NearestInLayout(f32, 1 + 3 * PowerOfTwo(-24)), 1 + PowerOfTwo(-22));
    // 3 × 2^-150 is 1.5 units of 2^-149, a tie between 1 and 2 units that goes to 2.
    EXPECT_EQ(*NearestInLayout(f32, PowerOfTwo(-150) * 3), PowerOfTwo(-148));  // among the denormals
    // Float48 has nothing between 0 and 2^-128, so 3/4 of that value rounds up to it, while the
    // quarter in the next check rounds to 0.
    EXPECT_EQ(*NearestInLayout(f48, PowerOfTwo(-130) * 3), PowerOfTwo(-128));  // below the smallest value
    EXPECT_EQ(*NearestInLayout(f48, -PowerOfTwo(-130)), 0);
    // 2^128 is one step past the largest finite Float32, and the answer is no value, not infinity.
    EXPECT_FALSE(NearestInLayout(f32, PowerOfTwo(128)));
}

TEST(Neighbours, NoneBeyondTheLargestFiniteValue) {
    const TRealFormat& f32 = RealLayoutOf(vkFloat32);
    EXPECT_FALSE(NextLarger(f32, Decode(vkFloat32, "FF FF 7F 7F")));
    // FF FF 7F FF is the same magnitude with the sign bit set, so here it is the smaller side that
    // runs out.
    EXPECT_FALSE(NextSmaller(f32, Decode(vkFloat32, "FF FF 7F FF")));
    EXPECT_FALSE(NextLarger(RealLayoutOf(vkFloat48), Decode(vkFloat48, "FF FF FF FF FF 7F")));
    EXPECT_FALSE(NextLarger(f32, Decode(vkFloat32, "00 00 80 7F")));  // infinity has no neighbours
}

}  // namespace
}  // namespace bajty::analysis
