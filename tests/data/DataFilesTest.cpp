// Checks the texts that ship in data/: their encoding and line ends, that the type list
// follows the catalogue, that each text fits where the window shows it, and that the help
// texts keep the terms and the byte notation of docs/czech-terms.md.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypeNames.h"
#include "tests/data/PanelRoom.h"
#include "tests/support/Glossary.h"

namespace bajty {
namespace {

const std::filesystem::path DataFolder = BAJTY_DATA_DIR;
const std::filesystem::path Glossary = BAJTY_GLOSSARY;

constexpr std::array<std::string_view, 7> ShippedFiles = {
    "SeznamPromennych.txt", "UvodPromenne.txt", "PrBoolean.txt", "PrInteger.txt",
    "PrReal.txt",           "PrChar.txt",       "PrStr.txt",
};
constexpr std::array<std::string_view, 6> HelpFiles = {
    "UvodPromenne.txt", "PrBoolean.txt", "PrInteger.txt", "PrReal.txt", "PrChar.txt", "PrStr.txt",
};

using testing::HelpTextLines;
using testing::PanelColumns;

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ReadBytes(std::string_view name) { return ReadFileBytes(DataFolder / name); }

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// An ill-formed sequence fails the test (the window would show nothing for such a file).
std::u16string FromUtf8(std::string_view body) {
    std::u16string text(body.size(), u'\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), static_cast<std::int32_t>(text.size()), &length, body.data(),
                  static_cast<std::int32_t>(body.size()), &status);
    if (U_FAILURE(status)) {
        ADD_FAILURE() << "not well-formed UTF-8: " << u_errorName(status);
        return {};
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The text after the mark.
std::u16string DecodeAfterMark(const std::string& bytes) {
    if (!bytes.starts_with(Utf8Mark)) {
        ADD_FAILURE() << "no UTF-8 byte-order mark";
        return {};
    }
    return FromUtf8(std::string_view(bytes).substr(Utf8Mark.size()));
}

// Lines split at CR LF; a lone CR or LF, which the window would also take as a break,
// fails the test so that every file keeps the one line end.
std::vector<std::u16string> SplitCrLfLines(std::u16string_view text) {
    std::vector<std::u16string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            lines.emplace_back();
            ++i;
        } else if (unit == u'\r' || unit == u'\n') {
            ADD_FAILURE() << "lone " << (unit == u'\r' ? "CR" : "LF") << " in line " << lines.size();
        } else {
            lines.back() += unit;
        }
    }
    return lines;
}

std::vector<std::u16string> ReadLines(std::string_view name) {
    return SplitCrLfLines(DecodeAfterMark(ReadBytes(name)));
}

// Whether the Czech ANSI code page has the character: the Courier of the panel shows
// only these, and so does a copy of the file saved without its mark.
bool InCodePage1250(char16_t unit) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-1250", &status);
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    char byte[4];
    ucnv_fromUChars(converter, byte, sizeof byte, &unit, 1, &status);
    ucnv_close(converter);
    return U_SUCCESS(status);
}

// Lines of the panel after word wrap: a line breaks at the last blank that keeps it
// within the columns; a word wider than the panel takes lines of its own.
int WrappedLineCount(std::u16string_view line, std::size_t columns) {
    int count = 1;
    std::size_t used = 0;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(u' ', start), line.size());
        std::size_t word = end - start;
        if (used > 0 && used + 1 + word > columns) {
            ++count;
            used = 0;
        }
        if (used > 0) {
            used += 1 + word;
        } else {
            for (; word > columns; word -= columns) ++count;
            used = word;
        }
        start = end + 1;
    }
    return count;
}

std::string Utf8(std::u16string_view text) {
    std::string out(text.size() * 3, '\0');
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &length, text.data(),
                static_cast<std::int32_t>(text.size()), &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

TEST(PanelWrap, CountsTheLinesOfWordWrap) {
    EXPECT_EQ(WrappedLineCount(u"", 10), 1);
    EXPECT_EQ(WrappedLineCount(u"0123456789", 10), 1);
    EXPECT_EQ(WrappedLineCount(u"01234 6789 ab", 10), 2);
    EXPECT_EQ(WrappedLineCount(u"abc 0123456789abcdefghij x", 10), 4);
}

TEST(DataFiles, EachIsUtf8WithItsMarkAndCrLfLineEnds) {
    for (const std::string_view name : ShippedFiles) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(name);
        EXPECT_FALSE(bytes.ends_with("\n")) << "a line break after the last line";
        const std::u16string text = DecodeAfterMark(bytes);
        EXPECT_EQ(text.find(u'\0'), std::u16string::npos) << "a NUL ends the text early";
        for (const std::u16string& line : SplitCrLfLines(text)) {
            const auto missing = std::find_if_not(line.begin(), line.end(), InCodePage1250);
            EXPECT_EQ(missing, line.end()) << "not in code page 1250: " << Utf8(line);
        }
    }
}

TEST(TypeList, HasOneItemPerCataloguePositionNamingItsSize) {
    const std::vector<std::u16string> items = ReadLines("SeznamPromennych.txt");
    ASSERT_EQ(items.size(), static_cast<std::size_t>(CataloguePositionCount));
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        const std::u16string& item = items[static_cast<std::size_t>(entry.Position)];
        SCOPED_TRACE("position " + std::to_string(entry.Position) + ": " + Utf8(item));
        if (!entry.Kind) {
            EXPECT_FALSE(item.empty());
            EXPECT_EQ(item.find_first_not_of(u'-'), std::u16string::npos) << "not a separator";
            continue;
        }
        const std::string size = "(" + std::to_string(entry.StorageSize) + " B)";
        EXPECT_NE(Utf8(item).find(size), std::string::npos) << "does not name " << size;
        // The type the analysis and the tooltips name is the one the list shows.
        const std::u16string name(TypeAt(entry.Position)->Name);
        EXPECT_EQ(item.rfind(name + u" (", 0), 0u) << "does not start with the type " << Utf8(name);
    }
}

// The ranges the help text gives are the ones the analysis states.
TEST(HelpTexts, GiveTheRangesOfTheWholeNumberTypes) {
    const std::vector<std::u16string> lines = ReadLines("PrInteger.txt");
    for (const auto& type : TypeNames) {
        if (!type || !type->Range || KindFacts(type->Kind).Family != TKindFamily::WholeNumber) continue;
        SCOPED_TRACE(Utf8(type->Name));
        const std::string range = std::to_string(type->Range->Lowest) + " až " + std::to_string(type->Range->Highest);
        const bool stated = std::any_of(lines.begin(), lines.end(), [&](const std::u16string& line) {
            return testing::FindWhole(line, type->Name) != std::u16string::npos &&
                   Utf8(line).find(range) != std::string::npos;
        });
        EXPECT_TRUE(stated) << "no line names the type with " << range;
    }
}

TEST(HelpTexts, EveryFileTheCatalogueNamesShips) {
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        const std::string name = Utf8(entry.HelpFile);
        EXPECT_NE(std::find(HelpFiles.begin(), HelpFiles.end(), name), HelpFiles.end()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder / name)) << name;
    }
}

// Each line is laid out by hand, tables included, so none may wrap in the panel.
TEST(HelpTexts, EachLeavesRoomInThePanelForPointerLines) {
    for (const std::string_view name : HelpFiles) {
        SCOPED_TRACE(name);
        int panelLines = 0;
        for (const std::u16string& line : ReadLines(name)) {
            EXPECT_LE(line.size(), PanelColumns) << "wraps in the panel: " << Utf8(line);
            panelLines += WrappedLineCount(line, PanelColumns);
        }
        EXPECT_LE(panelLines, HelpTextLines);
        EXPECT_GT(panelLines, 1) << "no text";
    }
}

// Czech typesetting keeps a one-letter preposition or conjunction (v, k, s, z, o, u, a, i) with
// the word after it: the panel does not wrap the lines, so the texts must not end one with it.
std::u16string OneLetterWordAtEnd(std::u16string_view line) {
    const std::size_t blank = line.find_last_of(u' ');
    std::u16string_view last = blank == std::u16string_view::npos ? line : line.substr(blank + 1);
    while (!last.empty() && (last.front() == u'(' || last.front() == u'„')) last.remove_prefix(1);
    const std::u16string_view letters = u"vkszouaiVKSZOUAI";
    if (last.size() == 1 && letters.find(last.front()) != std::u16string_view::npos) return std::u16string(last);
    return {};
}

TEST(HelpTexts, EndNoLineWithAOneLetterWord) {
    EXPECT_EQ(OneLetterWordAtEnd(u"uloží se v"), u"v");
    EXPECT_EQ(OneLetterWordAtEnd(u"tečka (s"), u"s");
    EXPECT_EQ(OneLetterWordAtEnd(u"bity 0 až 7"), u"");
    EXPECT_EQ(OneLetterWordAtEnd(u"hodnota x"), u"");
    for (const std::string_view name : HelpFiles) {
        SCOPED_TRACE(name);
        for (const std::u16string& line : ReadLines(name)) EXPECT_EQ(OneLetterWordAtEnd(line), u"") << Utf8(line);
    }
}

TEST(HelpTexts, UseNoneOfTheWordsTheGlossaryForbids) {
    const std::vector<std::u16string> words = testing::NeverUsedWords(Glossary);
    ASSERT_GE(words.size(), 5u) << "the glossary's table was not found";
    EXPECT_EQ(testing::ForbiddenWordIn(u"Zlomek je p/q.", words), words.front());
    EXPECT_EQ(testing::FindWhole(testing::Folded(u"odlomeky"), u"lomek"), std::u16string::npos)
        << "matched inside a word";
    for (const std::string_view name : ShippedFiles) {
        SCOPED_TRACE(name);
        for (const std::u16string& line : ReadLines(name))
            EXPECT_EQ(testing::ForbiddenWordIn(line, words), u"") << Utf8(line);
    }
}

TEST(HelpTexts, WriteBytesAndNumbersAsTheWindowShowsThem) {
    EXPECT_EQ(testing::DollarNotationFault(u"bajty $C0 $0 a adresa $02A3B4C8"), "");
    EXPECT_EQ(testing::DollarNotationFault(u"bajt $03"), "$03: a leading zero");
    EXPECT_EQ(testing::DollarNotationFault(u"$ff"), "$ff: lower-case digits");
    for (const std::string_view name : ShippedFiles) {
        SCOPED_TRACE(name);
        for (const std::u16string& line : ReadLines(name))
            EXPECT_EQ(testing::DollarNotationFault(line), "") << Utf8(line);
    }
}

}  // namespace
}  // namespace bajty
