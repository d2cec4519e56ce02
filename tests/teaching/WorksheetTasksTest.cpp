// The rules a sheet's tasks are drawn by, over many seeds: as many as asked, no task twice,
// at most one trivial value, the task kinds mixed, only the positions asked for.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/TypeCatalogue.h"
#include "core/teaching/TaskValues.h"
#include "core/teaching/Worksheet.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {
namespace {

// Draws task lists in-process and checks the rules they must keep over ranges of seeds. Draw
// passes the fixture's one engine to each call, so the seed, count and positions are what a test
// varies. IsTrivial finds a drawn task's text among the teaching values of its position's kind,
// which lets a test count the trivial ones.
class WorksheetTasksTest : public ::testing::Test {
protected:
    std::vector<teaching::TTask> Draw(std::uint64_t seed, unsigned count, std::vector<std::int32_t> positions = {}) {
        return teaching::DrawTasks(seed, count, positions, engine_);
    }

    bool IsTrivial(const teaching::TTask& task) {
        const TVariableKind kind = *CatalogueEntryAt(task.Position).Kind;
        for (const auto& value : teaching::TeachingValues(kind))
            if (value.Trivial && value.Text == task.Text) return true;
        return false;
    }

    // Members are initialised in the order declared, so heap_ and ansi_ have to stand before
    // engine_, whose initialiser uses them.
    TTestHeap heap_{0x41230000, 16 << 20};
    rtl::TCodePageConversion ansi_{1250};
    teaching::TWorksheetEngine engine_{{heap_, ansi_, u','}};
};

TEST_F(WorksheetTasksTest, EverySheetFollowsTheRules) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const auto tasks = Draw(seed, 15);
        ASSERT_EQ(tasks.size(), 15u);
        std::set<std::pair<int, std::u16string>> seen;
        std::set<int> kinds;
        int trivial = 0;
        for (const auto& task : tasks) {
            // The key packs both kinds into one number: task kind 2 on variable kind 5 gives 205,
            // which is unambiguous while variable kinds stay below 100. Two positions of one
            // variable kind therefore count as the same task.
            EXPECT_TRUE(
                seen.insert({static_cast<int>(task.Kind) * 100 + *CatalogueEntryAt(task.Position).Kind, task.Text})
                    .second)
                << "a task twice, seed " << seed;
            trivial += IsTrivial(task) ? 1 : 0;
            kinds.insert(static_cast<int>(task.Kind));
        }
        EXPECT_LE(trivial, 1) << "seed " << seed;
        EXPECT_EQ(kinds.size(), 6u) << "seed " << seed;
    }
}

TEST_F(WorksheetTasksTest, SeedsGiveTheirOwnSheetsAndTheSameSeedTheSameOne) {
    std::set<std::vector<std::u16string>> sheets;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        std::vector<std::u16string> texts;
        // The position is appended as one character, so equal texts asked at different positions
        // still make different sheets.
        for (const auto& task : Draw(seed, 10))
            texts.push_back(task.Text + u"@" + std::u16string(1, char16_t(task.Position)));
        sheets.insert(texts);
        std::vector<std::u16string> again;
        for (const auto& task : Draw(seed, 10))
            again.push_back(task.Text + u"@" + std::u16string(1, char16_t(task.Position)));
        EXPECT_EQ(texts, again);
    }
    EXPECT_EQ(sheets.size(), 20u);
}

TEST_F(WorksheetTasksTest, PositionsAreKeptToAndTooManyTasksAreRefused) {
    // Position 7 is asked for too, yet no task may come from it and the draw must not fail.
    for (const auto& task : Draw(1, 12, {3, 7, 13}))
        EXPECT_TRUE(task.Position == 3 || task.Position == 13) << task.Position;
    EXPECT_THROW(Draw(1, 30, {0}), teaching::TWorksheetError);
}

}  // namespace
}  // namespace bajty::testing
