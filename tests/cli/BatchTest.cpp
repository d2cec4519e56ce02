// bajty-cli end to end: the real program, its batch answers and its exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/TypeCatalogue.h"
#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

TEST(CliBatch, AnswersEveryRequestWithOneLine) {
    const std::string input =
        "2\t1\n"
        "3\t300\n"
        "7\t-1\n"
        "4\t65536\r\n"
        "6\t$80000000\n"
        "0\ttrue\n"
        "0\ttrue \n"
        "19\t\xC4\x8D"
        "au\n"
        "19\t\t\n"  // the value is a tab: the rest of the line, tabs included
        "6\t2147483648\n"
        "1\tanything\n"
        "-1\t\n"
        "no tab here\n"
        "x\t1\n"
        "2\t\xFF\n"
        "2\t  42";  // a last line without its line break
    const TCliResult run = RunCli({"--batch"}, input);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "01 00 00 00\n"
              "2C\n"
              "FF\n"
              "00 00\n"
              "00 00 00 80 FF FF FF FF\n"
              "01\n"
              "00\n"
              "0D\n"
              "09\n"
              "error: ''2147483648'' is not a valid integer value.\n"
              "none\n"
              "none\n"
              "error: the line has no tab between the position and the text\n"
              "error: 'x' is not a list position\n"
              "error: the line is not valid UTF-8\n"
              "2A 00 00 00\n");
}

struct TLineCase {
    const char* Request;
    const char* Answer;
};

// A report quotes the text; the characters that end lines in common readers must not end the answer.
TEST(CliBatch, AnAnswerNeverEndsALineEarly) {
    const TLineCase cases[] = {
        {"2\tx\ry", "error: ''x\\ry'' is not a valid integer value."},
        {"2\tx\vy\fz", "error: ''x\\vy\\fz'' is not a valid integer value."},
        {"13\t1\xC2\x85"
         "5",
         "error: '1\\u00855' is not a valid floating point value."},
        {"13\t\xE2\x80\xA8 \xE2\x80\xA9", "error: '\\u2028 \\u2029' is not a valid floating point value."},
        {"x\ry\v\t1", "error: 'x\\ry\\v' is not a list position"},
        // CR LF ends the line; a CR before it belongs to the text.
        {"2\t1\r\r", "error: ''1\\r'' is not a valid integer value."},
        // A character that is stored, not quoted, needs no escape.
        {"19\t\r\r", "0D"},
        {"19\t\xE2\x80\xA8", "28"},
        // What merely looks like a line end stays as typed.
        {"13\t\xE2\x80\xA7\xC2\x84", "error: '\xE2\x80\xA7\xC2\x84' is not a valid floating point value."},
    };
    std::string input;
    std::string expected;
    for (const TLineCase& c : cases) {
        input += std::string(c.Request) + "\n";
        expected += std::string(c.Answer) + "\n";
    }
    const TCliResult run = RunCli({"--batch", "--separator", ","}, input);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, expected);
    for (const char* lineEnd : {"\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        EXPECT_EQ(run.Out.find(lineEnd), std::string::npos) << ::testing::PrintToString(lineEnd);
}

TEST(CliBatch, AByteOrderMarkAtTheVeryStartIsSkipped) {
    const TLineCase cases[] = {
        {"\xEF\xBB\xBF"
         "2\t1\n",
         "01 00 00 00\n"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\n", "error: the line has no tab between the position and the text\n"},
        // Only the very start: a second mark, or one on a later line, is text.
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "2\t1",
         "error: '\xEF\xBB\xBF"
         "2' is not a list position\n"},
        {"2\t1\n\xEF\xBB\xBF"
         "2\t1",
         "01 00 00 00\nerror: '\xEF\xBB\xBF"
         "2' is not a list position\n"},
        {"\xEF\xBB", "error: the line is not valid UTF-8\n"},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.Request)));
        EXPECT_EQ(RunCli({"--batch"}, c.Request).Out, c.Answer);
        // Through a pipe that hands the input over a byte at a time, the mark arrives in pieces.
        TCliCall call;
        call.Arguments = {"--batch"};
        call.Input = c.Request;
        call.InputKind = TInput::Pipe;
        call.PieceSize = 1;
        EXPECT_EQ(RunCli(call).Out, c.Answer);
    }
}

// Lines of any length are read whole, in any pieces the input arrives in.
TEST(CliBatch, LongLinesAndLinesSplitAcrossReadsAreAnsweredWhole) {
    const std::string longText(300000, 'a');
    const std::string input = "21\t" + longText + "\n2\t7\n" + std::string(100000, 'x') + "\n19\t\xC4\x8D";
    for (const TInput kind : {TInput::MemoryFile, TInput::Pipe, TInput::NonBlockingPipe}) {
        TCliCall call;
        call.Arguments = {"--batch"};
        call.Input = input;
        call.InputKind = kind;
        call.PieceSize = kind == TInput::MemoryFile ? 0 : 4093;
        const TCliResult run = RunCli(call);
        EXPECT_EQ(run.ExitCode, 0);
        const std::vector<std::string> answers = LinesOf(run.Out);
        ASSERT_EQ(answers.size(), 4u) << run.Err;
        // A reference to a heap string: four address bytes, then the six bytes after them.
        EXPECT_EQ(answers[0].size(), 29u) << answers[0];
        EXPECT_NE(answers[0].substr(0, 11), "00 00 00 00");
        EXPECT_EQ(answers[1], "07 00 00 00");
        EXPECT_EQ(answers[2], "error: the line has no tab between the position and the text");
        EXPECT_EQ(answers[3], "0D");
    }
}

TEST(CliShow, PrintsThePointerLineAndOneLinePerRow) {
    const TCliResult run = RunCli({"2", "1"});
    EXPECT_EQ(run.ExitCode, 0);
    // Pointer line, then four rows at consecutive addresses.
    ASSERT_EQ(run.Out.rfind("Pointer ukazuje na adresu: $", 0), 0u) << run.Out;
    const std::string address = run.Out.substr(28, 8);
    const unsigned long base = std::stoul(address, nullptr, 16);
    std::string expected = "Pointer ukazuje na adresu: $" + address + "\n";
    const char* values[] = {"00000001  $1", "00000000  $0", "00000000  $0", "00000000  $0"};
    for (unsigned i = 0; i < 4; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%08lX ", base + i);
        expected += std::string(line) + values[i] + "\n";
    }
    EXPECT_EQ(run.Out, expected);
}

TEST(CliShow, RefusedValueGoesToStandardErrorWithExitOne) {
    const TCliResult run = RunCli({"5", "abc"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "''abc'' is not a valid integer value.\n");
}

TEST(CliShow, KindlessPositionListsTheCatalogue) {
    const TCliResult run = RunCli({"18", "x"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out.rfind("Pozice 18 jen odděluje skupiny seznamu typů a žádný typ nemá.\nSeznam typů:\n", 0), 0u)
        << run.Out;
    EXPECT_NE(run.Out.find("\n13\tSingle (4 B)\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\n18\t(odděluje skupiny)\n"), std::string::npos);
    const std::string beyond = std::to_string(CataloguePositionCount);
    EXPECT_EQ(RunCli({beyond, "x"})
                  .Out.rfind("Pozice " + beyond + " v seznamu typů není (pozice jsou 0 až " +
                                 std::to_string(CataloguePositionCount - 1) + ").\n",
                             0),
              0u);
}

TEST(CliOptions, BadCommandLinesExitTwo) {
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"2"},
                                                       {"2", "1", "3"},
                                                       {"--bogus", "2", "1"},
                                                       {"--separator", "ab", "2", "1"},
                                                       {"--codepage", "x", "2", "1"},
                                                       {"--batch", "2"},
                                                       {"+2", "1"},
                                                       {"2x", "1"},
                                                       {"99999999999", "1"},
                                                       {"--help", "--bogus"}};
    for (const std::vector<std::string>& arguments : bad) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const TCliResult run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.starts_with("bajty-cli: ")) << run.Err;
    }
    EXPECT_EQ(RunCli({"--help"}).ExitCode, 0);
}

}  // namespace
}  // namespace bajty::testing
