// Worksheets as a teacher makes them with the real bajty-cli: the same seed gives the same
// files, another seed another sheet, and every answer of the key is what the program itself
// stores, asked for through its other commands.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "core/ByteText.h"
#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/teaching/Worksheet.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/cli/CliProcess.h"
#include "tests/teaching/RenderedImage.h"

namespace bajty::testing {
namespace {

// Runs the command-line program to write a sheet and its key, then reads the files back and tests
// them. Make produces the pair, KeyTasks cuts an HTML key into questions and answers, and
// CheckAnswer recognises a question by its Czech wording and works the answer out again through
// --batch, --check or --all. The phrases searched for must therefore match the program's output to
// the letter. The last tests cover option combinations that have to end with exit code 2.
struct TFiles {
    std::string Sheet;
    std::string Key;
};

// The file names come from the seed and the number of extra arguments: seed 7 alone gives
// "sheet-7-0", with {"--tasks", "10"} it gives "sheet-7-2". Two calls with the same format, seed
// and argument count name the same files, so the later run replaces the earlier. A failed run is
// recorded but does not stop the caller, which still gets the names.
TFiles Make(const std::string& format, std::uint64_t seed, std::vector<std::string> more = {}) {
    const std::string stem = TemporaryPath("sheet-" + std::to_string(seed) + "-" + std::to_string(more.size()));
    const TFiles files{stem + "." + format, stem + "-key." + format};
    std::vector<std::string> arguments = {"--separator", ",",         "--worksheet", "--seed", std::to_string(seed),
                                          "--" + format, files.Sheet, "--key",       files.Key};
    arguments.insert(arguments.end(), more.begin(), more.end());
    const TCliResult run = RunCli(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return files;
}

TEST(Worksheet, OneSeedGivesTheSameFilesAnotherSeedAnotherSheet) {
    for (const std::string format : {"pdf", "html"}) {
        const TFiles first = Make(format, 7);
        // Asking for 10 tasks outright must change nothing, which also pins the default count. The
        // two extra arguments give this run names of its own, so the comparison is not of a file
        // with itself.
        const TFiles again = Make(format, 7, {"--tasks", "10"});
        const TFiles other = Make(format, 8);
        EXPECT_FALSE(ReadWholeFile(first.Sheet).empty());
        EXPECT_EQ(ReadWholeFile(first.Sheet), ReadWholeFile(again.Sheet)) << format;
        EXPECT_EQ(ReadWholeFile(first.Key), ReadWholeFile(again.Key)) << format;
        EXPECT_NE(ReadWholeFile(first.Sheet), ReadWholeFile(other.Sheet)) << format;
    }
}

TEST(Worksheet, ThePdfsReadAsASheetAndAKeyWithEmbeddedFonts) {
    const TFiles files = Make("pdf", 3, {"--tasks", "6"});
    const std::string sheet = RunCommand("pdftotext '" + files.Sheet + "' -").Out;
    EXPECT_NE(sheet.find("Pracovní list: bajty v paměti, zadání 3"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Jméno:"), std::string::npos);
    EXPECT_NE(sheet.find("6. "), std::string::npos);
    EXPECT_EQ(sheet.find("Odpověď"), std::string::npos) << "the pupils' sheet gives no answers";
    const std::string key = RunCommand("pdftotext '" + files.Key + "' -").Out;
    EXPECT_NE(key.find("Klíč k pracovnímu listu, zadání 3"), std::string::npos);
    EXPECT_NE(key.find("Ukazatel"), std::string::npos) << "the key has the diagrams";
    std::size_t answers = 0;
    for (std::size_t at = key.find("Odpověď:"); at != std::string::npos; at = key.find("Odpověď:", at + 1)) ++answers;
    EXPECT_EQ(answers, 6u);
    for (const std::string& file : {files.Sheet, files.Key}) {
        // pdffonts prints two heading lines and then one line for each font, so more than two
        // lines means that a font was listed. The three "yes" are its columns for embedded, subset
        // and with a Unicode map; the last is what lets text be extracted reliably.
        const auto lines = LinesOf(RunCommand("pdffonts '" + file + "'").Out);
        ASSERT_GT(lines.size(), 2u);
        for (std::size_t i = 2; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(" yes yes yes "), std::string::npos) << lines[i];
    }
    EXPECT_GT(RenderPdf(files.Key, 1).Width, 0);
}

std::string Unescaped(std::string text) {
    // "&amp;" has to come last. A literal "&lt;" is written "&amp;lt;" in the file and must end as
    // "&lt;"; decoding the ampersand first would turn it into "<". The search goes on one
    // character after each replacement, so "&amp;amp;" becomes "&amp;" and is not decoded a second
    // time.
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

// One task of the key with its entities decoded; the answer is held without its "Odpověď: " label.
struct TKeyTask {
    std::string Question;
    std::string Answer;
};

// The text between the first `before` (from `from` on) and the `after` that follows it.
std::string Between(const std::string& text, const std::string& before, const std::string& after,
                    std::size_t from = 0) {
    // A missing mark gives an empty string, just as two marks that touch do, so the result alone
    // cannot tell these cases apart. The end mark is searched for only after the whole start mark.
    const std::size_t start = text.find(before, from);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(after, start + before.size());
    if (end == std::string::npos) return {};
    return text.substr(start + before.size(), end - start - before.size());
}

std::vector<TKeyTask> KeyTasks(const std::string& html) {
    std::vector<TKeyTask> tasks;
    const std::string question = "<p class=\"question\">";
    // This one string ends the question and starts the answer, so it ties the two paragraphs
    // together. It includes the line break between them: if the markup there changes, both texts
    // come back empty.
    const std::string answer = "</p>\n<p class=\"answer\">Odpověď: ";
    // Both cuts start from the question just found, so the answer taken is the first one after it.
    // Moving on by one character is enough to reach the next question.
    for (std::size_t at = html.find(question); at != std::string::npos; at = html.find(question, at + 1)) {
        const std::string asked = Between(html, question, answer, at);
        const std::string answered = Between(html, answer, "</p>", at);
        tasks.push_back({Unescaped(asked), Unescaped(answered)});
    }
    return tasks;
}

// The bytes --batch shows for a position and a text, in the window's notation.
std::string BatchBytes(const std::string& position, const std::string& text) {
    // Batch input is one line, the position and the text parted by a tab, and only the first line
    // of the output is used.
    const TCliResult run = RunCli({"--separator", ",", "--batch"}, position + "\t" + text + "\n");
    std::string hex = run.Out.substr(0, run.Out.find('\n'));
    // An error line is returned as it stands. It can't equal a list of bytes, so a comparison for
    // equality fails with the message visible, and one for difference counts the position as not
    // matching.
    if (hex.rfind("error", 0) == 0) return hex;
    const std::vector<std::uint8_t> bytes = ReadByteText(*Utf8ToUtf16(hex));
    return Utf16ToUtf8(analysis::HexBytes(bytes.data(), bytes.size()));
}

// "Přesně" of the table of all kinds, for the kind named.
std::string ExactInTable(const std::string& kind, const std::string& text) {
    // The space after the kind keeps a name that merely begins with it from matching. The result
    // is the last column, taken from the last space on, so it has to be a single word; a kind
    // without a row gives an empty string.
    for (const std::string& line : LinesOf(RunCli({"--separator", ",", "--all", text}).Out))
        if (line.rfind(kind + " ", 0) == 0) return line.substr(line.find_last_of(' ') + 1);
    return {};
}

void CheckAnswer(const TKeyTask& task) {
    const std::string& q = task.Question;
    const std::string position = Between(q, "pozice ", ")");
    SCOPED_TRACE(q + "\n  answer: " + task.Answer);
    if (q.find("Jaká hodnota je v ní uložena?") != std::string::npos) {
        // bytes -> value: the text answered stores exactly the bytes asked about
        const std::string bytes = q.find("obsahuje bajty ") != std::string::npos
                                      ? Between(q, "obsahuje bajty ", " (v pořadí adres)")
                                      : Between(q, "obsahuje bajt ", ". Jaká");
        // The key says that any text of these bytes is right, and gives one.
        const std::string anyText = Utf16ToUtf8(teaching::kAnyTextOfTheseBytes);
        ASSERT_GT(task.Answer.size(), anyText.size());
        EXPECT_EQ(task.Answer.substr(task.Answer.size() - anyText.size()), anyText);
        const std::string text =
            task.Answer.substr(0, std::min(task.Answer.find(" (uloženo přesně"), task.Answer.size() - anyText.size()));
        EXPECT_EQ(RunCli({"--separator", ",", "--check", position, text, bytes}).ExitCode, 0);
    } else if (q.find("apište") != std::string::npos) {
        // value -> bytes: the program's own check takes the key's answer as right
        const std::string text =
            q.find("uložíme prázdný text") != std::string::npos ? "" : Between(q, "uložíme text „", "“");
        EXPECT_EQ(RunCli({"--separator", ",", "--check", position, text, task.Answer}).ExitCode, 0);
    } else if (q.find("Do proměnné kterého z typů") != std::string::npos) {
        const std::string bytes = Between(q, "Bajty ", " (v pořadí adres)");
        const std::string value = Between(q, "uložením textu „", "“. Do proměnné");
        const std::string answered = Between(task.Answer, "pozice ", ")");
        EXPECT_EQ(BatchBytes(answered, value), bytes);
        for (const std::string offered : {"6", "11", "16", "17", "2", "13"}) {
            if (offered != answered && q.find("pozice " + offered + ")") != std::string::npos) {
                EXPECT_NE(BatchBytes(offered, value), bytes) << "position " << offered;
            }
        }
    } else if (q.find("přesně?") != std::string::npos) {
        const std::string value = Between(q, "Uloží se číslo ", " do proměnné");
        const std::string kind = Between(q, "typu ", " (");
        EXPECT_EQ(task.Answer.substr(0, task.Answer.find(',')), ExactInTable(kind, value));
    } else if (q.find("se znaménkem a typ bez znaménka") != std::string::npos) {
        const std::string value = Between(q, "uložíme číslo ", ". Kter");
        const std::string bytes = BatchBytes(position, value);
        EXPECT_EQ(task.Answer.substr(0, task.Answer.find(';')), bytes);
        const std::vector<std::uint8_t> read = ReadByteText(*Utf8ToUtf16(bytes));
        const std::uint64_t pattern = LoadLittleEndian(read.data(), read.size());
        const std::int64_t width = std::int64_t{1} << (8 * read.size());
        const auto asUnsigned = static_cast<std::int64_t>(pattern);
        const std::int64_t asSigned = asUnsigned >= width / 2 ? asUnsigned - width : asUnsigned;
        EXPECT_NE(task.Answer.find("se znaménkem " + std::to_string(asSigned) + ", bez znaménka " +
                                   std::to_string(asUnsigned)),
                  std::string::npos);
        EXPECT_NE(asSigned, asUnsigned) << "the question has one answer twice";
    } else if (q.find("Které znaky tato kódová stránka nemá") != std::string::npos) {
        const std::u16string text = *Utf8ToUtf16(Between(q, "Text „", "“ uložíme"));
        const rtl::TCodePageConversion cp1250(1250);
        std::string expected;
        std::set<std::u16string> seen;
        for (const char16_t c : text) {
            const std::u16string character(1, c);
            const std::string bytes = BatchBytes("22", Utf16ToUtf8(character));
            const std::vector<std::uint8_t> read = ReadByteText(*Utf8ToUtf16(bytes));
            const std::u16string back =
                cp1250.ToUnicode(std::string(reinterpret_cast<const char*>(read.data()) + 1, read[0]));
            if (back != character && seen.insert(character).second)
                expected += (expected.empty() ? "" : ", ") + Utf16ToUtf8(character) + " → " + Utf16ToUtf8(back);
        }
        if (expected.empty())
            EXPECT_EQ(task.Answer.rfind("žádné;", 0), 0u);
        else
            EXPECT_EQ(task.Answer, expected);
    } else {
        ADD_FAILURE() << "a task of no known kind";
    }
}

TEST(Worksheet, EveryAnswerOfTheKeyIsWhatTheProgramStores) {
    std::map<std::string, int> kinds;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        const TFiles files = Make("html", seed, {"--tasks", "12"});
        const std::vector<TKeyTask> tasks = KeyTasks(ReadWholeFile(files.Key));
        // Without this stop, a key that could not be cut into tasks would leave the loops below
        // with nothing to check, and the test would pass.
        ASSERT_EQ(tasks.size(), 12u) << ReadWholeFile(files.Key).substr(0, 2000);
        for (const TKeyTask& task : tasks) CheckAnswer(task);
        // The sheet asks the same questions, without the answers.
        const std::string sheet = ReadWholeFile(files.Sheet);
        for (const TKeyTask& task : tasks) {
            std::string escaped = task.Question;
            // The questions were decoded when the key was cut up, so the sheet is decoded too
            // before the search.
            EXPECT_NE(Unescaped(sheet).find(escaped), std::string::npos);
        }
        EXPECT_EQ(sheet.find("Odpověď"), std::string::npos);
    }
}

TEST(Worksheet, PositionsKeepTheTasksToThemAndTooFewTasksAreRefused) {
    const TFiles files = Make("html", 5, {"--tasks", "8", "--positions", "13,3"});
    for (const TKeyTask& task : KeyTasks(ReadWholeFile(files.Key))) {
        const std::string position = Between(task.Question, "pozice ", ")");
        // A "which type" task offers the look-alikes of its size, but asks about a position given.
        if (task.Question.find("Do proměnné kterého z typů") != std::string::npos)
            EXPECT_NE(task.Answer.find("pozice 13)"), std::string::npos) << task.Answer;
        else
            EXPECT_TRUE(position == "13" || position == "3") << task.Question;
    }
    const TCliResult tooMany = RunCli({"--worksheet", "--seed", "1", "--tasks", "60", "--positions", "0", "--html",
                                       TemporaryPath("x.html"), "--key", TemporaryPath("y.html")});
    EXPECT_EQ(tooMany.ExitCode, 2);
    EXPECT_NE(tooMany.Err.find("z těchto pozic lze sestavit jen "), std::string::npos) << tooMany.Err;
    // The cases without a remark are a seed that is no number, zero tasks, position 1, which has
    // no kind, two formats at once, and a seed without --worksheet. Each list has at least three
    // entries, which the failure message relies on.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--worksheet", "--pdf", "a.pdf", "--key", "b.pdf"},  // no seed
          {"--worksheet", "--seed", "1", "--pdf", "a.pdf"},                             // no key
          {"--worksheet", "--seed", "x", "--pdf", "a.pdf", "--key", "b.pdf"},
          {"--worksheet", "--seed", "1", "--tasks", "0", "--pdf", "a.pdf", "--key", "b.pdf"},
          {"--worksheet", "--seed", "1", "--positions", "1", "--pdf", "a.pdf", "--key", "b.pdf"},
          {"--worksheet", "--seed", "1", "--pdf", "a.pdf", "--html", "b.html", "--key", "c.pdf"},
          {"--seed", "1", "--pdf", "a.pdf", "13", "1"}})
        EXPECT_EQ(RunCli(bad).ExitCode, 2) << bad[1] << " " << bad[2];
}

// A key's text as a reader copies it out: from the PDF by pdftotext, from the HTML without its
// tags; a number broken over lines is joined again.
std::string KeyText(const TFiles& files, const std::string& format) {
    std::string text;
    if (format == "pdf") {
        text = RunCommand("pdftotext '" + files.Key + "' -").Out;
    } else {
        bool inTag = false;
        for (const char c : ReadWholeFile(files.Key)) {
            if (c == '<' || c == '>')
                inTag = c == '<';
            else if (!inTag)
                text += c;
        }
        text = Unescaped(text);
    }
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\n' && i > 0 && i + 1 < text.size() &&
              std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
              std::isdigit(static_cast<unsigned char>(text[i + 1]))))
            joined += text[i];
    return joined;
}

// "4,9406564584…E-324 (zkráceno, přesný zápis má 751 platných číslic)": a value the key has
// no room for keeps its exponent and says that it is shortened and how many digits it has.
TEST(WorksheetKey, AShortenedValueKeepsItsExponentAndSaysSo) {
    // The exact value of the Double task ($1 $0 … $0, the smallest denormal) as --explain gives it whole.
    std::string exact;
    for (const std::string& line : LinesOf(RunCli({"--separator", ",", "--explain", "14", "5E-324"}).Out))
        if (line.find("Uložená hodnota přesně: ") != std::string::npos) exact = line.substr(line.find(": ") + 2);
    ASSERT_EQ(exact.substr(exact.size() - 5), "E-324") << exact;
    std::string digits;
    for (const char c : exact.substr(0, exact.size() - 5))
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    const std::size_t significant = digits.find_last_not_of('0') + 1 - digits.find_first_not_of('0');
    EXPECT_EQ(significant, 751u);  // 2^-1074 = 5^1074 / 10^1074, and 5^1074 has 751 digits

    const std::string note = " (zkráceno, přesný zápis má ";
    for (const std::string format : {"pdf", "html"}) {
        SCOPED_TRACE(format);
        // Every value of Double's tasks, 5E-324 among them.
        const std::string text = KeyText(Make(format, 1, {"--positions", "14", "--tasks", "13"}), format);
        std::size_t shortened = 0;
        for (std::size_t at = text.find("…"); at != std::string::npos; at = text.find("…", at + 1)) {
            if (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) continue;
            ++shortened;
            std::size_t after = at + std::string("…").size();
            const std::string context = text.substr(at > 40 ? at - 40 : 0, 140);
            ASSERT_EQ(text.compare(after, 1, "E"), 0) << context;
            after = text.find_first_not_of("-0123456789", after + 1);
            EXPECT_EQ(text.compare(after, note.size(), note), 0) << context;
        }
        EXPECT_GE(shortened, 2u);  // the stored value and the error of the Double task at least
        // The stored value of the Double task: its first digits, its exponent and its count.
        const std::string label = "Uložená hodnota přesně:";
        std::size_t at = std::string::npos;
        for (std::size_t labelAt = text.find(label); labelAt != std::string::npos && at == std::string::npos;
             labelAt = text.find(label, labelAt + 1)) {
            const std::size_t value = text.find_first_not_of(" \n", labelAt + label.size());
            if (text.compare(value, 12, exact, 0, 12) == 0) at = value;
        }
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t end = text.find("…E-324" + note + "751 platných číslic", at);
        ASSERT_NE(end, std::string::npos) << text.substr(at, 800);
        const std::string kept = text.substr(at, end - at);
        EXPECT_GT(kept.size(), 100u) << "the four lines hold more than this";
        EXPECT_EQ(exact.compare(0, kept.size(), kept), 0) << kept;
    }
}

// A long number broken over lines keeps its exponent on one line: "…125E-4" and "8" on the next
// read as another number.
TEST(WorksheetKey, NoLineBreaksInsideAnExponent) {
    std::size_t exponents = 0;
    for (const auto& files : {Make("pdf", 42), Make("pdf", 1, {"--positions", "13,14,12,15", "--tasks", "16"})}) {
        const std::vector<std::string> lines = LinesOf(RunCommand("pdftotext '" + files.Key + "' -").Out);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::size_t e = line.find_last_of('E');
            if (e == std::string::npos || e == 0 || !std::isdigit(static_cast<unsigned char>(line[e - 1])) ||
                line.find_first_not_of("+-0123456789", e + 1) != std::string::npos)
                continue;
            ++exponents;
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(lines[i + 1][0]))) << line << "\n" << lines[i + 1];
        }
    }
    EXPECT_GT(exponents, 10u);
}

// The key's words and figures as pdftotext and pdftoppm find them, page by page.
class WorksheetKeyPages : public ::testing::Test {
protected:
    static constexpr int kFine = 4;  // pixels per point

    template <typename Look>
    void ForEachPage(const TFiles& files, Look look) {
        const int pages = PdfPages(files.Key);
        ASSERT_GT(pages, 0);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            look(page, PdfWords(files.Key, page));
        }
    }

    // Words of one line overlap by more than half the height of the lower one.
    static bool SameLine(const TWordBox& a, const TWordBox& b) {
        return std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) >
               0.5 * std::min(a.Bottom - a.Top, b.Bottom - b.Top);
    }
};

// A caption's label and its value: a blank between them, as between any two words.
TEST_F(WorksheetKeyPages, EveryLabelHasABlankBeforeItsValue) {
    std::size_t labels = 0;
    for (const auto& files : {Make("pdf", 1, {"--positions", "13,14,12,15"}), Make("pdf", 2)})
        ForEachPage(files, [&](int, const std::vector<TWordBox>& words) {
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                const TWordBox& word = words[i];
                if (word.Text.back() != ':' || !SameLine(word, words[i + 1])) continue;
                ++labels;
                EXPECT_GT(words[i + 1].Left - word.Right, 0.15 * (word.Bottom - word.Top))
                    << word.Text << " " << words[i + 1].Text;
            }
        });
    EXPECT_GT(labels, 40u);
}

// The key draws its figures smaller: each digit of a byte still lies in its own cell.
TEST_F(WorksheetKeyPages, EachBitsDigitLiesInItsCell) {
    std::size_t rows = 0;
    for (const auto& files : {Make("pdf", 1, {"--positions", "13,14,12,15"}), Make("pdf", 2)})
        ForEachPage(files, [&](int page, const std::vector<TWordBox>& words) {
            const TImage image = RenderPdf(files.Key, kFine, page);
            ASSERT_GT(image.Width, 0);
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                const TWordBox& bits = words[i];
                // A row of a figure: eight binary digits, then the byte's hexadecimal value.
                if (bits.Text.size() != 8 || bits.Text.find_first_not_of("01") != std::string::npos ||
                    words[i + 1].Text[0] != '$' || !SameLine(bits, words[i + 1]))
                    continue;
                ++rows;
                EXPECT_EQ(BitsOutsideTheirCells(image, kFine, bits.Left, bits.Top, bits.Bottom), "")
                    << bits.Text << " at " << bits.Left << ", " << bits.Top;
            }
        });
    EXPECT_GT(rows, 60u);
}

// A page of the key ends only where what follows would not fit: a task's question, answer,
// figure and a line of its analysis, or the heading and a line that continue a task. The last
// page of a task that continues holds two lines of it at least.
TEST_F(WorksheetKeyPages, APageEndsOnlyWhereTheNextPartWouldNotFit) {
    constexpr double kMargin = 50;
    const auto atMargin = [&](const TWordBox& w) { return std::abs(w.Left - kMargin) < 1; };
    for (const auto& files : {Make("pdf", 42), Make("pdf", 2027), Make("pdf", 7)}) {
        std::vector<std::vector<TWordBox>> pages;
        ForEachPage(files, [&](int, const std::vector<TWordBox>& words) {
            ASSERT_GE(words.size(), 2u);
            const TWordBox& foot = words[words.size() - 2];  // "Klíč … strana N z M"
            ASSERT_EQ(words[words.size() - 4].Text, "strana");
            pages.emplace_back();
            for (const TWordBox& word : words)
                if (!SameLine(word, foot)) pages.back().push_back(word);
        });
        double lowest = 0;  // the lowest line any page holds: how far a page may be filled
        for (const auto& words : pages)
            for (const TWordBox& word : words) lowest = std::max(lowest, word.Bottom);
        for (std::size_t p = 1; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::vector<TWordBox>& next = pages[p];
            double end = 0;
            for (const TWordBox& word : pages[p - 1]) end = std::max(end, word.Bottom);
            // The first part of the page: from its first word to the first line of the analysis,
            // which begins with the type ("Typ:"), or of the lines continued.
            std::size_t from = 0;
            const std::size_t kept = 1;
            if (next[0].Text == "Úloha") {
                EXPECT_EQ(next[2].Text, "(pokračování)");
                from = 3;
                // Its lines run to the next task's number ("7.") at the margin.
                const auto number = [&](const TWordBox& w) {
                    return atMargin(w) && w.Text.size() > 1 && w.Text.back() == '.' &&
                           w.Text.find_first_not_of("0123456789") == w.Text.size() - 1;
                };
                std::size_t lines = 1;
                for (std::size_t i = from + 1; i < next.size() && !number(next[i]); ++i)
                    lines += atMargin(next[i]) && !SameLine(next[i], next[i - 1]) ? 1 : 0;
                EXPECT_GE(lines, 2u) << "one line left alone";
            } else {
                while (from < next.size() && !(next[from].Text == "Typ:" && atMargin(next[from]))) ++from;
            }
            std::vector<double> tops;
            double bottom = next.back().Bottom;
            for (std::size_t i = from; i < next.size(); ++i) {
                if (!atMargin(next[i]) || (!tops.empty() && next[i].Top - tops.back() < 1)) continue;
                tops.push_back(next[i].Top);
                if (tops.size() == kept + 1) {
                    bottom = next[i - 1].Bottom;
                    break;
                }
            }
            constexpr double kRuleAndGap = 20;  // the rule under a task and the room after it
            EXPECT_LT(lowest - end - kRuleAndGap, bottom - next[0].Top) << "room left on the page before";
        }
    }
}

// The files are written one after another: a key named as its sheet, by another spelling or
// through a link, would be the only file left, and the teacher would hand out the answers.
TEST(Worksheet, NoTwoOptionsMayWriteOneFile) {
    const std::string sheet = TemporaryPath("kept.html");
    const std::string link = TemporaryPath("kept-link.html");
    std::ofstream(sheet) << "kept";
    // A link left by an earlier run would make symlink fail, as it does not replace an existing
    // name.
    std::remove(link.c_str());
    ASSERT_EQ(symlink(sheet.c_str(), link.c_str()), 0);
    const std::size_t slash = sheet.rfind('/');
    // Puts "/." before the last slash, so "/tmp/kept.html" becomes "/tmp/./kept.html", the same
    // file under another text.
    const std::string otherSpelling = sheet.substr(0, slash) + "/." + sheet.substr(slash);
    // With no file there yet, the clash has to be found from the path itself and not from an
    // existing file's identity.
    const std::string fresh = TemporaryPath("not-yet.pdf");
    // Relative names of files not yet made, in the folder the test runs in.
    const std::string relative = "bajty-worksheet-" + std::to_string(getpid()) + ".html";
    std::remove(relative.c_str());
    for (const std::vector<std::string>& clash :
         {std::vector<std::string>{"--worksheet", "--seed", "1", "--html", sheet, "--key", sheet},
          {"--worksheet", "--seed", "1", "--html", sheet, "--key", otherSpelling},
          {"--worksheet", "--seed", "1", "--html", sheet, "--key", link},
          {"--worksheet", "--seed", "1", "--pdf", fresh, "--key", fresh},
          {"--worksheet", "--seed", "1", "--html", relative, "--key", "./" + relative},
          {"--svg", relative, "--pdf", "./" + relative, "13", "1"},
          {"--svg", sheet, "--pdf", link, "13", "1"}}) {
        const TCliResult run = RunCli(clash);
        EXPECT_EQ(run.ExitCode, 2) << clash[clash.size() - 1];
        EXPECT_NE(run.Err.find("nesmějí zapisovat do téhož souboru"), std::string::npos) << run.Err;
    }
    // The refusal must come before anything is written: the existing file keeps its text and the
    // two new names are not created.
    EXPECT_EQ(ReadWholeFile(sheet), "kept");
    EXPECT_FALSE(std::ifstream(fresh).good());
    EXPECT_FALSE(std::ifstream(relative).good());
    std::remove(relative.c_str());
}

}  // namespace
}  // namespace bajty::testing
