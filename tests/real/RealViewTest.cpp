// The real-number positions of the type list end to end: the display's bytes and the
// answers of bajty-cli's batch mode.
#include <gtest/gtest.h>

#include "cli/Batch.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {
namespace {

// Runs 1,5 through the real positions and checks the stored bytes, then tries values out of range
// and checks their errors. BatchAnswer builds a new heap for each line, so no answer depends on
// what an earlier one left there.
std::string BatchAnswer(std::string_view line, char16_t separator) {
    TTestHeap heap;
    TAsciiConversion ansi;
    std::string out;
    cli::AnswerBatchLine(line, {heap, ansi, separator}, out);
    return out;
}

TEST(RealView, FloatPositionShowsTheBinary32Bytes) {
    TTestHeap heap;
    TAsciiConversion ansi;
    const auto view = ShowVariable(13, u"1,5", {heap, ansi, u','});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Rows.size(), 4u);
    // 1,5 is 3FC00000 in binary32, lowest byte first.
    const std::uint8_t expected[] = {0x00, 0x00, 0xC0, 0x3F};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(view->Rows[i].Value, expected[i]);
    EXPECT_FALSE(view->CharEcho);
}

TEST(RealView, BatchAnswersOfEveryRealPosition) {
    EXPECT_EQ(BatchAnswer("13\t1,5", u','), "00 00 C0 3F\n");
    EXPECT_EQ(BatchAnswer("11\t1,5", u','), BatchAnswer("14\t1,5", u','));
    EXPECT_EQ(BatchAnswer("12\t1,5", u','), "81 00 00 00 00 40\n");
    EXPECT_EQ(BatchAnswer("15\t1,5", u','), "00 00 00 00 00 00 00 C0 FF 3F\n");
    EXPECT_EQ(BatchAnswer("16\t1,5", u','), "02 00 00 00 00 00 00 00\n");
    // 1,5 times 10000 is 15000, hex 3A98; the position above rounds to a whole number instead, 2.
    EXPECT_EQ(BatchAnswer("17\t1,5", u','), "98 3A 00 00 00 00 00 00\n");
    EXPECT_EQ(BatchAnswer("13\t1,5", u'.'), "error: '1,5' is not a valid floating point value.\n");
    EXPECT_EQ(BatchAnswer("13\t1E39", u','), "error: Floating point overflow.\n");
    EXPECT_EQ(BatchAnswer("16\t1E19", u','), "error: Invalid floating point operation.\n");
}

TEST(RealView, FailedDisplayLeavesTheBlockAsItWas) {
    TTestHeap heap(0x00400000, 64, 0xCC);
    TAsciiConversion ansi;
    EXPECT_THROW(ShowVariable(15, u"1E4933", {heap, ansi, u','}), EConvertError);
    // 1E4930 fits the 80-bit range, but times 10000 it is 1E4934 and passes the limit near
    // 1,19E4932; 1E4933 above is beyond that limit before any scaling.
    EXPECT_THROW(ShowVariable(17, u"1E4930", {heap, ansi, u','}), EOverflow);
    for (std::uint32_t offset = 0; offset < 18; ++offset) EXPECT_EQ(*heap.Resolve(0x00400000 + offset), 0xCC);
}

}  // namespace
}  // namespace bajty::testing
