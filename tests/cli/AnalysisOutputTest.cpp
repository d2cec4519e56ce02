// bajty-cli's --explain and --all: the command line, the explanation and the table of all types.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/AnalysisOutput.h"
#include "commandline/CliOptions.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/TestHeap.h"

namespace bajty::cli {
namespace {

// Checks the parsing of --explain and --all, then the text of FormatAllTypes and
// FormatExplanation, whose wording is Czech. The table tests format one text for all types, pick a
// row with RowOf and collapse its padding with Squeezed before comparing; only the alignment check
// measures unsqueezed lines, with ColumnOf. The explanation tests must call ShowVariable first,
// since FormatExplanation takes its view along with the same position, text and environment. Apart
// from the parsing test, they share the fixture's heap and comma separator.
TEST(AnalysisOptions, ExplainTakesPositionAndTextAllTakesText) {
    const TCliOptions explain = ParseCliOptions({"--separator", ",", "--explain", "13", "0,1"});
    EXPECT_EQ(explain.Mode, TCliMode::Explain);
    EXPECT_EQ(explain.Position, 13);
    EXPECT_EQ(explain.Text, u"0,1");
    const TCliOptions all = ParseCliOptions({"--all", "0,1"});
    EXPECT_EQ(all.Mode, TCliMode::All);
    EXPECT_EQ(all.Text, u"0,1");
    // Each list must be refused as a usage error: a missing text, one argument too many, two modes
    // at once, or a text that is not UTF-8, where the byte FF can never occur.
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
    // The space after the kind makes the match end at the whole name, so "Real" does not pick the
    // row of "Real48".
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(kind + " ", 0) == 0) return line;
    // A missing row comes back as text that equals no expected row, so the failed comparison names
    // the kind that was not found.
    return "<no row " + kind + ">";
}

// Where a piece of a line starts, counted in characters as the terminal shows them.
std::size_t ColumnOf(const std::string& line, const std::string& piece) {
    // Searching from the end finds the value columns even if the same digits also occur earlier in
    // the line.
    const std::size_t at = line.rfind(piece);
    std::size_t column = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "Uložená hodnota" is 17
    // bytes but 15 columns. Byte offsets would shift the header against rows of plain ASCII.
    for (std::size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

// Reduces each run of spaces to one, so expected rows do not depend on column widths. A single
// trailing space survives, so a row padded at its end would fail the comparison.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// GoogleTest builds a new fixture for each test, so no allocation carries over. The environment is
// declared last because members are initialised in order and it is built from the other two.
class AnalysisOutput : public ::testing::Test {
protected:
    testing::TTestHeap heap_{0x00400000};
    testing::TAsciiConversion ansi_;
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

TEST_F(AnalysisOutput, TableHasOneAlignedRowPerType) {
    const std::string table = FormatAllTypes(u"300", env_);
    // 300 is $012C. One byte keeps only $2C, which is 44, so the value is not exact; two bytes
    // hold $2C $1, lowest first, and keep 300.
    EXPECT_EQ(Squeezed(RowOf(table, "ShortInt")), "ShortInt (1 B) $2C 44 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "Byte")), "Byte (1 B) $2C 44 ne");
    EXPECT_EQ(Squeezed(RowOf(table, "SmallInt")), "SmallInt (2 B) $2C $1 300 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "Int64")), "Int64 (8 B) $2C $1 $0 $0 $0 $0 $0 $0 300 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "Boolean")), "Boolean (1 B) $0 False —");
    EXPECT_EQ(Squeezed(RowOf(table, "Char")), "Char (2 B) $33 $0 3 = $33 (51) ne");
    // A heading and the column names, a row for each type, then what the columns mean; every
    // row's columns start where the header's do.
    std::istringstream lines(table);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Entries of TypeNames without a value get no row, so the expected number of rows is counted
    // from the array.
    const auto types = static_cast<std::size_t>(
        std::count_if(TypeNames.begin(), TypeNames.end(), [](const auto& type) { return type.has_value(); }));
    // An assertion that ends the test, because the checks below index up to all[3 + types].
    ASSERT_EQ(all.size(), 2 + types + 2) << table;
    EXPECT_EQ(
        all[2 + types].rfind("Přesně: ano = uložená hodnota je přesně zadané číslo, vzor bitů nebo text; ne = ", 0),
        0u);
    EXPECT_EQ(all[3 + types].rfind("Bajty: bajty proměnné v pořadí adres", 0), 0u);
    EXPECT_EQ(all[0], "Text „300“ ve všech typech proměnných (desetinný oddělovač „,“, kódová stránka 1250):");
    // all[4] is the third type row, after the heading and the column names; its type stores 300 in
    // one byte, hence 44 and "ne".
    EXPECT_EQ(ColumnOf(all[4], "44"), ColumnOf(all[1], "Uložená hodnota")) << table;
    EXPECT_EQ(ColumnOf(all[4], "ne"), ColumnOf(all[1], "Přesně")) << table;
}

// Signed and unsigned types of one width: the same bytes, the value as each type reads it,
// exact only where the typed number lies in the type's range; a 32-bit pattern is exact in the
// types that keep all its bits.
TEST_F(AnalysisOutput, TableNamesWhatEachTypeMakesOfTheNumber) {
    struct Case {
        std::u16string_view text;
        const char* type;
        const char* row;
    };
    // 40000 is $9C40, which SmallInt reads as 40000 - 65536 = -25536. $FFFFFFFF reaches Int64 as
    // -1, so its upper four bytes are $FF as well, while Byte drops 24 of the 32 bits.
    const Case cases[] = {
        {u"-1", "Byte", "Byte (1 B) $FF 255 ne"},
        {u"-1", "ShortInt", "ShortInt (1 B) $FF -1 ano"},
        {u"40000", "SmallInt", "SmallInt (2 B) $40 $9C -25536 ne"},
        {u"40000", "Word", "Word (2 B) $40 $9C 40000 ano"},
        {u"$FFFFFFFF", "Cardinal", "Cardinal (4 B) $FF $FF $FF $FF 4294967295 ano"},
        {u"$FFFFFFFF", "Integer", "Integer (4 B) $FF $FF $FF $FF -1 ano"},
        {u"$FFFFFFFF", "Int64", "Int64 (8 B) $FF $FF $FF $FF $FF $FF $FF $FF -1 ano"},
        {u"$FFFFFFFF", "Byte", "Byte (1 B) $FF 255 ne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        EXPECT_EQ(Squeezed(RowOf(FormatAllTypes(c.text, env_), c.type)), c.row);
    }
}

TEST_F(AnalysisOutput, ATenthInEveryRealType) {
    const std::string table = FormatAllTypes(u"0,1", env_);
    // 0,1 has no finite binary form. The repeating $CC pattern is rounded up to $CD in the lowest
    // byte, so the stored value lies slightly above a tenth.
    EXPECT_EQ(Squeezed(RowOf(table, "Single")), "Single (4 B) $CD $CC $CC $3D 0,100000001490116119384765625 ne");
    // Real48 puts its exponent first: $7D is 125, and 125 - 129 = -4, giving 1,6 * 2^-4.
    EXPECT_EQ(Squeezed(RowOf(table, "Real48")),
              "Real48 (6 B) $7D $CD $CC $CC $CC $4C 0,1000000000000227373675443232059478759765625 ne");
    const char* const binary64 =
        "$9A $99 $99 $99 $99 $99 $B9 $3F 0,1000000000000000055511151231257827021181583404541015625 ne";
    EXPECT_EQ(Squeezed(RowOf(table, "Real")), std::string("Real (8 B) ") + binary64);
    EXPECT_EQ(Squeezed(RowOf(table, "Double")), std::string("Double (8 B) ") + binary64);
    // The top two bytes make $3FFB, again the exponent -4 (16379 - 16383); the eight below hold
    // the mantissa with its leading 1 stored.
    EXPECT_EQ(Squeezed(RowOf(table, "Extended")),
              "Extended (10 B) $CD $CC $CC $CC $CC $CC $CC $CC $FB $3F "
              "0,1000000000000000000013552527156068805425093160010874271392822265625 ne");
    // Comp holds whole numbers only, so a tenth is rounded to 0.
    EXPECT_EQ(Squeezed(RowOf(table, "Comp")), "Comp (8 B) $0 $0 $0 $0 $0 $0 $0 $0 0 ne");
    // Currency stores ten-thousandths: 0,1 becomes 1000 = $3E8, so it is exact where the binary
    // fractions are not.
    EXPECT_EQ(Squeezed(RowOf(table, "Currency")), "Currency (8 B) $E8 $3 $0 $0 $0 $0 $0 $0 0,1 ano");
    EXPECT_EQ(Squeezed(RowOf(table, "ShortString")), "ShortString (256 B) $3 $30 $2C $31 „0,1“ ano");
    // A value of hundreds of digits is rounded in the table.
    EXPECT_EQ(Squeezed(RowOf(FormatAllTypes(u"1E-320", env_), "Double")),
              "Double (8 B) $E8 $7 $0 $0 $0 $0 $0 $0 ≈ 9,9998886718268301E-321 ne");
    EXPECT_EQ(FormatAllTypes(u"", env_).rfind("Prázdný text ve všech typech proměnných", 0), 0u);
}

TEST_F(AnalysisOutput, ReplacedCharactersAreNotExact) {
    // Needs the real code page 1250, which has no Greek letters: both become "?" ($3F), while
    // UnicodeString keeps them.
    const rtl::TCodePageConversion cp1250(1250);
    const TEncodingEnvironment env{heap_, cp1250, u','};
    const std::string table = FormatAllTypes(u"Ωλ", env);
    EXPECT_EQ(Squeezed(RowOf(table, "ShortString")), "ShortString (256 B) $2 $3F $3F „??“ ne");
    // The address depends on the heap, so only the text before it and the ending of the row are
    // compared.
    EXPECT_NE(Squeezed(RowOf(table, "AnsiString")).find(" „??“ na adrese $"), std::string::npos) << table;
    EXPECT_EQ(Squeezed(RowOf(table, "AnsiString")).substr(Squeezed(RowOf(table, "AnsiString")).size() - 3), " ne");
    EXPECT_EQ(Squeezed(RowOf(table, "UnicodeString")).substr(Squeezed(RowOf(table, "UnicodeString")).size() - 4),
              " ano");
    // The counterpart: "č" exists in 1250 as $E8, so a character outside ASCII is not inexact by
    // itself.
    EXPECT_EQ(Squeezed(RowOf(FormatAllTypes(u"čau", env), "ShortString")),
              "ShortString (256 B) $3 $E8 $61 $75 „čau“ ano");
}

TEST_F(AnalysisOutput, ExplanationOfATenthInSingle) {
    const auto view = ShowVariable(13, u"0,1", env_);
    // The view may be empty, so this must stop the test before it is dereferenced.
    ASSERT_TRUE(view);
    const std::string text = FormatExplanation(13, u"0,1", *view, env_);
    EXPECT_EQ(
        text.rfind("Rozbor: Single, zadaný text „0,1“\n  Typ: Single (4 bajty), reálné číslo, IEEE 754 binary32\n", 0),
        0u)
        << text;
    // The rounded value first, then the exact one.
    EXPECT_NE(
        text.find("\n  Uložená hodnota: ≈ 0,1000000015\n  Uložená hodnota přesně: 0,100000001490116119384765625\n"),
        std::string::npos)
        << text;
    // The error is stored minus entered value, written with its sign even when positive.
    EXPECT_NE(text.find("\n  Chyba přesně: +0,000000001490116119384765625\n"), std::string::npos) << text;
    // Byte 3 is $3D here; the eighth exponent bit is in byte 2.
    EXPECT_NE(text.find("\n    bajt 3: znaménkový bit a horních 7 bitů exponentu\n"), std::string::npos) << text;
}

// One type's refusal must not end the table: the message takes the place of the value, with dashes
// for bytes and exactness. The Integer message doubles its apostrophes and the Single one does
// not, and the rows keep that difference.
TEST_F(AnalysisOutput, RefusedTextShowsTheReportInItsRow) {
    const std::string table = FormatAllTypes(u"abc", env_);
    EXPECT_EQ(Squeezed(RowOf(table, "Integer")), "Integer (4 B) — hlášení „''abc'' is not a valid integer value“ —");
    EXPECT_EQ(Squeezed(RowOf(table, "Single")), "Single (4 B) — hlášení „'abc' is not a valid floating point value“ —");
}

TEST_F(AnalysisOutput, ExplanationFollowsTheDisplayedBlock) {
    const auto view = ShowVariable(7, u"300", env_);
    ASSERT_TRUE(view);
    const std::string text = FormatExplanation(7, u"300", *view, env_);
    EXPECT_EQ(text.rfind("Rozbor: Byte, zadaný text „300“\n  Typ: Byte (1 bajt, 8 bitů), celé číslo bez znaménka\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("\n  Uložená hodnota: 44 = 300 - 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je "
                        "bez znaménka\n"),
              std::string::npos)
        << text;
    // Being unsigned, Byte adds 128 for its top bit: $80 would read as 128, not -128.
    EXPECT_NE(
        text.find("\n  Co obsahují zobrazené bajty:\n    bajt 0: celé číslo (všech 8 bitů); Byte je bez znaménka, "
                  "nejvyšší bit má váhu 128\n"),
        std::string::npos)
        << text;
}

}  // namespace
}  // namespace bajty::cli
