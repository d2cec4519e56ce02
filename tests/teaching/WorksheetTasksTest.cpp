// The rules a sheet's tasks are drawn by, over many seeds: as many as asked, no task twice,
// at most one trivial value, the task kinds mixed, only the positions asked for.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Text.h"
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

// Each task teaches something new: no value twice on a sheet (not 123,4567 in Single and again
// in Double), no kind of task twice on one layout (not SmallInt 65536 and SmallInt 70000).
TEST_F(WorksheetTasksTest, EverySheetFollowsTheRules) {
    for (const auto& [count, positions] : std::vector<std::pair<unsigned, std::vector<std::int32_t>>>{
             {15, {}}, {10, {}}, {8, {3, 4, 13, 14}}, {6, {13, 14, 12, 15}}}) {
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(count) + " tasks");
            const auto tasks = Draw(seed, count, positions);
            ASSERT_EQ(tasks.size(), count);
            std::set<std::u16string> values;
            std::set<std::pair<int, int>> pairs;
            std::set<int> kinds;
            int trivial = 0;
            for (const auto& task : tasks) {
                EXPECT_TRUE(values.insert(task.Text).second) << "the value " << Utf16ToUtf8(task.Text) << " twice";
                EXPECT_TRUE(pairs.insert({static_cast<int>(task.Kind), *CatalogueEntryAt(task.Position).Kind}).second)
                    << "a kind of task twice on one layout: " << Utf16ToUtf8(task.Text);
                trivial += IsTrivial(task) ? 1 : 0;
                kinds.insert(static_cast<int>(task.Kind));
            }
            EXPECT_LE(trivial, 1);
            if (positions.empty()) EXPECT_EQ(kinds.size(), 6u);
        }
    }
}

// Texts that store the same bytes ask one question: a sheet of Boolean tasks showed "obsahuje
// bajt $1" twice (for true and 1), one of Comp the bytes of 2 twice (for 1,5 and 2,5). And a Char
// holding half of a surrogate pair is never a value to name.
TEST_F(WorksheetTasksTest, NoTwoTasksOfASheetAskTheSameQuestion) {
    for (const auto& [count, positions] :
         std::vector<std::pair<unsigned, std::vector<std::int32_t>>>{{6, {0}}, {7, {19}}, {6, {16}}, {12, {}}}) {
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(count) + " tasks");
            std::set<std::u16string> questions;
            for (const auto& task : Draw(seed, count, positions)) {
                const std::u16string question = teaching::AnswerTask(task, engine_).Question;
                EXPECT_TRUE(questions.insert(question).second) << Utf16ToUtf8(question);
                if (task.Kind == teaching::TTaskKind::BytesToValue && task.Position == 19)
                    EXPECT_FALSE(task.Text[0] >= 0xD800 && task.Text[0] <= 0xDFFF) << Utf16ToUtf8(question);
            }
        }
    }
}

// "What does the signed type read, and the unsigned one?" has two answers only where the sign
// bit is set: every value of the wrap-around tasks sets it, each in a pattern of its own.
TEST_F(WorksheetTasksTest, EveryWrapAroundValueSetsTheSignBit) {
    for (const auto& [kind, bits] : {std::pair{vkInt8, 8}, {vkInt16, 16}}) {
        std::set<long long> patterns;
        ASSERT_GE(teaching::WrapAroundValues(kind).size(), 4u);
        for (const auto& value : teaching::WrapAroundValues(kind)) {
            const long long number = std::stoll(Utf16ToUtf8(value.Text));
            const long long width = 1LL << bits;
            const long long pattern = ((number % width) + width) % width;
            EXPECT_TRUE(number < -width / 2 || number >= width / 2) << number << " fits the signed type";
            EXPECT_GE(pattern, width / 2) << number << " leaves the sign bit 0";
            EXPECT_TRUE(patterns.insert(pattern).second) << number << " gives the pattern of another value";
        }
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

// The wrap-around question speaks of one byte where the type has one, of bytes in address order otherwise.
TEST_F(WorksheetTasksTest, TheWrapAroundQuestionCountsTheTypesBytes) {
    const auto question = [&](std::int32_t position, std::u16string text) {
        return teaching::AnswerTask({teaching::TTaskKind::WrapAround, position, std::move(text)}, engine_).Question;
    };
    const std::u16string shortInt = question(3, u"300");
    EXPECT_NE(shortInt.find(u"Který bajt se uloží a jaké číslo z něj"), std::u16string::npos) << Utf16ToUtf8(shortInt);
    const std::u16string smallInt = question(4, u"40000");
    EXPECT_NE(smallInt.find(u"Které bajty se uloží (v pořadí adres) a jaké číslo z nich"), std::u16string::npos)
        << Utf16ToUtf8(smallInt);
}

}  // namespace
}  // namespace bajty::testing
