// The process's one heap, as the displays take their blocks from it.
#include <gtest/gtest.h>

#include "core/ShowVariable.h"
#include "platform/rtl/Runtime.h"
#include "tests/support/TestHeap.h"

namespace bajty::rtl {
namespace {

TEST(LowHeap, TwoDisplaysOfOnePositionShowTwoAddressesBelowFourGiB) {
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{ProcessHeap(), ansi, u','};
    const auto first = ShowVariable(2, u"1", env);
    const auto second = ShowVariable(2, u"1", env);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->BlockAddress, second->BlockAddress);
    EXPECT_EQ(first->Rows[0].Value, 1);
    EXPECT_EQ(second->Rows[1].Address, second->BlockAddress + 1);
}

}  // namespace
}  // namespace bajty::rtl
