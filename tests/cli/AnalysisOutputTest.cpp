// bajty-cli's --explain and --all: the command line, the explanation and the table of all kinds.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/AnalysisOutput.h"
#include "cli/CliOptions.h"
#include "core/ShowVariable.h"
#include "tests/support/TestHeap.h"

namespace bajty::cli {
namespace {

TEST(AnalysisOptions, ExplainTakesPositionAndTextAllTakesText) {
    const TCliOptions explain = ParseCliOptions({"--separator", ",", "--explain", "13", "0,1"});
    EXPECT_EQ(explain.Mode, TCliMode::Explain);
    EXPECT_EQ(explain.Position, 13);
    EXPECT_EQ(explain.Text, u"0,1");
    const TCliOptions all = ParseCliOptions({"--all", "0,1"});
    EXPECT_EQ(all.Mode, TCliMode::All);
    EXPECT_EQ(all.Text, u"0,1");
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--all"},
                                                                                     {"--all", "1", "2"},
                                                                                     {"--explain", "13"},
                                                                                     {"--explain", "--batch"},
                                                                                     {"--all", "--explain", "1", "2"},
                                                                                     {"--all", "\xFF"}}) {
        EXPECT_THROW(ParseCliOptions(bad), TUsageError) << bad.front() << " " << bad.size();
    }
}

// The row of one kind in the table, found by its first column.
std::string RowOf(const std::string& table, const std::string& kind) {
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(kind + " ", 0) == 0) return line;
    return "<no row " + kind + ">";
}

// Where a piece of a line starts, counted in characters as the terminal shows them.
std::size_t ColumnOf(const std::string& line, const std::string& piece) {
    const std::size_t at = line.rfind(piece);
    std::size_t column = 0;
    for (std::size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

class AnalysisOutput : public ::testing::Test {
protected:
    testing::TTestHeap heap_{0x00400000};
    testing::TAsciiConversion ansi_;
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

TEST_F(AnalysisOutput, TableHasOneAlignedRowPerKind) {
    const std::string table = FormatAllKinds(u"300", env_);
    EXPECT_EQ(Squeezed(RowOf(table, "vkInt8")), "vkInt8 celé číslo, 8 bitů 2C 44 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "vkInt16")), "vkInt16 celé číslo, 16 bitů 2C 01 300 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "vkInt64")), "vkInt64 celé číslo, 64 bitů 2C 01 00 00 00 00 00 00 300 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "vkBoolean")), "vkBoolean pravdivostní hodnota 00 false —");
    EXPECT_EQ(Squeezed(RowOf(table, "vkChar16")), "vkChar16 znak UTF-16 33 00 U+0033 „3“ ne");
    // Fifteen kinds, a heading and the column names; every row's columns start where the header's do.
    std::istringstream lines(table);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    ASSERT_EQ(all.size(), 17u) << table;
    EXPECT_EQ(ColumnOf(all[3], "44"), ColumnOf(all[1], "Uložená hodnota")) << table;
    EXPECT_EQ(ColumnOf(all[3], "ne"), ColumnOf(all[1], "Přesně")) << table;
}

TEST_F(AnalysisOutput, ATenthInEveryRealKind) {
    const std::string table = FormatAllKinds(u"0,1", env_);
    EXPECT_EQ(Squeezed(RowOf(table, "vkFloat32")),
              "vkFloat32 IEEE 754 binary32 CD CC CC 3D 0,100000001490116119384765625 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "vkFloat48")),
              "vkFloat48 6bajtový real 7D CD CC CC CC 4C 0,1000000000000227373675443232059478759765625 ne");
    EXPECT_EQ(
        Squeezed(RowOf(table, "vkFloat64")),
        "vkFloat64 IEEE 754 binary64 9A 99 99 99 99 99 B9 3F 0,1000000000000000055511151231257827021181583404541015625 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "vkFloat80")),
              "vkFloat80 80bitový rozšířený (x87) CD CC CC CC CC CC CC CC FB 3F "
              "0,1000000000000000000013552527156068805425093160010874271392822265625 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "vkRounded64")),
              "vkRounded64 64bitové celé, zaokrouhleno 00 00 00 00 00 00 00 00 0 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "vkScaled64")),
              "vkScaled64 pevná řádová čárka, ×10000 E8 03 00 00 00 00 00 00 0,1 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "vkShortText")), "vkShortText text s bajtem délky 03 30 2C 31 délka 3 —");
}

TEST_F(AnalysisOutput, ExplanationOfATenthInBinary32) {
    const auto view = ShowVariable(13, u"0,1", env_);
    ASSERT_TRUE(view);
    const std::string text = FormatExplanation(vkFloat32, u"0,1", *view, env_);
    EXPECT_NE(text.find("\n  Uložená hodnota přesně: 0,100000001490116119384765625\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("\n  Chyba (uloženo - zadáno): +0,000000001490116119384765625 (uloženo je víc, než bylo zadáno)\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\n    bajt 3: znaménko a horních 7 bitů exponentu\n"), std::string::npos) << text;
}

TEST_F(AnalysisOutput, RefusedTextShowsTheErrorInItsRow) {
    const std::string table = FormatAllKinds(u"abc", env_);
    EXPECT_EQ(Squeezed(RowOf(table, "vkInt32")),
              "vkInt32 celé číslo, 32 bitů — chyba: ''abc'' is not a valid integer value. —");
}

TEST_F(AnalysisOutput, ExplanationFollowsTheDisplayedBlock) {
    const auto view = ShowVariable(3, u"300", env_);
    ASSERT_TRUE(view);
    const std::string text = FormatExplanation(vkInt8, u"300", *view, env_);
    EXPECT_EQ(text.rfind("Rozbor: vkInt8 (celé číslo, 8 bitů, 1 bajt), text „300“\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n  Uloženo jako číslo se znaménkem: 44\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("\n  Bity zobrazených bajtů:\n    bajt 0: číslo (u typu se znaménkem je nejvyšší bit znaménkový)\n"),
        std::string::npos)
        << text;
}

}  // namespace
}  // namespace bajty::cli
