// Checks the texts that ship in data/: their encoding and line ends, that the type list
// follows the catalogue, and that each text fits where the window shows it.
#include <gtest/gtest.h>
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

#include "core/TypeCatalogue.h"

namespace bajty {
namespace {

const std::filesystem::path DataFolder = BAJTY_DATA_DIR;

constexpr std::array<std::string_view, 7> ShippedFiles = {
    "SeznamPromennych.txt", "UvodPromenne.txt", "PrBoolean.txt", "PrInteger.txt",
    "PrReal.txt",           "PrChar.txt",       "PrStr.txt",
};
constexpr std::array<std::string_view, 6> HelpFiles = {
    "UvodPromenne.txt", "PrBoolean.txt", "PrInteger.txt", "PrReal.txt", "PrChar.txt", "PrStr.txt",
};

// The text panel is 777 x 337 px in an 8-pt Courier whose cell is 7 to 8 px wide and 13 to
// 14 px high: 95 columns fit with either cell, and 23 to 25 lines. Sixteen lines of help
// leave room below for the pointer lines of several displays (the panel cannot scroll).
constexpr std::size_t PanelColumns = 95;
constexpr int HelpTextLines = 16;
// The type list is 201 px wide; 30 characters of its 8-pt sans-serif font fill the text field.
constexpr std::size_t ListItemCharacters = 30;

std::string ReadBytes(std::string_view name) {
    std::ifstream file(DataFolder / name, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot open " << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The text after the mark; an ill-formed sequence fails the test (the window would show
// nothing for such a file).
std::u16string DecodeAfterMark(const std::string& bytes) {
    if (!bytes.starts_with(Utf8Mark)) {
        ADD_FAILURE() << "no UTF-8 byte-order mark";
        return {};
    }
    const std::string_view body = std::string_view(bytes).substr(Utf8Mark.size());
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
        EXPECT_LE(item.size(), ListItemCharacters);
        if (!entry.Kind) {
            EXPECT_FALSE(item.empty());
            EXPECT_EQ(item.find_first_not_of(u'-'), std::u16string::npos) << "not a separator";
            continue;
        }
        const std::string size = "(" + std::to_string(entry.StorageSize) + " B)";
        EXPECT_NE(Utf8(item).find(size), std::string::npos) << "does not name " << size;
    }
}

TEST(HelpTexts, EveryFileTheCatalogueNamesShips) {
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        const std::string name = Utf8(entry.HelpFile);
        EXPECT_NE(std::find(HelpFiles.begin(), HelpFiles.end(), name), HelpFiles.end()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder / name)) << name;
    }
}

TEST(HelpTexts, EachLeavesRoomInThePanelForPointerLines) {
    for (const std::string_view name : HelpFiles) {
        SCOPED_TRACE(name);
        int panelLines = 0;
        for (const std::u16string& line : ReadLines(name)) panelLines += WrappedLineCount(line, PanelColumns);
        EXPECT_LE(panelLines, HelpTextLines);
        EXPECT_GT(panelLines, 1) << "no text";
    }
}

}  // namespace
}  // namespace bajty
