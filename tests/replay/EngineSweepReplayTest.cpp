// Replays an engine sweep table written on another machine, with the code pages converted by
// their tables: every line must come out the same here. Split into shards that CTest runs side
// by side.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/Text.h"
#include "platform/rtl/TableConversion.h"
#include "tests/replay/EngineSweep.h"

namespace bajty::testing {
namespace {

constexpr std::size_t kShardCount = 8;
// Counted within one shard; reaching it ends that shard's loop, so a widespread difference doesn't
// flood the report.
constexpr int kReportedMismatches = 10;

class EngineSweepReplay : public ::testing::TestWithParam<std::size_t> {
protected:
    // Each page's table is read once per shard, as every parameter gets its own fixture. The
    // returned reference stays valid when other pages are added, because a std::map doesn't move
    // its elements.
    const TAnsiConversion& Conversion(std::uint32_t codePage) {
        auto found = conversions_.find(codePage);
        if (found != conversions_.end()) return found->second;
        auto table = rtl::ReadCodePageTableFile(BAJTY_CODE_PAGE_TABLES, codePage);
        if (!table) throw std::runtime_error("no tables for code page " + std::to_string(codePage));
        return conversions_.emplace(codePage, std::make_shared<const rtl::TCodePageTable>(std::move(*table)))
            .first->second;
    }
    std::map<std::uint32_t, rtl::TTableConversion> conversions_;
};

TEST_P(EngineSweepReplay, AgreesWithTheTableOfAnotherMachine) {
    // Binary mode keeps the bytes as written, since whole lines are compared.
    std::ifstream table(BAJTY_ENGINE_SWEEP_TABLE, std::ios::binary);
    ASSERT_TRUE(table) << "no table at " << BAJTY_ENGINE_SWEEP_TABLE;
    std::string line;
    ASSERT_TRUE(std::getline(table, line));
    const auto sweep = EngineSweepOfHeader(line);
    ASSERT_TRUE(sweep) << "not an engine sweep table: " << line;
    const auto [seed, count] = *sweep;
    std::uint64_t index = 0;
    int mismatches = 0;
    for (; std::getline(table, line) && mismatches < kReportedMismatches; ++index) {
        if (index % kShardCount != GetParam()) continue;
        const std::string ours = EngineSweepLine(seed, index, Conversion(EngineSweepCodePage(index)));
        if (ours == line) continue;
        ++mismatches;
        ADD_FAILURE() << "text '" << Utf16ToUtf8(EngineSweepText(seed, index)) << "'\n  here:  " << ours
                      << "\n  table: " << line;
    }
    // Checked only without mismatches, because the loop may otherwise have stopped before the
    // table's end.
    if (mismatches == 0) EXPECT_EQ(index, count) << "the table's length is not the one its first line gives";
}

// Range leaves out its end, giving 0 to 7, exactly the remainders that index % kShardCount can
// have.
INSTANTIATE_TEST_SUITE_P(Shards, EngineSweepReplay, ::testing::Range(std::size_t{0}, kShardCount));

}  // namespace
}  // namespace bajty::testing
