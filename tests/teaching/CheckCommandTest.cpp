// bajty-cli --check as a pupil and a teacher run it: the lines, the diagnosis and the exit status.
#include <gtest/gtest.h>

#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

// The separator and the code page are fixed here, so that "1,5" reads as one and a half and "ž"
// has the byte $9E in every test. The three positional arguments follow the options in the order
// the program expects: position, text, bytes.
TCliResult Check(const std::string& position, const std::string& text, const std::string& bytes) {
    return RunCli({"--separator", ",", "--codepage", "1250", "--check", position, text, bytes});
}

// A pupil's answer and a line the check must print for it.
struct TCheckCase {
    // The index of the type in the program's list, as a string because it goes straight to the
    // command line: "13" is Single, "4" SmallInt, "19" Char.
    const char* Position;
    const char* Text;
    const char* Given;
    // Each test matches this differently: the whole rest of the line after "Nejspíš", the rest
    // after "Tady: ", or a complete line of the summary. New rows must follow the convention of
    // their own table.
    const char* Expected;
};

// The line that starts with the prefix, without it; empty when there is none.
std::string LineAfter(const std::string& out, const std::string& prefix) {
    // rfind with start 0 can match only at the beginning of the line, so a prefix further inside a
    // line does not count. The first matching line wins.
    for (const std::string& line : LinesOf(out))
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return {};
}

// 1,5 is 1.1 in binary times 2^0: sign 0, exponent 0 + 127 = 01111111, fraction 1 followed by
// zeros. That makes $3FC00000, stored lowest byte first as 00 00 C0 3F. The output is compared
// whole, so an added or reordered line fails here, whichever form the answer was typed in.
TEST(CheckCommand, ARightAnswerIsTickedByteByByte) {
    for (const char* form : {"00 00 C0 3F", "$0 $0 $C0 $3F", "0000C03F"}) {
        const TCliResult run = Check("13", "1,5", form);
        EXPECT_EQ(run.ExitCode, 0) << form;
        EXPECT_EQ(run.Out,
                  "Kontrola odpovědi: Single (4 bajty), reálné číslo, IEEE 754 binary32, zadaný text „1,5“\n"
                  "bajt 0  00000000  $0   ✓\n"
                  "bajt 1  00000000  $0   ✓\n"
                  "bajt 2  11000000  $C0  ✓\n"
                  "bajt 3  00111111  $3F  ✓\n"
                  "Odpověď je správná.\n")
            << form;
    }
}

TEST(CheckCommand, AWrongAnswerMarksEachWrongBitAndNamesTheMistake) {
    const TCliResult run = Check("13", "1,5", "3F C0 00 00");
    EXPECT_EQ(run.ExitCode, 1);
    const auto lines = LinesOf(run.Out);
    ASSERT_GE(lines.size(), 11u) << run.Out;
    EXPECT_EQ(lines[1], "bajt 0  00111111  $3F  ✗  správně 00000000  $0");
    // The bits begin at column 8, after "bajt 0  ". Given 00111111 and right 00000000 differ in
    // the low six bits, so the marks start two columns later, at column 10. For $C0 against $0 the
    // top two bits differ and the marks start at column 8.
    EXPECT_EQ(lines[2], "          ^^^^^^");
    EXPECT_EQ(lines[3], "bajt 1  11000000  $C0  ✗  správně 00000000  $0");
    EXPECT_EQ(lines[4], "        ^^");
    EXPECT_EQ(lines[8], "          ^^^^^^");
    EXPECT_NE(run.Out.find("Nejspíš: bajty v opačném pořadí (big-endian)."), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Správně: $0 $0 $C0 $3F"), std::string::npos);
}

// 300 is $12C, and a type of one byte keeps only $2C. The second byte $1 has no right byte to be
// compared with, so all eight of its bits are marked.
TEST(CheckCommand, ABytePastTheWidthIsMarkedExtraAndNamed) {
    const TCliResult run = Check("3", "300", "2C 01");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Out.find("bajt 1  00000001  $1   ✗  navíc, správná odpověď má 1 bajt\n        ^^^^^^^^\n"),
              std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("Nejspíš: hodnota nezkrácená na šířku typu."), std::string::npos);
}

// $BF is 10111111 and $3F is 00111111: only the top bit of the last byte differs, which is the
// sign of a Single. The program then falls back from naming a mistake to naming the fields that
// differ.
TEST(CheckCommand, WithoutAKnownMistakeTheFieldsAreNamed) {
    const TCliResult run = Check("13", "1,5", "00 00 C0 BF");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Out.find("Žádná ze známých chyb tuto odpověď nedává."), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("  znaménkový bit: bit je opačný, v odpovědi 1, správně 0\n"), std::string::npos) << run.Out;
}

// The mistakes pupils make most, each named by the real program (the line after "Nejspíš"); the
// right bytes it prints are then checked in their turn and must be right.
TEST(CheckCommand, CommonMistakesAreNamedAndTheRightBytesAreRight) {
    // Expected keeps the punctuation after "Nejspíš": ": " introduces one mistake, " dvě chyby: "
    // a pair. 1234 is $4D2, stored as D2 04; 34 12 shows the decimal digits taken as hex, and 12
    // 34 adds the reversed order. At position 16, halves go to the even number: 2,5 is stored as 2
    // and 3,5 as 4, so the same answer 3 is a different mistake in each.
    const TCheckCase cases[] = {
        {"4", "1234", "34 12", ": desítkové číslice zapsané jako šestnáctkové."},
        {"4", "1234", "12 34",
         " dvě chyby: desítkové číslice zapsané jako šestnáctkové a bajty v opačném pořadí (big-endian)."},
        {"2", "1000", "00 10 00 00", ": desítkové číslice zapsané jako šestnáctkové."},
        {"4", "-2", "02 00", ": chybí znaménko minus."},
        {"16", "2,5", "03 00 00 00 00 00 00 00",
         ": polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu."},
        {"17", "1,5", "0F 00 00 00 00 00 00 00", ": číslice opsané bez desetinného oddělovače místo násobení 10000."},
        {"17", "1,5", "01 00 00 00 00 00 00 00", ": Currency bez násobení 10000, desetinná místa zahozena."},
        {"6", "-3", "FD FF FF FF 00 00 00 00", ": chybí rozšíření znaménka."},
        {"4", "-3", "FD 00", ": chybí rozšíření znaménka."},
        {"16", "3,5", "03 00 00 00 00 00 00 00", ": polovina zaokrouhlená k nule."},
        {"13", "-0,75", "00 00 40 3F", ": chybí znaménko minus (znaménkový bit 0)."},
        {"19", "ž", "9E 00", ": Char zapsaný v kódové stránce systému."},
        {"19", "ž", "C5 BE", ": Char zapsaný v UTF-8."},
        {"19", "A", "41", ": Char zapsaný jako jeden bajt."},
        {"19", "ž", "9E", " dvě chyby: Char zapsaný v kódové stránce systému a Char zapsaný jako jeden bajt."},
        {"22", "abc", "61 62 63 00", ": řetězec jazyka C místo ShortString."},
        {"21", "čau", "02 00 00 00 06 00 00 00 0D 01 61 00 75 00 00 00", ": délka UnicodeString počítaná v bajtech."},
        {"0", "true", "FF", ": True zapsané jako $FF."},
        {"11", "1,5", "81 00 00 00 00 40", ": Real zapsaný jako Real48."},
        {"16", "1000", "00 00 00 00 00 40 8F 40", ": bajty typu Double."},
        {"20", "", "01 00 00 00 00 00 00 00 00", ": prázdný řetězec zapsaný s hlavičkou místo nulového odkazu."},
    };
    for (const TCheckCase& c : cases) {
        const TCliResult wrong = Check(c.Position, c.Text, c.Given);
        EXPECT_EQ(wrong.ExitCode, 1) << c.Given;
        EXPECT_EQ(LineAfter(wrong.Out, "Nejspíš"), c.Expected) << wrong.Out;
        // The printed bytes have the $ form, which --check accepts as input, so they can be passed
        // back unchanged. Were the line missing, the text would be empty, which is no answer, and
        // the second check would fail too.
        const std::string right = LineAfter(wrong.Out, "Správně: ");
        const TCliResult again = Check(c.Position, c.Text, right);
        EXPECT_EQ(again.ExitCode, 0) << c.Position << " " << c.Text << " " << right << "\n" << again.Out;
        EXPECT_NE(again.Out.find("Odpověď je správná."), std::string::npos) << again.Out;
    }
}

// A mistake with a rule to work out shows it on the pupil's own number or character, after
// "Tady: "; each number here computed by hand from the type's rules.
TEST(CheckCommand, TheMistakeIsWorkedOutOnThePupilsValue) {
    // Two rows traced: 70000 is $11170, and its low two bytes $1170 are 4464. 1,23456 times 10000
    // is 12345,6, rounded to 12346 = $303A, so it is stored as $3A $30 and six zero bytes.
    const TCheckCase cases[] = {
        {"2", "1000", "00 10 00 00",
         "1000 = $3E8, v typu Integer se uloží jako $E8 $3 $0 $0; bajty $0 $10 $0 $0 jsou číslo $1000 = 4096."},
        {"7", "99", "99", "99 = $63, v typu Byte se uloží jako $63; bajt $99 je číslo $99 = 153."},
        {"3", "-12", "EE", "-12 = -$C, v typu ShortInt se uloží jako $F4; bajt $EE je číslo -$12 = -18."},
        {"4", "70000", "70 11 01",
         "70000 = $11170 zabírá 3 bajty, $70 $11 $1; do 2 bajtů typu SmallInt se uloží jen $70 $11, tedy 4464."},
        {"3", "-129", "7F FF",
         "-129 = -$81 zabírá 2 bajty, $7F $FF; do 1 bajtu typu ShortInt se uloží jen $7F, tedy 127."},
        {"9", "$12345", "01 23 45 00", "74565 = $12345, v typu Cardinal se uloží jako $45 $23 $1 $0."},
        {"17", "1,23456", "01 00 00 00 00 00 00 00",
         "1,23456 se uloží jako 12346 = $303A, tedy bajty $3A $30 $0 $0 $0 $0 $0 $0."},
        {"17", "-1,5", "F1 FF FF FF FF FF FF FF",
         "-1,5 se uloží jako -15000 = -$3A98, tedy bajty $68 $C5 $FF $FF $FF $FF $FF $FF."},
        {"19", "€", "80", "€ = $20AC se uloží jako $AC $20, i když v kódové stránce 1250 má € bajt $80."},
        {"19", "é", "C3 A9", "é = $E9 se uloží jako $E9 $0; $C3 $A9 je é v UTF-8."},
        {"13", "0,5", "00 00 80 3F",
         "skutečný exponent je -1, uložený exponent -1 + 127 = 126 (01111110), v odpovědi je 127."},
        {"15", "1,5", "00 00 00 00 00 00 00 C0 00 40",
         "skutečný exponent je 0, uložený exponent 0 + 16383 = 16383 (011111111111111), v odpovědi je 16384."},
        {"6", "-1000", "18 FC 00 00 00 00 00 00",
         "dvojkový doplněk ve 2 bajtech je $18 $FC, v typu Int64 se uloží jako $18 $FC $FF $FF $FF $FF $FF $FF."},
        {"4", "-3", "FD 00", "dvojkový doplněk v 1 bajtu je $FD, v typu SmallInt se uloží jako $FD $FF."},
        {"19", "7", "07 00", "znak 7 = $37 se uloží jako $37 $0, číslo 7 je $7."},
    };
    for (const TCheckCase& c : cases) {
        const std::string out = Check(c.Position, c.Text, c.Given).Out;
        const std::size_t at = out.find("Tady: ");
        // A failed search must end the test: npos + 6 would wrap round to 5 and the comparison
        // would run on unrelated text.
        ASSERT_NE(at, std::string::npos) << out;
        // 6 is the length of "Tady: ". The piece runs from there up to the end of the line, so the
        // whole explanation has to match.
        EXPECT_EQ(out.substr(at + 6, out.find('\n', at) - at - 6), c.Expected) << out;
    }
}

// The count of wrong bytes and the words around it agree: 1, 2 to 4, 5 and more.
TEST(CheckCommand, TheSummaryCountsInCzech) {
    // Bytes are compared place by place. At position 17 the value 1 is stored as 10000 = $2710,
    // that is 10 27 and six zeros; FF five times and then three zeros gives 5 wrong and 3 right.
    // An extra byte counts as wrong: 41 00 00 for "A" has 1 wrong and 2 right.
    const TCheckCase cases[] = {
        {"3", "1", "02", "Odpověď je chybná: špatně je jediný bajt."},
        {"4", "1", "FF FF", "Odpověď je chybná: špatně jsou všechny 2 bajty."},
        {"6", "1", "FF FF FF FF FF FF FF FF", "Odpověď je chybná: špatně je všech 8 bajtů."},
        {"17", "1", "FF FF FF FF FF 00 00 00", "Odpověď je chybná: špatně je 5 bajtů, správně 3 bajty."},
        {"6", "-3", "FD 00 00 00 00 00 00 00", "Odpověď je chybná: špatně je 7 bajtů, správně 1 bajt."},
        {"2", "1", "01 01 01 00", "Odpověď je chybná: špatně jsou 2 bajty, správně 2 bajty."},
        {"19", "A", "41 00 00",
         "Odpověď je chybná: má 3 bajty, správná odpověď má 2 bajty; špatně je 1 bajt, správně 2 bajty."},
    };
    for (const TCheckCase& c : cases) {
        const TCliResult run = Check(c.Position, c.Text, c.Given);
        // The newline on both sides makes the sentence a complete line, so a longer summary that
        // merely contains it does not pass.
        EXPECT_NE(run.Out.find(std::string("\n") + c.Expected + "\n"), std::string::npos) << run.Out;
    }
}

TEST(CheckCommand, TheExplanationsFollowTheGlossary) {
    // The last two bytes form $07F8: sign 0, exponent bits 00001111111 = 127, fraction 1 followed
    // by zeros. The fields are laid out for eight bytes, where the bias is 1023, but the exponent
    // was built with the 127 of Single.
    const TCliResult bias = Check("11", "1,5", "00 00 00 00 00 00 F8 07");
    EXPECT_NE(bias.Out.find("  Ke skutečnému exponentu je přičten posun (bias) 127, který patří typu Single."),
              std::string::npos)
        << bias.Out;
    const TCliResult width = Check("3", "300", "2C 01");
    EXPECT_NE(width.Out.find("uloží se nejnižší bajty, ostatní se zahodí"), std::string::npos) << width.Out;
}

// A diagnosis that names no mistake still says where the answer differs, also where only
// bytes are missing or extra.
TEST(CheckCommand, MissingAndExtraBytesAreNamedWithoutAMistake) {
    // The first two bytes are right in both answers for "A", so only the surplus is listed: one
    // byte takes the singular "je", a range the plural "jsou". "nedává." ends the sentence that no
    // known mistake fits, and the list must follow it directly.
    EXPECT_NE(Check("19", "A", "41 00 00").Out.find("nedává. Liší se:\n  bajt 2 je navíc\n"), std::string::npos);
    EXPECT_NE(Check("19", "A", "41 00 00 00").Out.find("nedává. Liší se:\n  bajty 2 až 3 jsou navíc\n"),
              std::string::npos);
    EXPECT_NE(Check("2", "1", "01 00").Out.find("nedává. Liší se:\n  bajty 2 až 3 chybí\n"), std::string::npos);
}

// Status 1 is kept for an answer that was checked and found wrong; 2 means that no check took
// place. A script can tell the two apart, so each refusal here must give 2.
TEST(CheckCommand, BadCommandLinesExitWithTwo) {
    const TCliResult badBytes = Check("13", "1,5", "00 0G");
    EXPECT_EQ(badBytes.ExitCode, 2);
    EXPECT_NE(badBytes.Err.find("BAJTY: „0G“ není bajt"), std::string::npos) << badBytes.Err;
    // The bytes are well formed here, but an Integer cannot store "abc", so there is no right
    // answer to compare with. The reason goes to the error stream, in the words of the type's own
    // refusal.
    const TCliResult refused = Check("2", "abc", "00");
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_NE(refused.Err.find("''abc'' is not a valid integer value."), std::string::npos) << refused.Err;
    // Position 1 has no type in the list. The cases after it lack the bytes, combine --check with
    // --pdf, and give a digit as the separator.
    EXPECT_EQ(Check("1", "x", "00").ExitCode, 2);
    EXPECT_EQ(RunCli({"--check", "13", "1,5"}).ExitCode, 2);
    EXPECT_EQ(RunCli({"--check", "13", "1,5", "00", "--pdf", "x.pdf"}).ExitCode, 2);
    EXPECT_EQ(RunCli({"--check", "--separator", "5", "13", "1,5", "00"}).ExitCode, 2);
}

}  // namespace
}  // namespace bajty::testing
