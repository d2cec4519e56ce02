// The decimal separator on bajty-cli's command line: the characters it refuses, the ones it takes,
// and --help naming the separator in force and how to choose another.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

// Each test walks a table of cases, or in the last one a single batch, runs bajty-cli through
// RunCli and compares its exit status and output with exact text. The first two tests hand over
// the separator with --separator: refused ones in three modes, accepted ones in a batch. The later
// two set the locale variables of the call, so the separator comes from the regional settings
// unless the option overrides them. The expected Czech wording is part of the checks, so a
// reworded message has to change here too.
struct TRefused {
    const char* Separator;
    const char* Named;
};

// Each of these would make typed numbers read as other numbers, or as none; the unseen ones
// would make "1", the separator and "5" show as 15, or break the line.
TEST(CliSeparator, CharactersThatBelongToNumbersAreRefused) {
    // Named is only the start of the message, hence the bracket left open. Characters that can be
    // seen are expected in quotes, the others by code point: the bytes C2 85 are one character,
    // U+0085.
    const TRefused refused[] = {
        {"0", "„0“ (číslice"},
        {"5", "„5“ (číslice"},
        {"9", "„9“ (číslice"},
        {"+", "„+“ (znaménko"},
        {"-", "„-“ (znaménko"},
        {"E", "„E“ (písmeno exponentu"},
        {"e", "„e“ (písmeno exponentu"},
        {"$", "„$“ (značka šestnáctkového čísla"},
        {" ", "U+0020 (mezera"},
        {"\t", "U+0009 (tabulátor"},
        {"\x01", "U+0001 (řídicí znak"},
        {"\x1B", "U+001B (řídicí znak"},
        {"\x7F", "U+007F (řídicí znak"},
        {"\xC2\x85", "U+0085 (řídicí znak"},
        {"\xC2\x9F", "U+009F (řídicí znak"},
    };
    // Each is one character of two or three bytes, so the refusal has to judge the decoded code
    // point: E2 80 A8 gives U+2028.
    const TRefused unseen[] = {
        {"\xEF\xBB\xBF", "U+FEFF (neviditelný formátovací znak"},
        {"\xE2\x80\x8B", "U+200B (neviditelný formátovací znak"},
        {"\xC2\xA0", "U+00A0 (znak mezery"},
        {"\xE3\x80\x80", "U+3000 (znak mezery"},
        {"\xE2\x80\xA8", "U+2028 (znak, který zalomí řádek"},
        {"\xE2\x80\xA9", "U+2029 (znak, který zalomí řádek"},
        {"\xCC\x81", "U+0301 (kombinující znak, který se připojí k předchozímu znaku"},
    };
    std::vector<TRefused> all(std::begin(refused), std::end(refused));
    all.insert(all.end(), std::begin(unseen), std::end(unseen));
    for (const TRefused& r : all) {
        SCOPED_TRACE(r.Named);
        // The refusal must come before the mode does anything: even --help, which otherwise prints
        // its text and exits with 0, has to leave standard output empty and exit with 2.
        for (const std::vector<std::string>& rest :
             std::vector<std::vector<std::string>>{{"--explain", "13", "1E-1"}, {"--batch"}, {"--help"}}) {
            std::vector<std::string> arguments = {"--separator", r.Separator};
            arguments.insert(arguments.end(), rest.begin(), rest.end());
            const TCliResult run = RunCli(arguments);
            EXPECT_EQ(run.ExitCode, 2);
            EXPECT_EQ(run.Out, "");
            EXPECT_TRUE(run.Err.starts_with(std::string("bajty-cli: --separator nemůže být ") + r.Named)) << run.Err;
        }
    }
}

// Text is "1", the Separator and "5" written out by hand, so the two fields must be changed
// together.
struct TTaken {
    const char* Separator;
    const char* Text;
};

// Anything else that is one character separates decimals, the Arabic separator among them.
TEST(CliSeparator, OtherCharactersSeparateDecimals) {
    // The literals are split before "5" because a hexadecimal escape takes in every hex digit that
    // follows: "\xAB5" would be a single escape, too large for a char.
    const TTaken taken[] = {
        {",", "1,5"},
        {".", "1.5"},
        {"\xD9\xAB",
         "1\xD9\xAB"
         "5"},
        {";", "1;5"},
        {"'", "1'5"},
        {"x", "1x5"},
        {"\xC3\xA9",
         "1\xC3\xA9"
         "5"},
    };
    for (const TTaken& t : taken) {
        SCOPED_TRACE(t.Text);
        // One answer fits all rows, since each Text must be read as 1.5: as a 4-byte binary real
        // that is $3FC00000, shown lowest byte first as 00 00 C0 3F.
        const TCliResult run = RunCli({"--separator", t.Separator, "--batch"}, std::string("13\t") + t.Text + "\n");
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Out, "00 00 C0 3F\n");
    }
}

// In Environment, nullopt stands for a variable without a value. LC_ALL goes before LC_NUMERIC and
// that before LANG, so the case that relies on LANG has to clear the other two.
struct THelpCase {
    std::vector<std::pair<std::string, std::optional<std::string>>> Environment;
    std::vector<std::string> Arguments;
    const char* InForce;
    const char* Example;
};

TEST(CliSeparator, HelpNamesTheSeparatorInForceAndHowToChooseAnother) {
    // The last case sets a locale with another separator as well, which shows that the option wins
    // and that the help names the option as the source.
    const THelpCase cases[] = {
        {{{"LC_ALL", "cs_CZ.UTF-8"}}, {"--help"}, "„,“ (U+002C), z regionálního nastavení (cs_CZ.UTF-8)", "1,5"},
        {{{"LC_ALL", "ar_EG.UTF-8"}},
         {"--help"},
         "„\xD9\xAB“ (U+066B), z regionálního nastavení (ar_EG.UTF-8)",
         "1\xD9\xAB"
         "5"},
        {{{"LC_ALL", std::nullopt}, {"LC_NUMERIC", std::nullopt}, {"LANG", "en_US.UTF-8"}},
         {"--help"},
         "„.“ (U+002E), z regionálního nastavení (en_US.UTF-8)",
         "1.5"},
        {{{"LC_ALL", "ar_EG.UTF-8"}}, {"--separator", ".", "--help"}, "„.“ (U+002E), z volby --separator", "1.5"},
    };
    for (const THelpCase& c : cases) {
        SCOPED_TRACE(c.InForce);
        TCliCall call;
        call.Arguments = c.Arguments;
        call.Environment = c.Environment;
        const TCliResult run = RunCli(call);
        EXPECT_EQ(run.ExitCode, 0);
        // The full stop and line break close the searched text, so nothing may follow the named
        // source on that line.
        EXPECT_NE(run.Out.find(std::string("Platný desetinný oddělovač: ") + c.InForce + ".\n"), std::string::npos)
            << run.Out;
        EXPECT_NE(run.Out.find(std::string("například ") + c.Example + "."), std::string::npos);
        // This sample command is expected whichever separator is in force.
        EXPECT_NE(run.Out.find("--separator . 13 1.5"), std::string::npos);
    }
}

// In an Arabic-script locale the locale's separator holds, as the regional settings say; the
// point and the Arabic digits are not numbers there.
TEST(CliSeparator, TheArabicLocalesSeparatorHolds) {
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input =
        "13\t1\xD9\xAB"
        "5\n13\t1.5\n13\t\xD9\xA1\xD9\xAB\xD9\xA5\n";
    call.Environment = {{"LC_ALL", "ar_EG.UTF-8"}};
    const TCliResult run = RunCli(call);
    // Every input line gets its answer in order, errors included, and an error does not end the
    // batch. The third line has the right separator and fails for its digits alone.
    EXPECT_EQ(run.Out,
              "00 00 C0 3F\n"
              "error: '1.5' is not a valid floating point value.\n"
              "error: '\xD9\xA1\xD9\xAB\xD9\xA5' is not a valid floating point value.\n");
}

}  // namespace
}  // namespace bajty::testing
