// bajty-cli --decode as the real program: the rows and the analysis of given bytes, the table of
// all kinds, the batch's answers, refusals, and the way back through --batch.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/OutputLines.h"

namespace {

using bajty::testing::HasLine;
using bajty::testing::LinesOf;
using bajty::testing::RunCli;
using bajty::testing::TCliResult;

// The bytes come lowest address first and make $3FC00000: the sign bit is 0, the exponent field is
// 01111111 = 127 and only the top fraction bit is set, which gives 1,5.
TEST(CliDecode, BytesOfSingleShowTheirRowsValueAndAnalysis) {
    const TCliResult run = RunCli({"--separator", ",", "--decode", "13", "00 00 C0 3F"});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    const std::vector<std::string> lines = LinesOf(run.Out);
    ASSERT_GE(lines.size(), 6u);
    // The rows of a fresh block, as a display of 1,5 shows them.
    ASSERT_EQ(lines[0].rfind("Pointer ukazuje na adresu: $", 0), 0u);
    // The prefix checked above is 28 characters long, so the eight hexadecimal digits of the
    // address start at index 28. The expected rows are built from this address instead of a fixed
    // one.
    const unsigned long base = std::stoul(lines[0].substr(28, 8), nullptr, 16);
    // Each row holds the byte in eight binary digits and then in hexadecimal without a leading
    // zero, so a zero byte is $0.
    const char* rows[] = {"00000000  $0", "00000000  $0", "11000000  $C0", "00111111  $3F"};
    for (unsigned i = 0; i < 4; ++i) {
        char address[16];
        std::snprintf(address, sizeof address, "%08lX ", base + i);
        EXPECT_EQ(lines[1 + i], std::string(address) + rows[i]);
    }
    // The heading repeats the bytes in the dollar notation of the rows, although the command line
    // gave them as plain pairs of digits.
    EXPECT_EQ(lines[6], "Rozbor: Single, zadané bajty $0 $0 $C0 $3F");
    // The order of these lines is left open. The next larger value is one step of 2^-23 away: 1,5
    // + 0,00000011920928955078125.
    for (const char* line :
         {"  Hodnota: 1,5", "  Druh čísla: normalizované číslo", "  Text, který uloží tytéž bajty: 1,5",
          "  Uložená hodnota: 1,5",
          "  Exponent: uložený 127 (01111111), posun (bias) 127, skutečný exponent 127 - 127 = 0",
          "  Nejbližší větší hodnota typu Single přesně: 1,50000011920928955078125", "  Co obsahují zobrazené bajty:"})
        EXPECT_TRUE(HasLine(run.Out, line)) << line << "\n" << run.Out;
    // The kind is said once; nothing speaks of a typed text.
    EXPECT_EQ(run.Out.find("Druh"), run.Out.rfind("Druh"));
    // The search minds upper and lower case, so the "zadané bajty" of the heading does not count
    // as a match.
    EXPECT_EQ(run.Out.find("Zadané"), std::string::npos) << run.Out;
}

// The value line states what the bytes hold: exactly, or rounded after "≈"; the text that stores
// them is offered under its own name, written so that typing it gives those bytes.
TEST(CliDecode, TheValueIsTheStoredOneAndTheTextThatStoresItIsNamedSo) {
    const struct {
        const char* position;
        const char* bytes;
        const char* value;
        const char* text;
    } cases[] = {
        // 0,300000011920928955078125 and 2^64 = 18446744073709551616.
        {"13", "9A 99 99 3E", "≈ 0,3000000119", "0,3"},
        {"14", "00 00 00 00 00 00 F0 43", "≈ 1,8446744073709552E19", "18446744073709552000"},
        {"13", "00 00 C0 3F", "1,5", "1,5"},
        {"16", "FE FF FF FF FF FF FF FF", "-2", "-2"},
        // A blank is named; a character written by its code is not the text of that code, which
        // stores its first letter.
        {"19", "20 00", "mezera = $20", "jedna mezera"},
        {"19", "1F 00", "řídicí znak $1F", "text z jediného znaku U+001F (napsaný text „U+001F“ uloží jen U = $55)"},
    };
    for (const auto& c : cases) {
        const TCliResult run = RunCli({"--separator", ",", "--decode", c.position, c.bytes});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(HasLine(run.Out, std::string("  Hodnota: ") + c.value)) << run.Out;
        EXPECT_TRUE(HasLine(run.Out, std::string("  Text, který uloží tytéž bajty: ") + c.text)) << run.Out;
    }
    // Typed, "U+001F" stores U = $55, not the control character.
    EXPECT_EQ(RunCli({"--batch"}, "19\tU+001F\n").Out, "55\n");
}

TEST(CliDecode, ValuesWithoutATextSaySoAndGiveTheExactValue) {
    // The eight bytes are given as one run of digits without spaces. Read from the lowest address
    // up they are the whole number 7971543326454850997, and the division by 10000 puts its last
    // four digits behind the separator.
    const TCliResult run = RunCli({"--separator", ",", "--decode", "17", "B525FA9C6B9CA06E"});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Text, který uloží tytéž bajty: žádný")) << run.Out;
    EXPECT_NE(run.Out.find("  Proč žádný: žádný text do 40 platných číslic se nepřečte"), std::string::npos) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Hodnota typu Currency: 7971543326454850997 / 10000 = 797154332645485,0997"))
        << run.Out;
    // A reference is an address and nothing more; no line shows a string behind it.
    const TCliResult reference = RunCli({"--decode", "20", "$C8 $B4 $A3 $2"});
    ASSERT_EQ(reference.ExitCode, 0) << reference.Out;
    // The lowest address holds the lowest byte, so the given order is turned round: C8 B4 A3 02
    // becomes $02A3B4C8. The single digit of $2 counts as the whole byte 02.
    EXPECT_TRUE(HasLine(reference.Out, "  Hodnota: odkaz $02A3B4C8")) << reference.Out;
    EXPECT_NE(reference.Out.find("zvenčí se z ní nic přečíst nedá"), std::string::npos) << reference.Out;
    // The rows, the heading, the value, its kind, the text and why none, the type, the reference, what
    // lies there, and what the rows hold: no line shows a string.
    EXPECT_EQ(LinesOf(reference.Out).size(), 1 + 10 + 1 + 1 + 4 + 3 + 1 + 10u) << reference.Out;
}

TEST(CliDecode, TheLengthPrefixedTextReadsItsCharactersInTheCodePage) {
    const TCliResult run = RunCli({"--codepage", "1250", "--decode", "22", "03 E8 61 75 58"});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Hodnota: „čau“")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Text, který uloží tytéž bajty: „čau“")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Znaky (bajty 1 až 3): $E8 $61 $75 = „čau“ v kódové stránce 1250")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out,
                        "  Za textem (bajt 4): $58 je nevyužitý bajt proměnné, k textu nepatří; program ho při "
                        "uložení textu nezapisuje, a tak v něm zůstane, co v paměti bylo předtím"))
        << run.Out;
    // $81 is the control character U+0081 in code page 1250; $D2 is no character of code page 1253.
    const TCliResult control = RunCli({"--codepage", "1250", "--decode", "22", "02 41 81"});
    EXPECT_TRUE(HasLine(control.Out, "  Hodnota: „A‹U+0081›“")) << control.Out;
    const TCliResult undefined = RunCli({"--codepage", "1253", "--decode", "22", "02 41 D2"});
    EXPECT_TRUE(HasLine(undefined.Out, "  Hodnota: „A\xEF\xBF\xBD“")) << undefined.Out;
    EXPECT_TRUE(HasLine(undefined.Out, "  Text, který uloží tytéž bajty: žádný")) << undefined.Out;
    EXPECT_TRUE(HasLine(undefined.Out,
                        "  Proč žádný: kódová stránka 1253 nemá pro některý z bajtů znak, a tak tyto bajty žádný text "
                        "neuloží"))
        << undefined.Out;
    // Code page 932 has ≒ at $87 $90 and at $81 $E0, and 纊 at $ED $40 and $FA $5C; each is written at
    // the second code (Python's cp932 reads them so, and writes ≒ the same way).
    const struct {
        const char* Bytes;
        const char* Why;
    } twice[] = {
        {"02 87 90", "text „≒“ se v kódové stránce 932 uloží jako $81 $E0"},
        {"02 ED 40", "text „纊“ se v kódové stránce 932 uloží jako $FA $5C"},
    };
    for (const auto& [bytes, why] : twice) {
        const TCliResult decoded = RunCli({"--codepage", "932", "--decode", "22", bytes});
        EXPECT_TRUE(HasLine(decoded.Out, std::string("  Proč žádný: ") + why +
                                             ", ne jako tyto bajty; některý jeho znak má v této kódové stránce víc "
                                             "zápisů a program píše jen jeden z nich"))
            << decoded.Out;
    }
}

// The DOS Latin 2 page as Windows has it: each control is its own byte, and AA is the not sign.
TEST(CliDecode, TheDosLatin2PageStoresAndReadsItsControlsAsThemselves) {
    // The second argument is the standard input of the program. The not sign travels there as
    // UTF-8 and has to come out as the single byte AA.
    const TCliResult stored = RunCli({"--codepage", "852", "--batch"}, "22\t\x1A\x1C\x7F¬\n");
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err;
    // The answer has ten bytes: the length 04, the four characters and five zeros after them. The
    // decoding below is given only the first five, since the length already says where the text
    // ends.
    EXPECT_EQ(stored.Out, "04 1A 1C 7F AA 00 00 00 00 00\n");
    const TCliResult run = RunCli({"--codepage", "852", "--decode", "22", "04 1A 1C 7F AA"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(HasLine(run.Out, "  Hodnota: „‹U+001A›‹U+001C›‹U+007F›¬“")) << run.Out;
    EXPECT_TRUE(HasLine(run.Out, "  Text, který uloží tytéž bajty: „‹U+001A›‹U+001C›‹U+007F›¬“")) << run.Out;
}

// Exit code 1 stands for bytes that were refused under a well-formed command line, and 2 for a
// command line that is itself wrong.
TEST(CliDecode, BadBytesAreRefusedWithExitOne) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The message has to name the first thing that fails. In 10 02 03 the length byte asks for 16
    // characters and only two follow, so ShortString drops out as well as the types of fixed
    // width.
    const Case cases[] = {
        {{"--decode", "13", "00 00 C0"}, "bajty-cli: Single má 4 bajty, zadány jsou 3 bajty\n"},
        {{"--decode", "19", "41"}, "bajty-cli: Char má 2 bajty, zadán je 1 bajt\n"},
        {{"--decode", "13", "00 00 C0 3G"},
         "bajty-cli: „3G“ není bajt: bajt je jedna nebo dvě šestnáctkové číslice (0 až 9, A až F), se znakem $ před "
         "nimi nebo bez něj\n"},
        {{"--decode", "13", "0000C03"},
         "bajty-cli: „0000C03“ má lichý počet šestnáctkových číslic: v souvislé řadě číslic má každý bajt dvě\n"},
        {{"--decode", "22", "05 41"}, "bajty-cli: bajt délky udává 5 bajtů znaků, za ním je jen 1 bajt\n"},
        {{"--decode", "--all", ""},
         "bajty-cli: nejsou zadány žádné bajty; bajty se píší v pořadí adres jako 00 00 C0 3F, $0 $0 $C0 $3F nebo "
         "0000C03F\n"},
        {{"--decode", "--all", "10 02 03"},
         "bajty-cli: 3 bajty nejsou bajty žádného typu: typy mají 1, 2, 4, 6, 8 nebo 10 bajtů, ShortString bajt "
         "délky a aspoň tolik bajtů znaků\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const TCliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.ExitCode, 1);
        // A refusal goes to the error stream alone, so a caller that reads the output never takes
        // the message for a result.
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.message);
    }
    // Bytes left out, --decode joined with --explain, one argument too many and an operand after
    // --batch are faults of usage, found without judging any bytes.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--decode", "13"},
                                               {"--decode", "--explain", "13", "00"},
                                               {"--decode", "--all", "00", "00"},
                                               {"--batch", "--decode", "1"}})
        EXPECT_EQ(RunCli(arguments).ExitCode, 2) << arguments.back();
}

TEST(CliDecode, AllReadsTheBytesAsEveryTypeTheyFill) {
    const TCliResult run = RunCli({"--separator", ",", "--decode", "--all", "CD CC CC 3D"});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    const std::vector<std::string> lines = LinesOf(run.Out);
    // A heading, the column names and the types of 4 bytes: Integer, LongInt, Cardinal, Single and
    // the two references.
    ASSERT_EQ(lines.size(), 8u) << run.Out;
    EXPECT_EQ(lines[2].rfind("Integer (4 B) ", 0), 0u) << lines[2];
    EXPECT_NE(lines[4].find("1036831949"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("bez znaménka"), std::string::npos) << lines[4];
    // The value the bytes hold, and the text that stores them as such.
    EXPECT_NE(lines[5].find("≈ 0,1000000015 "), std::string::npos) << lines[5];
    EXPECT_TRUE(lines[5].ends_with(" 0,1")) << lines[5];
    EXPECT_NE(lines[6].find("odkaz $3DCCCCCD"), std::string::npos) << lines[6];
    // One byte: the truth value and both 8-bit whole numbers; no ShortString, whose length would
    // be 255.
    const std::string one = RunCli({"--decode", "--all", "FF"}).Out;
    EXPECT_NE(one.find("ShortInt (1 B)  -1 "), std::string::npos) << one;
    EXPECT_NE(one.find("Byte (1 B)      255 "), std::string::npos) << one;
    EXPECT_NE(one.find("ani False, ani True"), std::string::npos) << one;
    EXPECT_EQ(one.find("ShortString"), std::string::npos) << one;
    EXPECT_NE(RunCli({"--decode", "--all", "00"}).Out.find("ShortString"), std::string::npos);
}

TEST(CliDecode, BatchAnswersOneLineEachAndTheAnswersStoreTheSameBytes) {
    // The requests mix the accepted spellings: spaced pairs, dollar notation and one unbroken run.
    // One line ends in a carriage return and a line feed, and the former must not be taken for
    // part of the bytes. The Currency line is -25000 / 10000 = -2,5, and the last request checks
    // that a negative zero keeps its sign.
    const std::string requests =
        "13\t00 00 C0 3F\n"
        "14\t9A 99 99 99 99 99 B9 3F\n"
        "15\t$CD $CC $CC $CC $CC $CC $CC $CC $FB $3F\n"
        "12\t7DCDCCCCCC4C\n"
        "17\t58 9E FF FF FF FF FF FF\n"
        "16\tFE FF FF FF FF FF FF FF\n"
        "7\tFF\n"
        "9\tFF FF FF FF\n"
        "19\t0D 01\r\n"
        "13\t00 00 00 80\n";
    const TCliResult decoded = RunCli({"--separator", ",", "--batch", "--decode"}, requests);
    ASSERT_EQ(decoded.ExitCode, 0) << decoded.Out;
    EXPECT_EQ(decoded.Out, "1,5\n0,1\n0,1\n0,1\n-2,5\n-2\n255\n$FFFFFFFF\nč\n-0\n");
    // The answers typed back at the same positions store the same bytes.
    std::string again;
    const std::vector<std::string> answers = LinesOf(decoded.Out);
    const std::vector<std::string> asked = LinesOf(requests);
    // Request and answer are paired by index, which relies on one answer line for each request, in
    // the same order. Only the position in front of the tab is taken over, so the bytes and any
    // carriage return are dropped.
    for (std::size_t i = 0; i < asked.size(); ++i)
        again += asked[i].substr(0, asked[i].find('\t')) + "\t" + answers[i] + "\n";
    const TCliResult stored = RunCli({"--separator", ",", "--batch"}, again);
    EXPECT_EQ(stored.Out,
              "00 00 C0 3F\n9A 99 99 99 99 99 B9 3F\nCD CC CC CC CC CC CC CC FB 3F\n7D CD CC CC CC 4C\n"
              "58 9E FF FF FF FF FF FF\nFE FF FF FF FF FF FF FF\nFF\nFF FF FF FF\n0D\n00 00 00 80\n");

    // Bytes without a text get the name of their class. In the 80-bit format the explicit integer
    // bit decides: clear under an ordinary exponent it is an unnormal, set under exponent 0 a
    // pseudo-denormal, and clear under an exponent of all ones a pseudo-infinity or, with a
    // fraction, a pseudo-NaN.
    const TCliResult classes = RunCli({"--batch", "--decode"},
                                      "13\t00 00 80 7F\n13\t00 00 80 FF\n13\t01 00 C0 7F\n14\t01 00 00 00 00 00 F0 7F\n"
                                      "15\t00 00 00 00 00 00 00 40 FF 3F\n15\t01 00 00 00 00 00 00 80 00 00\n"
                                      "15\t00 00 00 00 00 00 00 00 FF 7F\n15\t01 00 00 00 00 00 00 00 FF 7F\n"
                                      "12\t00 01 00 00 00 00\n6\t00 00 00 80 00 00 00 00\n0\t02\n19\t00 DC\n19\t09 00\n"
                                      "20\t00 00 00 00\n21\t01 02 03 04\n18\t00\n13\t00 00 C0\nx\t00\n13 00\n");
    // A reference of four zero bytes is answered with an empty line, which keeps the answers in
    // step with the requests. Errors are answers too: each of the last three requests gets its own
    // line in the output, and a bad line does not stop the batch.
    EXPECT_EQ(classes.Out,
              "+infinity\n-infinity\nquiet NaN\nsignalling NaN\nunnormal\npseudo-denormal\npseudo-infinity\n"
              "pseudo-NaN\nunreachable\nunreachable\nunreachable\nsurrogate half\ncontrol character\n\nreference\n"
              "none\nerror: Single has 4 bytes, 3 bytes are given.\nerror: 'x' is not a list position\n"
              "error: the line has no tab between the position and the bytes\n");
}

}  // namespace
