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

#include "core/TypeCatalogue.h"
#include "tests/data/PanelRoom.h"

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

std::u16string Folded(std::u16string_view text) {
    std::u16string out(text.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = u_strFoldCase(out.data(), static_cast<std::int32_t>(out.size()), text.data(),
                                              static_cast<std::int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

bool IsLetter(char16_t unit) { return u_isalpha(unit) != 0; }

// Where the phrase stands as whole words in the text (both already folded), or npos.
std::size_t FindWhole(std::u16string_view text, std::u16string_view phrase) {
    for (std::size_t at = text.find(phrase); at != std::u16string_view::npos; at = text.find(phrase, at + 1)) {
        const std::size_t end = at + phrase.size();
        if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end]))) return at;
    }
    return std::u16string_view::npos;
}

// The first column of the glossary's table of words never used: "| `zlomek` | mantisa |".
std::vector<std::u16string> NeverUsedWords() {
    const std::u16string doc = FromUtf8(ReadFileBytes(Glossary));
    const std::size_t section = doc.find(u"\n## Never in the texts");
    EXPECT_NE(section, std::u16string::npos) << "no such section in " << Glossary;
    std::vector<std::u16string> words;
    if (section == std::u16string::npos) return words;
    const std::size_t sectionEnd = doc.find(u"\n## ", section + 1);
    for (std::size_t line = doc.find(u"\n| `", section); line < sectionEnd; line = doc.find(u"\n| `", line + 1)) {
        const std::size_t start = line + 4;
        words.push_back(Folded(std::u16string_view(doc).substr(start, doc.find(u'`', start) - start)));
    }
    return words;
}

TEST(HelpTexts, UseNoneOfTheWordsTheGlossaryForbids) {
    const std::vector<std::u16string> words = NeverUsedWords();
    ASSERT_GE(words.size(), 5u) << "the glossary's table was not found";
    EXPECT_NE(FindWhole(Folded(u"Zlomek je p/q."), words.front()), std::u16string::npos);
    EXPECT_EQ(FindWhole(Folded(u"odlomeky"), u"lomek"), std::u16string::npos) << "matched inside a word";
    for (const std::string_view name : ShippedFiles) {
        SCOPED_TRACE(name);
        for (const std::u16string& line : ReadLines(name)) {
            const std::u16string folded = Folded(line);
            for (const std::u16string& word : words)
                EXPECT_EQ(FindWhole(folded, word), std::u16string::npos) << Utf8(word) << " in: " << Utf8(line);
        }
    }
}

bool IsHexDigit(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F') || (unit >= u'a' && unit <= u'f');
}

// What is wrong with a "$" number as the window would write it, or nothing: upper-case
// digits; no leading zero, except in an address, which always has eight digits.
std::string DollarNumberFault(std::u16string_view digits) {
    if (std::any_of(digits.begin(), digits.end(), [](char16_t d) { return d >= u'a' && d <= u'f'; }))
        return "lower-case digits";
    if (digits.size() > 1 && digits[0] == u'0' && digits.size() != 8) return "a leading zero";
    return {};
}

TEST(HelpTexts, WriteBytesAndNumbersAsTheWindowShowsThem) {
    EXPECT_EQ(DollarNumberFault(u"C0"), "");
    EXPECT_EQ(DollarNumberFault(u"0"), "");
    EXPECT_EQ(DollarNumberFault(u"02A3B4C8"), "");
    EXPECT_EQ(DollarNumberFault(u"03"), "a leading zero");
    EXPECT_EQ(DollarNumberFault(u"ff"), "lower-case digits");
    for (const std::string_view name : ShippedFiles) {
        SCOPED_TRACE(name);
        for (const std::u16string& line : ReadLines(name)) {
            for (std::size_t at = line.find(u'$'); at != std::u16string::npos; at = line.find(u'$', at + 1)) {
                std::size_t end = at + 1;
                while (end < line.size() && IsHexDigit(line[end])) ++end;
                const std::u16string_view digits = std::u16string_view(line).substr(at + 1, end - at - 1);
                EXPECT_EQ(DollarNumberFault(digits), "") << "$" << Utf8(digits) << " in: " << Utf8(line);
            }
        }
    }
}

}  // namespace
}  // namespace bajty
