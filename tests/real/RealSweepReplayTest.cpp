// Replays a sweep table written on another machine: every text must give the same bytes or the
// same error here, kind by kind. The table is split into shards so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/Text.h"
#include "tests/real/RealSweepLines.h"
#include "tests/real/RealTestSupport.h"

namespace bajty::testing {
namespace {

constexpr std::size_t kShardCount = 8;
constexpr int kReportedMismatches = 10;

class RealSweepReplay : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RealSweepReplay, AgreesWithTheTableOfAnotherMachine) {
    std::ifstream table(BAJTY_SWEEP_TABLE, std::ios::binary);
    ASSERT_TRUE(table) << "no table at " << BAJTY_SWEEP_TABLE;
    std::string text;
    ASSERT_TRUE(std::getline(table, text));
    const auto count = SweepCountOfHeader(text);
    ASSERT_TRUE(count) << "not a sweep table: " << text;
    std::size_t lines = 0;
    int mismatches = 0;
    for (; std::getline(table, text) && mismatches < kReportedMismatches; ++lines) {
        if (lines % kShardCount != GetParam()) continue;
        const auto line = ParseSweepLine(text);
        ASSERT_TRUE(line) << "line " << lines + 2 << " cannot be read: " << text;
        const TRealOutcomes ours = EngineOutcomes(line->Text, line->Separator);
        for (std::size_t k = 0; k < ours.size(); ++k) {
            if (ours[k] == line->Outcomes[k]) continue;
            ++mismatches;
            ADD_FAILURE() << KindName(kRealKinds[k]) << " '" << Utf16ToUtf8(line->Text) << "' separator '"
                          << Utf16ToUtf8(std::u16string(1, line->Separator)) << "'\n  here:  " << ours[k]
                          << "\n  table: " << line->Outcomes[k];
        }
    }
    if (mismatches == 0) {
        EXPECT_EQ(lines, *count) << "the table's length is not the one its first line gives";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RealSweepReplay, ::testing::Range(std::size_t{0}, kShardCount));

}  // namespace
}  // namespace bajty::testing
