// The generator: state * 134775813 + 1, the result the top bits of the new state.
#include <gtest/gtest.h>

#include "platform/rtl/Random.h"

namespace bajty::rtl {
namespace {

TEST(Random, FollowsTheLinearCongruentialSequence) {
    RandSeed = 0;
    EXPECT_EQ(Random(256), 0u);  // state 1
    EXPECT_EQ(RandSeed, 1u);
    EXPECT_EQ(Random(256), 8u);  // state 134775814 = 0x08088406
    EXPECT_EQ(RandSeed, 134775814u);
    RandSeed = 0xFFFFFFFF;
    EXPECT_EQ(Random(256), 0xF7u);  // state 0xF7F77BFC
    EXPECT_EQ(Random(1), 0u);
}

TEST(Random, StaysInRangeAndReachesBothEnds) {
    RandSeed = 12345;
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t r = Random(256);
        ASSERT_LT(r, 256u);
        sawZero = sawZero || r == 0;
        sawTop = sawTop || r == 255;
    }
    EXPECT_TRUE(sawZero && sawTop);
}

}  // namespace
}  // namespace bajty::rtl
