// bajty-cli's words when it stores nothing: a refused text's report, with the Czech line that
// --explain adds under it, and the refusals of a command line that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

// The report stays the system's own line and status 1; --explain adds what it means for the
// type picked, the plain display does not.
TEST(CliRefusal, ExplainSaysInCzechWhatTheReportMeans) {
    // report and meaning are the first and second line of standard error, written here without
    // their line ends; meaning appears only under --explain.
    struct Case {
        const char* position;
        const char* text;
        const char* report;
        const char* meaning;
    };
    // Most values sit just past a limit. 2147483648 is 2^31, one above the largest signed 32-bit
    // integer. 922337203685477,5808 × 10000 is 9223372036854775808, or 2^63, one above what 64
    // bits with a sign can hold. 1E4929 × 10000 is 1E4933, already past the 1,19E4932 of Extended,
    // so the same position 17 gives the overflow report instead. The integer reports double the
    // apostrophes around the text and the others do not; both spellings are part of what is
    // expected.
    const Case cases[] = {
        {"2", "2147483648", "''2147483648'' is not a valid integer value.",
         "Rozbor: hlášení „''2147483648'' is not a valid integer value“ znamená, že text není celé číslo v platném "
         "zápisu (desítkově, nebo šestnáctkově s předponou $, x nebo 0x), nebo leží mimo 32bitový rozsah -2147483648 "
         "až 2147483647, ve kterém program čísla čte (šestnáctkově nejvýše 8 platných číslic)"},
        {"9", "4294967295", "''4294967295'' is not a valid integer value.",
         "Rozbor: hlášení „''4294967295'' is not a valid integer value“ znamená, že text není celé číslo v platném "
         "zápisu (desítkově, nebo šestnáctkově s předponou $, x nebo 0x), nebo leží mimo 32bitový rozsah -2147483648 "
         "až 2147483647, ve kterém program čísla čte (šestnáctkově nejvýše 8 platných číslic); hodnotu typu Cardinal "
         "větší než 2147483647 zadejte šestnáctkově, 4294967295 jako $FFFFFFFF"},
        {"13", "1.5", "'1.5' is not a valid floating point value.",
         "Rozbor: hlášení „'1.5' is not a valid floating point value“ znamená, že text není reálné číslo v platném "
         "zápisu (desetinný oddělovač je „,“, mezera uvnitř čísla ani jiné písmeno než E nebo e nejsou dovoleny), leží "
         "mimo rozsah formátu Extended (nad asi 1,1897E4932) nebo má exponent 5000 a víc či -5000 a méně; nekonečno "
         "ani NaN zadat nelze, vznikají jen výpočtem"},
        {"13", "-1E39", "Floating point overflow.",
         "Rozbor: hlášení „Floating point overflow“ znamená, že číslo je v absolutní hodnotě pro typ Single příliš "
         "velké (přetečení); největší hodnota typu Single je ≈ 3,402823466E38"},
        {"16", "9223372036854775808", "Invalid floating point operation.",
         "Rozbor: hlášení „Invalid floating point operation“ znamená, že celé číslo, které má Comp uložit, se nevejde "
         "do 64 bitů; Comp má rozsah -9223372036854775808 až 9223372036854775807"},
        {"17", "922337203685477,5808", "Invalid floating point operation.",
         "Rozbor: hlášení „Invalid floating point operation“ znamená, že celé číslo, které má Currency uložit "
         "(hodnota × 10000), se nevejde do 64 bitů; Currency má rozsah -922337203685477,5808 až 922337203685477,5807"},
        // Past the 80-bit range the product overflows before a whole number is formed.
        {"17", "1E4929", "Floating point overflow.",
         "Rozbor: hlášení „Floating point overflow“ znamená, že už součin hodnota × 10000 přesáhl rozsah formátu "
         "Extended (asi 1,19E4932) a přetekl dřív, než vzniklo celé číslo; Currency má rozsah -922337203685477,5808 až "
         "922337203685477,5807"},
        {"19", "", "'' is not a valid character.",
         "Rozbor: hlášení „'' is not a valid character“ znamená, že text je prázdný; Char potřebuje aspoň jeden znak"},
    };
    // Every case runs twice, with --explain and without, so that the added line is the only
    // difference allowed between the two.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.text);
        // The separator is given outright so that the locale of the machine cannot change the
        // outcome: with the comma in force 1.5 has to be refused, and 922337203685477,5808 has to
        // be read as a number before it can fail to fit.
        const TCliResult explained = RunCli({"--separator", ",", "--explain", c.position, c.text});
        EXPECT_EQ(explained.ExitCode, 1);
        EXPECT_EQ(explained.Out, "");
        // Comparing the whole list of lines also fails on a third line, a missing one or a changed
        // order.
        EXPECT_EQ(LinesOf(explained.Err), (std::vector<std::string>{c.report, c.meaning}));
        const TCliResult shown = RunCli({"--separator", ",", c.position, c.text});
        EXPECT_EQ(shown.ExitCode, 1);
        // The raw text is compared here, so the report must end in exactly one line feed and
        // nothing may follow it.
        EXPECT_EQ(shown.Err, std::string(c.report) + "\n");
    }
}

// Each refusal names what is wrong, in Czech, and points to --help; status 2.
TEST(CliUsage, EachRefusalSaysWhatIsWrong) {
    // The arguments are a vector because their number is itself under test, from none at all to
    // four.
    struct Case {
        std::vector<std::string> arguments;
        const char* first;
    };
    // The surplus arguments are quoted back one by one, and the verb follows their number: „3“
    // alone takes "navíc je", „milý“ „světe“ take "navíc jsou". For --codepage two refusals are
    // kept apart: abc is not a number, while 9999 is a number without a code page behind it.
    const Case cases[] = {
        {{}, "bajty-cli: chybí POZICE a TEXT"},
        {{"2"}, "bajty-cli: za POZICÍ chybí TEXT"},
        {{"2", "1", "3"},
         "bajty-cli: argumenty jsou právě dva, POZICE a TEXT, ale navíc je „3“ (text s mezerou dejte do uvozovek)"},
        {{"22", "Ahoj", "milý", "světe"},
         "bajty-cli: argumenty jsou právě dva, POZICE a TEXT, ale navíc jsou „milý“ „světe“ (text s mezerou dejte do "
         "uvozovek)"},
        {{"--all"}, "bajty-cli: za --all chybí TEXT"},
        {{"--all", "1", "2"},
         "bajty-cli: za --all patří právě jeden argument, TEXT, ale navíc je „2“ (text s mezerou dejte do uvozovek)"},
        {{"2", "--separator"}, "bajty-cli: za --separator chybí hodnota"},
        {{"--separator", ",,", "2", "1"}, "bajty-cli: --separator musí být právě jeden znak, ne „,,“"},
        {{"--codepage", "abc", "20", "x"}, "bajty-cli: --codepage musí být číslo kódové stránky, ne „abc“"},
        {{"--codepage", "9999", "20", "x"},
         "bajty-cli: kódová stránka 9999 není v tomto systému k dispozici (k dispozici jsou například 1250, 1252 a 932)"},
        {{"2", "--5"},
         "bajty-cli: neznámá volba --5 (TEXT, který začíná „--“, napište za dvě pomlčky, například bajty-cli 2 -- --5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const TCliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        // A usage refusal is always two lines, its own and the fixed hint at --help. Status 2
        // tells it from a refused value, which ends with 1.
        EXPECT_EQ(LinesOf(run.Err), (std::vector<std::string>{c.first, "(nápověda: bajty-cli --help)"}));
    }
    // What the hint says works, and the code pages it names exist.
    const TCliResult dashes = RunCli({"--explain", "2", "--", "--5"});
    // After the bare -- the text --5 is no longer taken for an option. It reaches the integer
    // reading and fails there, hence status 1 and not the 2 of the unknown option above.
    EXPECT_EQ(dashes.ExitCode, 1);
    // Only the first line is compared, because --explain puts its Czech line below it.
    EXPECT_EQ(LinesOf(dashes.Err).front(), "''--5'' is not a valid integer value.");
    // These are the pages named in the refusal of 9999; if one of them stopped working, that
    // message would send the user to a page that does not exist.
    for (const char* codePage : {"1250", "1252", "932"})
        EXPECT_EQ(RunCli({"--codepage", codePage, "20", "x"}).ExitCode, 0);
}

}  // namespace
}  // namespace bajty::testing
