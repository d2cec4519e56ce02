// bajty-cli --record as the real program: the labelled rows, the offsets and the size, each
// field's bytes and analysis as the single variable's, the refusals with nothing shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/OutputLines.h"

namespace {

using bajty::testing::LinesOf;
using bajty::testing::RunCli;
using bajty::testing::TCliResult;

// "01000008 10011010  $9A  b, bajt 0" without its address.
std::string Unaddressed(const std::string& row) { return row.substr(9); }

// The bytes of a single variable's display, "$9A $99 …", from its rows.
std::string ShownBytes(const std::vector<std::string>& rows) {
    // In a row the dollar sign stands at index 19, after the address, the bits and two spaces. A
    // row without a label has no later space; find then gives npos and substr simply runs to the
    // end of the row.
    std::string out;
    for (const std::string& row : rows) out += (out.empty() ? "" : " ") + row.substr(19, row.find(' ', 19) - 19);
    return out;
}

// Double needs an offset divisible by 8, so a takes byte 0, padding 1 to 7, b 8 to 15, c 16 to 19,
// and padding 20 to 23 rounds the size to 24. The padding is 7 + 4 = 11 bytes.
TEST(CliRecord, RowsAreLabelledAndTheSizeExplained) {
    const TCliResult run =
        RunCli({"--separator", ",", "--record", "record a: Byte; b: Double; c: array[0..1] of Word; end", "1;0,1;5"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = LinesOf(run.Out);
    // The heading, 24 byte rows, one line that is not compared, the title of the field list, three
    // fields and three lines on the size. It must be an ASSERT, since the fixed indexes below rely
    // on it.
    ASSERT_EQ(lines.size(), 1u + 24 + 1 + 1 + 3 + 3);
    ASSERT_EQ(lines[0].rfind("Pointer ukazuje na adresu: $", 0), 0u);
    // The heading's fixed text is 28 characters long, so the address starts at index 28; in a row
    // it starts at 0.
    EXPECT_EQ(lines[1].substr(0, 8), lines[0].substr(28, 8)) << "the first row lies at the pointer's address";
    EXPECT_EQ(Unaddressed(lines[1]), "00000001  $1   a");
    EXPECT_EQ(Unaddressed(lines[2]), "00000000  $0   výplň: zarovnání pole b na 8 bajtů");
    EXPECT_EQ(Unaddressed(lines[9]), "10011010  $9A  b, bajt 0");
    EXPECT_EQ(Unaddressed(lines[17]), "00000101  $5   c[0], bajt 0");
    EXPECT_EQ(Unaddressed(lines[20]), "00000000  $0   c[1], bajt 1");
    EXPECT_EQ(Unaddressed(lines[21]), "00000000  $0   výplň: konec záznamu, velikost zaokrouhlená na násobek 8");
    const std::vector<std::string> summary(lines.begin() + 26, lines.end());
    EXPECT_EQ(summary,
              (std::vector<std::string>{
                  "Pole záznamu:",
                  "  a (Byte): bajt 0, 1 bajt, zarovnání na 1 bajt",
                  "  b (Double): bajty 8 až 15, 8 bajtů, zarovnání na 8 bajtů",
                  "  c („array[0..1] of Word“): bajty 16 až 19, 4 bajty, zarovnání na 2 bajty",
                  "Velikost záznamu: 24 bajtů, z toho výplň 11 bajtů",
                  "Zarovnání záznamu: 8 bajtů (největší zarovnání jeho polí)",
                  "Poslední pole končí bajtem 19; 20 bajtů se zaokrouhlí nahoru na 24, nejbližší vyšší násobek 8, "
                  "aby v poli prvků takových záznamů leželo zarovnané každé pole",
              }));
    // 18 bytes are nearer to 16 than to 24: the size goes up to the next multiple, not the nearest.
    const TCliResult word =
        RunCli({"--separator", ",", "--record", "record a: Byte; b: Double; c: Word end", "1;0,1;2"});
    EXPECT_TRUE(
        bajty::testing::HasLine(word.Out,
                                "Poslední pole končí bajtem 17; 18 bajtů se zaokrouhlí nahoru na 24, nejbližší vyšší "
                                "násobek 8, aby v poli prvků takových záznamů leželo zarovnané každé pole"))
        << word.Out;
    // The field's bytes are what a single Double of 0,1 shows.
    const TCliResult alone = RunCli({"--separator", ",", "14", "0,1"});
    const std::vector<std::string> single = LinesOf(alone.Out);
    EXPECT_EQ(ShownBytes(std::vector<std::string>(lines.begin() + 9, lines.begin() + 17)),
              ShownBytes(std::vector<std::string>(single.begin() + 1, single.end())));
}

TEST(CliRecord, ExplainGivesEachFieldTheAnalysisOfItsType) {
    // The values are split at semicolons, so the comma stays free as the decimal separator. The
    // empty first value leaves c unset, and its byte must be reported as $0.
    const TCliResult run = RunCli({"--separator", ",", "--record", "--explain", "struct { char c; float f; }", ";0,1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const TCliResult alone = RunCli({"--separator", ",", "--explain", "13", "0,1"});
    // The single variable's analysis lines, from its heading to the bytes' fields.
    const std::string heading = "Rozbor: Single, zadaný text „0,1“\n";
    // The headings of the two outputs differ by design, so the comparison starts just after this
    // one and covers the lines up to the explanation of the bytes.
    const std::size_t from = alone.Out.find(heading) + heading.size();
    const std::string analysis = alone.Out.substr(from, alone.Out.find("  Co obsahují") - from);
    EXPECT_NE(run.Out.find("Rozbor pole c (char, uložené jako ShortInt): bez hodnoty, všechny bajty pole jsou $0\n"),
              std::string::npos);
    // Heading and analysis are searched for as one string, so the analysis must follow its own
    // field's heading directly.
    EXPECT_NE(run.Out.find("Rozbor pole f (float, uložené jako Single), zadaný text „0,1“\n" + analysis),
              std::string::npos)
        << run.Out;
}

// "FF 00 …": the bytes of a display's rows, in address order.
std::string HexOfRows(const std::vector<std::string>& lines) {
    // This scans a whole output, not chosen rows, so it has to recognise the rows itself, and it
    // writes two digits for each byte.
    std::string out;
    for (const std::string& row : lines) {
        // The length is tested first, because index 19 exists only from 20 characters up. The
        // pointer heading drops out at index 8, where it has a letter.
        if (row.size() < 20 || row[8] != ' ' || row[19] != '$') continue;
        const std::string digits = row.substr(20, row.find(' ', 20) - 20);
        // The display prints small bytes with one digit, such as $1; padding that to 01 gives each
        // byte a fixed width, on which the length check in the round-trip test depends.
        out += (out.empty() ? "" : " ") + std::string(digits.size() == 1 ? "0" : "") + digits;
    }
    return out;
}

TEST(CliRecord, DecodeReadsTheStoredBytesBackFieldByField) {
    const std::string declaration = "record c: Char; f: Single; s: ShortString; end";
    const TCliResult stored = RunCli({"--separator", ",", "--record", declaration, "č;0,1;Ahoj"});
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err;
    const std::string bytes = HexOfRows(LinesOf(stored.Out));
    // Each byte takes two digits and a space, except that the last has no space. The 264 bytes are
    // c with its padding (4), f (4) and s (a length byte and 255 characters).
    ASSERT_EQ(bytes.size(), 3u * 264 - 1);
    // The bytes go back complete, padding included, since --decode expects every byte of the
    // record in address order. Showing them again must give the same string.
    const TCliResult decoded = RunCli({"--separator", ",", "--record", "--decode", declaration, bytes});
    ASSERT_EQ(decoded.ExitCode, 0) << decoded.Err;
    EXPECT_EQ(HexOfRows(LinesOf(decoded.Out)), bytes);
    // Each field's lines are what --decode says of its bytes alone.
    const TCliResult alone = RunCli({"--separator", ",", "--decode", "13", "CD CC CC 3D"});
    // The single variable's heading is worded differently from a field's, so the shared part
    // begins at the value line. CD CC CC 3D is $3DCCCCCD in little-endian order, the Single
    // nearest to 0.1.
    const std::size_t from = alone.Out.find("  Hodnota: ");
    const std::string lines = alone.Out.substr(from, alone.Out.find("  Co obsahují") - from);
    EXPECT_NE(decoded.Out.find("Rozbor pole f (Single), bajty $CD $CC $CC $3D\n" + lines), std::string::npos)
        << decoded.Out;
    EXPECT_NE(decoded.Out.find("  Text, který uloží tytéž bajty: „Ahoj“\n"), std::string::npos);
    EXPECT_NE(decoded.Out.find("  Text, který uloží tytéž bajty: „č“\n"), std::string::npos);
}

// Err is the entire error output, newlines included, so an additional or missing message fails
// too.
struct TRefusal {
    std::vector<std::string> Arguments;
    int ExitCode;
    std::string Err;
};

TEST(CliRecord, RefusalsShowNothing) {
    // The status 2 cases concern the command line itself and end with the pointer to --help; those
    // with status 1 do not. Columns count from 1, which puts the b of the second declaration at
    // 16. In the first case the valid 1 must not be kept once abc is refused.
    const TRefusal refusals[] = {
        {{"--record", "record a: Byte; b: Integer; end", "1;abc"},
         1,
         "''abc'' is not a valid integer value.\nbajty-cli: hodnotu „abc“ pole b (Integer) program odmítl, záznam se "
         "neuložil\n"},
        {{"--record", "record a: Byte b: Word; end"},
         1,
         "bajty-cli: chyba ve sloupci 16: čeká se „;“ nebo „end“, ale je tam „b“\n"},
        {{"--record", "struct { long double x[300]; }"},
         1,
         "bajty-cli: chyba ve sloupci 22: pole prvků x by zabíralo 4800 bajtů (300 prvků × 16 "
         "bajtů), blok paměti pro záznam má ale nejvýše 4096 bajtů\n"},
        {{"--record", "record a: Byte; end", "1;2"},
         1,
         "bajty-cli: hodnot je 2, záznam má ale jen 1 pole (pole prvků po prvcích, vnořené záznamy po polích)\n"},
        {{"--record"}, 2, "bajty-cli: za --record chybí DEKLARACE\n(nápověda: bajty-cli --help)\n"},
        {{"--record", "--decode", "struct { char c; float f; }", "FF 00 00"},
         1,
         "bajty-cli: záznam má 8 bajtů, zadaných bajtů je 3 (i výplň se zadává, v pořadí adres)\n"},
        {{"--record", "--decode", "struct { char c; }", "FG"},
         1,
         "bajty-cli: „FG“ není řada šestnáctkových číslic (0 až 9, A až F); bajty se píší v pořadí adres jako 00 00 C0 "
         "3F, $0 $0 $C0 $3F nebo 0000C03F\n"},
        {{"--record", "record a: Byte; end", "1", "2"},
         2,
         "bajty-cli: za --record patří DEKLARACE a nejvýše jeden argument HODNOTY (hodnoty oddělené „;“ dejte do "
         "uvozovek jako jeden argument)\n(nápověda: bajty-cli --help)\n"},
        {{"--record", "--all", "record a: Byte; end"},
         2,
         "bajty-cli: volbu --all nelze spojit s --record\n(nápověda: bajty-cli --help)\n"},
    };
    for (const TRefusal& refusal : refusals) {
        // The last argument labels the case in a failure, so no case may have an empty argument
        // list.
        SCOPED_TRACE(refusal.Arguments.back());
        const TCliResult run = RunCli(refusal.Arguments);
        EXPECT_EQ(run.ExitCode, refusal.ExitCode);
        EXPECT_EQ(run.Err, refusal.Err);
        // Holds for a record refused at its second field as well: no rows appear for the fields
        // before it.
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CliRecord, HelpNamesTheOption) {
    // The second round puts --help where the declaration would stand; help must still win over the
    // complaint about a missing declaration.
    for (const char* record : {"--help", "--record"}) {
        const TCliResult run = RunCli({record, "--help"});
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_NE(run.Out.find("--record DEKLARACE [HODNOTY]"), std::string::npos);
    }
}

}  // namespace
