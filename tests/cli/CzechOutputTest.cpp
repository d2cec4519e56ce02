// Everything bajty-cli and the window say in Czech, for every position and varied values: the
// analysis of --explain, the table of --all, the decoding of --decode and its table, the lines
// below the rows and the list of types, and the row tooltips. No word the glossary forbids, no English outside the quoted reports,
// no name of the code's kinds, bytes as the window writes them, no run of one byte, no chain of
// colons, no nested brackets.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/CalcOutput.h"
#include "cli/DecodeOutput.h"
#include "cli/Display.h"
#include "cli/EncodingsOutput.h"
#include "cli/FormatOutput.h"
#include "cli/RecordOptions.h"
#include "cli/RecordOutput.h"
#include "cli/StepsOutput.h"
#include "commandline/CliOptions.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RowFieldNames.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/Glossary.h"
#include "tests/support/TestHeap.h"

namespace bajty::cli {
namespace {

// English words that have no business in a Czech text; matched as lower-case whole words, so
// that the type names (Byte, Integer) and the quoted inputs do not count.
// ("to", "on" and "text" are Czech words too, "bias" the glossary's gloss of posun.)
const char* const kEnglishWords[] = {
    "the",       "of",         "is",   "are",   "at",       "no",      "not",   "and",     "or",     "in",
    "with",      "for",        "from", "this",  "has",      "have",    "bytes", "string",  "null",   "reference",
    "position",  "positions",  "type", "types", "value",    "values",  "units", "unit",    "error",  "stored",
    "kind",      "kinds",      "bits", "sign",  "fraction", "integer", "exact", "rounded", "length", "none",
    "character", "characters", "code", "page",  "address",  "layout",
};

// The texts each family is shown with: ends of ranges, halves, tiny and huge numbers, texts
// the code page lacks, surrogates.
std::vector<std::u16string> ValuesFor(const TTypeFacts& type) {
    switch (KindFacts(type.Kind).Family) {
    case TKindFamily::TruthValue:
        return {u"true", u"tRUE", u"true ", u"0", u"", u"01", u"  1 "};
    case TKindFamily::WholeNumber:
        return {u"0",           u"-1",         u"127",       u"128",       u"-129",      u"300",
                u"40000",       u"65536",      u"$FFFFFFFF", u"-$10",      u"$80000000", u"2147483647",
                u"-2147483648", u"-$80000001", u"$FFFF",     u"2147483648"};
    case TKindFamily::RealNumber:
        return {u"0,1",
                u"1,5",
                u"-2,5",
                u"-0",
                u"0",
                u"1E-45",
                u"1E-320",
                u"3,4028235E38",
                u"2,9E-39",
                u"60,66566261158383",
                u"1E400",
                u"0,00025",
                u"0,49999999999999999999",
                u"9223372036854775807",
                u"16777217",
                u"1099511627777",
                u"-1E-46",
                u"4463603246510034371375130E95",
                u"1.5"};
    case TKindFamily::Character:
        return {u"A", u"čau", u"\U0001F600", u"\t", u" ", u"\u00A0", u"\uFFFF", u"\u0301", u"\u200B", u""};
    case TKindFamily::Text:
        return {u"Ahoj",
                u"",
                u"čau",
                u"ñÅæ",
                u"Ωλ",
                std::u16string(300, u'ž'),
                std::u16string(254, u'a') + u"\U0001F600",
                u"\U0001F600a",
                u"a\tb\x7F\uFFFE",
                u"e\u0301\u200B\u2028"};
    }
    return {};
}

// Bytes that no text stores, for --decode: infinities, NaNs, the 80-bit format's pseudo forms and
// an unnormal, a value the reader skips, the 6-byte real's zero with stray bits, Int64 beyond 32
// bits, a truth value of 2, a low surrogate, a control character, an address, undefined bytes.
std::vector<std::u16string> BytesFor(const TTypeFacts& type) {
    switch (type.Kind) {
    case vkFloat32:
        return {u"00 00 80 7F", u"00 00 C0 FF", u"01 00 80 7F", u"01 00 00 00"};
    case vkFloat64:
        return {u"00 00 00 00 00 00 F0 FF", u"01 00 00 00 00 00 F8 7F", u"15 76 B5 6E 34 55 4E 40"};
    case vkFloat80:
        return {u"00 00 00 00 00 00 00 40 FF 3F", u"01 00 00 00 00 00 00 80 00 00", u"00 00 00 00 00 00 00 00 FF 7F",
                u"01 00 00 00 00 00 00 00 FF FF", u"00 00 00 00 00 00 00 C0 FF FF", u"65 1E 99 40 A8 A1 26 CA 63 5A"};
    case vkFloat48:
        return {u"00 12 34 56 78 9A", u"FF FF FF FF FF 7F"};
    case vkScaled64:
        return {u"B5 25 FA 9C 6B 9C A0 6E"};
    case vkInt64:
        return {u"00 00 00 80 00 00 00 00"};
    case vkBoolean:
        return {u"02"};
    case vkChar16:
        return {u"00 DC", u"3D D8", u"09 00", u"FF FF", u"D0 FD"};
    case vkAnsiRef:
    case vkWideRef:
        return {u"C8 B4 A3 02", u"00 00 00 00"};
    case vkShortText:
        return {u"02 41 81", u"03 41 42 43 44 45", u"00"};
    default: {
        // All bits set, in the kind's width.
        std::u16string ones = u"FF";
        for (std::uint32_t i = 1; i < KindFacts(type.Kind).StorageSize; ++i) ones += u" FF";
        return {ones};
    }
    }
}

std::vector<std::u16string> LinesOf(const std::string& text) {
    std::vector<std::u16string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(*Utf8ToUtf16(line));
    return lines;
}

class CzechOutputTest : public ::testing::Test {
protected:
    // Every text the program writes for the samples, one line an entry.
    // --record with its analysis and its decoding, and the declarations it refuses.
    static TRecordOptions Record(std::u16string_view declaration, std::u16string_view values = {}, bool explain = false,
                                 bool decode = false) {
        TRecordOptions options;
        options.Declaration = declaration;
        options.Values = values;
        options.Explain = explain;
        options.Decode = decode;
        return options;
    }
    static std::vector<TRecordOptions> RecordRequests() {
        const std::u16string record =
            u"record a: Byte; b: Double; c: array[0..1] of record x: Char; s: AnsiString end end";
        const std::u16string c = u"struct s { char c; long double x; struct { short h[2]; } n; struct s *p; }";
        std::vector<TRecordOptions> requests = {
            Record(record, u"1;0,1;č;Ahoj;x;", true),
            Record(c, u"-1;1E-4940;7;-2;1000", true),
            Record(u"{$A2} packed record e: Extended; r: Real48; q: ShortString end", u"-0;2,5;Ωλ", true),
            Record(c, u"FF" + std::u16string(94, u'0'), false, true),
            Record(u"record e: Extended; b: Byte; end", std::u16string(32, u'0'), false, true),
        };
        for (const std::u16string_view bad :
             {u"record a: Bajt; end", u"record a: Byte b: Word end", u"struct { int a[5000]; }", u"record end",
              u"struct n { struct n m; }", u"{$A3} record a: Byte end", u"record a: array[2..1] of Byte end",
              u"union { int i; }",
              u"record a: record b: record c: record d: record e: record f: record g: record "
              u"h: record i: Byte end end end end end end end end end"})
            requests.push_back(Record(bad));
        return requests;
    }

    std::vector<std::u16string> AllOutput() {
        std::vector<std::string> texts;
        for (std::int32_t position = -1; position <= CataloguePositionCount; ++position) {
            const auto type = TypeAt(position);
            if (!type) {
                texts.push_back(FormatCatalogue(position));
                continue;
            }
            for (std::uint32_t offset = 0; offset < CatalogueEntryAt(position).RowCount; ++offset)
                texts.push_back(Utf16ToUtf8(RowFieldNames(position, offset)));
            for (const std::u16string& text : ValuesFor(*type)) {
                try {
                    const auto view = ShowVariable(position, text, env_);
                    texts.push_back(FormatReferencedString(type->Kind, *view, heap_));
                    texts.push_back(FormatExplanation(position, text, *view, env_));
                    texts.push_back(FormatShortExplanation(position, text, *view, env_));
                    texts.push_back(FormatSteps(position, text, *view, env_));
                    // The same bytes back to the value.
                    const std::uint8_t* stored = heap_.Resolve(view->BlockAddress);
                    const std::size_t size =
                        type->Kind == vkShortText ? std::size_t{1} + stored[0] : KindFacts(type->Kind).StorageSize;
                    texts.push_back(FormatDecoding(position, analysis::HexBytes(stored, size), env_));
                } catch (const Exception& error) {
                    // Refused: the report is the system's own English text; the line under it is ours.
                    texts.push_back(FormatRefusal(position, error, env_.DecimalSeparator));
                }
            }
            for (const std::u16string& bytes : BytesFor(*type)) texts.push_back(FormatDecoding(position, bytes, env_));
        }
        for (const std::u16string_view text : {u"300", u"0,1", u"-1", u"Ωλ", u"abc", u"", u"1E-320"})
            texts.push_back(FormatAllTypes(text, env_));
        for (const std::u16string_view bytes : {u"CD CC CC 3D", u"FF", u"00", u"0D 01", u"00 00 00 00 00 00 F8 7F"})
            texts.push_back(FormatDecodedAllTypes(bytes, env_));
        // What --decode says of bytes it refuses.
        for (const std::u16string_view bytes : {u"", u"G0", u"0000C03", u"01 02 03 04 05 06 07"}) {
            try {
                texts.push_back(FormatDecodedAllTypes(bytes, env_));
            } catch (const EConvertError& error) {
                texts.push_back(Utf16ToUtf8(error.Message()));
            }
        }
        for (const std::u16string_view bytes : {u"00 00 C0", u"05 41"}) {
            try {
                texts.push_back(FormatDecoding(bytes.size() == 8 ? 13 : 22, bytes, env_));
            } catch (const EConvertError& error) {
                texts.push_back(Utf16ToUtf8(error.Message()));
            }
        }
        // --calc of every calculating type, with the results that overflow, wrap or are refused.
        for (const std::int32_t position : {2, 3, 6, 7, 9, 11, 12, 13, 14, 15})
            for (const char16_t op : {u'+', u'-', u'*', u'/'})
                for (const auto& [a, b] : {std::pair{u"127", u"1"}, std::pair{u"-128", u"0"}, std::pair{u"0", u"5"}}) {
                    const TCalcAnswer answer = FormatCalculation(position, a, op, b, env_);
                    texts.push_back(answer.Out);
                    texts.push_back(answer.Err.substr(answer.Err.rfind("bajty-cli: ", 0) == 0 ? 11 : 0));
                }
        // The real types' exponents added and subtracted, the second one negative.
        for (const std::int32_t position : {11, 12, 13, 14, 15})
            for (const char16_t op : {u'*', u'/'})
                texts.push_back(FormatCalculation(position, u"3", op, u"0,1", env_).Out);
        for (const TRecordOptions& record : RecordRequests()) {
            const TRecordAnswer answer = AnswerRecord(record, env_);
            texts.push_back(answer.Out);
            // The refusal without the program's name ahead, as the usage errors are checked.
            texts.push_back(answer.Err.substr(answer.Err.rfind("bajty-cli: ", 0) == 0 ? 11 : 0));
        }
        // The described formats: displays in both byte orders with the analysis, decodings,
        // listings and refusals (the sign-magnitude code's name is an English word of its own).
        for (const auto& [format, text] : std::vector<std::pair<std::u16string_view, std::u16string_view>>{
                 {u"binary16", u"0,1"},
                 {u"binary16", u"70000"},
                 {u"bfloat16", u"-1E-40"},
                 {u"float:2:2", u"1,125"},
                 {u"float:4:3:nodenormals:nospecials", u"0,001"},
                 {u"float:4:3:-2", u"100"},
                 {u"int:12:twos", u"-100"},
                 {u"int:6:ones", u"-0"},
                 {u"int:6:unsigned", u"300"},
                 {u"float:4:3:nospecials", u"1000"},
                 {u"float:1:3", u"1"},
                 {u"int:8:twos", u"2,5"},
                 {u"binary16", u"abc"}}) {
            try {
                texts.push_back(FormatStoredInFormat(format, text, true, TByteOrder::Both, env_));
                texts.push_back(FormatDecodedFormat(format, u"01", TByteOrder::Both, env_));
            } catch (const EConvertError& error) {
                texts.push_back(Utf16ToUtf8(error.Message()));
            }
        }
        // A text stored in UTF-8, character by character, and beside the other encodings.
        const TEncodingEnvironment utf8{heap_, utf8_, u','};
        for (const std::int32_t position : {20, 22})
            for (const std::u16string_view text : {u"Žluťoučký kůň 😀", u"a\u0301 \u00A0ŋ"}) {
                const auto view = ShowVariable(position, text, utf8);
                texts.push_back(FormatExplanation(position, text, *view, utf8));
            }
        texts.push_back(FormatEncodingsSideBySide(u"Žluťoučký kůň 😀 ŋ"));
        for (const std::u16string_view format : {u"float:2:2", u"int:3:ones", u"float:3:4:nospecials"})
            texts.push_back(FormatRangeListing(format, u','));
        std::vector<std::u16string> lines;
        for (const std::string& text : texts)
            for (std::u16string& line : LinesOf(text)) lines.push_back(std::move(line));
        return lines;
    }

    testing::TTestHeap heap_{0x00400000, 1 << 24};
    rtl::TCodePageConversion ansi_{1250};
    rtl::TCodePageConversion utf8_{65001};
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

// The line without what it quotes („…“: typed texts, reports), which is not the program's Czech.
std::u16string Unquoted(std::u16string_view line) {
    std::u16string out;
    int depth = 0;
    for (const char16_t c : line) {
        if (c == u'„') ++depth;
        if (depth == 0) out += c;
        if (c == u'“' && depth > 0) --depth;
    }
    return out;
}

std::vector<std::string> WordsOf(std::u16string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (const char16_t c : line) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80 || (c >= u'0' && c <= u'9')) {
            word += Utf16ToUtf8(std::u16string(1, c));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

void ExpectNoEnglish(const std::vector<std::u16string>& lines) {
    for (const std::u16string& line : lines) {
        for (const std::string& word : WordsOf(Unquoted(line))) {
            for (const char* english : kEnglishWords) EXPECT_NE(word, english) << Utf16ToUtf8(line);
            EXPECT_FALSE(word.size() > 2 && word[0] == 'v' && word[1] == 'k' && word[2] >= 'A' && word[2] <= 'Z')
                << "the code's name of a kind: " << Utf16ToUtf8(line);
        }
    }
}

TEST_F(CzechOutputTest, NoEnglishAndNoKindNames) {
    const std::vector<std::u16string> lines = AllOutput();
    ASSERT_GT(lines.size(), 2000u);
    ExpectNoEnglish(lines);
}

// --help and the refusals of a bad command line; the batch's answers stay a machine format.
TEST_F(CzechOutputTest, HelpAndUsageErrorsAreCzech) {
    const std::vector<std::u16string> help = LinesOf(HelpText(u',', "z regionálního nastavení (cs_CZ.UTF-8)"));
    ASSERT_GT(help.size(), 40u);
    ExpectNoEnglish(help);
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"2"},
        {"--bogus", "2", "1"},
        {"--separator", "ab", "2", "1"},
        {"--separator", "5", "2", "1"},
        {"--codepage", "x", "2", "1"},
        {"--batch", "2"},
        {"x", "1"},
        {"--all"},
        {"--all", "--explain", "1", "2"},
        {"--separator"},
        {"2", "\xFF"},
        {"--decode", "13"},
        {"--decode", "--explain", "13", "00"},
        {"--decode", "--all"},
        {"--decode", "13", "\xFF"},
        {"--steps", "13"},
        {"--steps", "--decode", "13", "00"},
        {"--short", "--all", "1"},
        {"--calc", "3", "1", "+"},
        {"--calc", "3", "1", "%", "1"},
        {"--calc", "x", "1", "+", "1"},
        {"--calc", "3", "1", "+", "1", "2"},
        {"--calc", "--steps", "3", "1"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        try {
            ParseCliOptions(arguments);
            ADD_FAILURE() << "accepted " << arguments.size() << " arguments";
        } catch (const TUsageError& error) {
            ExpectNoEnglish(LinesOf(error.what()));
        }
    }
}

// --record's help and the refusals of its command line.
TEST_F(CzechOutputTest, RecordHelpAndUsageErrorsAreCzech) {
    ExpectNoEnglish(LinesOf(RecordUsage));
    const std::vector<std::vector<std::string>> bad = {
        {"--record"},
        {"--record", "--all", "record a: Byte end"},
        {"--record", "--explain", "--explain", "x"},
        {"--record", "--decode", "x"},
        {"--record", "--decode", "--explain", "x", "00"},
        {"--record", "x", "1", "2"},
        {"--record", "\xFF"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        try {
            ParseRecordOptions(arguments);
            ADD_FAILURE() << "accepted " << arguments.size() << " arguments";
        } catch (const TUsageError& error) {
            ExpectNoEnglish(LinesOf(error.what()));
        }
    }
}

TEST_F(CzechOutputTest, UsesNoneOfTheWordsTheGlossaryForbids) {
    const std::vector<std::u16string> words = testing::NeverUsedWords(BAJTY_GLOSSARY);
    ASSERT_FALSE(words.empty());
    for (const std::u16string& line : AllOutput())
        EXPECT_EQ(testing::ForbiddenWordIn(Unquoted(line), words), u"") << Utf16ToUtf8(line);
}

TEST_F(CzechOutputTest, WritesBytesAsTheWindowDoesAndNoRunOfOneByte) {
    for (const std::u16string& line : AllOutput()) {
        const std::u16string text = Unquoted(line);
        EXPECT_EQ(testing::DollarNotationFault(text), "") << Utf16ToUtf8(line);
        const std::string utf8 = Utf16ToUtf8(text);
        for (std::size_t at = utf8.find("bajty "); at != std::string::npos; at = utf8.find("bajty ", at + 1)) {
            std::istringstream rest(utf8.substr(at + 6));
            std::string first, until, last;
            rest >> first >> until >> last;
            last = last.substr(0, last.find_first_not_of("0123456789"));
            if (until == "až") {
                EXPECT_NE(first, last) << utf8;
            }
        }
    }
}

// A control character, a noncharacter or a character of no width shows as nothing, or breaks the
// terminal's line, and a combining mark without its letter falls on a quote or a blank: every line,
// the quoted texts too, names each as U+0009 or ‹U+0009›. Only the list of types separates its
// columns by a tab, outside any quotes.
TEST_F(CzechOutputTest, NoCharacterWithoutAGlyph) {
    const auto noGlyph = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE || c == 0xAD ||
               (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
               c == 0xFEFF;
    };
    const auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0; };
    for (const std::u16string& line : AllOutput()) {
        const std::u16string unquoted = Unquoted(line);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char16_t c = line[i];
            EXPECT_FALSE(noGlyph(c) && !(c == u'\t' && unquoted.find(c) != std::u16string::npos))
                << "U+" << std::hex << unsigned{c} << " in " << Utf16ToUtf8(line);
            if (c >= 0x300 && c <= 0x36F) {
                EXPECT_TRUE(i > 0 && letter(line[i - 1])) << Utf16ToUtf8(line);
            }
        }
    }
}

// "1 + -4" and "4 - -2" are not written on paper: a negative number after an operator is bracketed.
TEST_F(CzechOutputTest, BracketsANegativeNumberAfterAnOperator) {
    for (const std::u16string& line : AllOutput()) {
        const std::u16string text = Unquoted(line);
        for (const std::u16string_view op : {u" + -", u" - -", u" × -", u" : -"}) {
            const std::size_t at = text.find(op);
            EXPECT_FALSE(at != std::u16string::npos && at + 4 < text.size() && text[at + 4] >= u'0' &&
                         text[at + 4] <= u'9')
                << Utf16ToUtf8(line);
        }
    }
}

// "Převzato: celý text: je to…" and "(… (…))" read badly: one colon a line, brackets never nested.
TEST_F(CzechOutputTest, NoChainOfColonsAndNoNestedBrackets) {
    for (const std::u16string& line : AllOutput()) {
        const std::u16string text = Unquoted(line);
        const std::size_t colon = text.find(u": ");
        EXPECT_TRUE(colon == std::u16string::npos || text.find(u": ", colon + 1) == std::u16string::npos)
            << Utf16ToUtf8(line);
        int depth = 0;
        for (const char16_t c : text) {
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            EXPECT_LE(depth, 1) << Utf16ToUtf8(line);
        }
    }
}

}  // namespace
}  // namespace bajty::cli
