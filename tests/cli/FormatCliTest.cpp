// bajty-cli --format, --range and --byte-order as the real program: the rows, the analysis, the
// listing, big-endian as little-endian reversed, and every refusal with its status.
#include <gtest/gtest.h>

#include <algorithm>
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

// The bits columns of the rows of each display, in address order.
std::vector<std::vector<std::string>> BitsOfDisplays(const std::string& out) {
    // Groups follow the pointer heading: each heading opens a new one, and a row seen before the
    // first heading is dropped. A display with a heading but no rows still yields an empty group,
    // so the size of the result counts displays, not rows.
    std::vector<std::vector<std::string>> displays;
    for (const std::string& line : LinesOf(out)) {
        // A row is eight address characters, a space at index 8, and bits at 9 to 16. The search
        // for a character other than 0 or 1 must stop exactly at 17, so a longer or shorter run of
        // digits is not taken for a byte.
        if (line.rfind("Pointer ukazuje na adresu: $", 0) == 0)
            displays.emplace_back();
        else if (!displays.empty() && line.size() >= 17 && line[8] == ' ' && line.find_first_not_of("01", 9) == 17)
            displays.back().push_back(line.substr(9, 8));
    }
    return displays;
}

// "3E 00 " from the bits columns.
std::string HexOf(const std::vector<std::string>& bits) {
    // Each byte keeps its trailing space, the last one too, so the whole string can be passed as a
    // single bytes argument to --decode.
    std::string bytes;
    for (const std::string& byte : bits) {
        // Room for two digits, the space and the terminating zero. Eight bits give at most 255, so
        // %02X never needs a third digit: "00111110" is 62 and prints as "3E ".
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned>(std::stoul(byte, nullptr, 2)));
        bytes += hex;
    }
    return bytes;
}

// Returns the first value line of a decoding, or an empty string when there is none. Two outputs
// without the line would therefore compare equal, so a caller has to check one of them for
// emptiness first.
std::string ValueLine(const std::string& out) {
    for (const std::string& line : LinesOf(out))
        if (line.rfind("  Hodnota: ", 0) == 0) return line;
    return "";
}

// A display in both orders: the big-endian rows are the little-endian ones reversed, and the
// decoding (decode + the bytes) of each in its order finds the same value. The bits of both.
std::vector<std::vector<std::string>> ExpectOrdersAgree(std::vector<std::string> display,
                                                        std::vector<std::string> decode) {
    // The vectors are taken by value, so the options added here and below don't reach the caller's
    // lists.
    display.insert(display.end(), {"--byte-order", "both"});
    const TCliResult run = RunCli(display);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const auto displays = BitsOfDisplays(run.Out);
    // Both groups are indexed below, so any other count has to leave here. The ASSERT macros need
    // a function returning void; this one returns the displays, hence ADD_FAILURE and an explicit
    // return.
    if (displays.size() != 2) {
        ADD_FAILURE() << run.Out;
        return displays;
    }
    // Group 0 is the little-endian display and group 1 the big-endian one. For 1.5 in binary16
    // they are 00 3E and 3E 00. The whole group is reversed, which is right for one value but
    // would not be for several stored side by side.
    std::vector<std::string> reversed = displays[0];
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(displays[1], reversed);
    EXPECT_TRUE(HasLine(run.Out, "Pořadí bajtů big-endian: nejvyšší bajt na nejnižší adrese")) << run.Out;
    // The decode lists end where the bytes belong, so the hex string must be the next argument
    // added. The little-endian run gets no --byte-order, which makes it a check of the default
    // order as well.
    std::vector<std::string> big = decode, little = decode;
    big.insert(big.end(), {HexOf(displays[1]), "--byte-order", "big"});
    little.push_back(HexOf(displays[0]));
    const TCliResult bigRun = RunCli(big);
    const TCliResult littleRun = RunCli(little);
    EXPECT_EQ(bigRun.ExitCode, 0) << bigRun.Err;
    // Without this check the comparison below would also pass if neither run had printed a value.
    EXPECT_NE(ValueLine(bigRun.Out), "");
    EXPECT_EQ(ValueLine(bigRun.Out), ValueLine(littleRun.Out));
    return displays;
}

// 1.5 in binary16 has sign 0, stored exponent 15 (01111) and mantissa 1000000000, together $3E00.
// The low byte $00 lies at the lower address, so it comes first and $3E second.
TEST(CliFormat, StoresTheValueInAFreshBlockAndExplainsIt) {
    const TCliResult shown = RunCli({"--separator", ",", "--format", "binary16", "1,5"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    // This must be an ASSERT: a heading and two rows guarantee at least three lines, which makes
    // the index 2 below valid.
    ASSERT_EQ(BitsOfDisplays(shown.Out), (std::vector<std::vector<std::string>>{{"00000000", "00111110"}}));
    EXPECT_NE(LinesOf(shown.Out)[2].find("00111110  $3E"), std::string::npos);

    // 0.3 is 1.2 × 2^-2. Three mantissa bits count eighths, and 0.2 × 8 = 1.6 rounds to 2 (010),
    // so 1.25 × 0.25 = 0.3125 is stored. The neighbours have mantissas 001 and 011: 0.28125 and
    // 0.34375.
    const TCliResult run = RunCli({"--separator", ",", "--explain", "--format", "float:4:3", "0,3"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    for (const char* line : {
             "Rozbor: formát float:4:3, zadaný text „0,3“",
             "  Pole (znaménko | exponent | mantisa): 0 | 0101 | 010 = $2A",
             "  Exponent: uložený 5 (0101), posun (bias) 7, skutečný exponent 5 - 7 = -2",
             "  Uložená hodnota: 0,3125",
             "  Chyba (uloženo - zadáno): +0,0125 (uloženo je víc, než bylo zadáno)",
             "  Nejbližší menší hodnota formátu float:4:3: 0,28125",
             "  Nejbližší větší hodnota formátu float:4:3: 0,34375",
             "    bajt 0: znaménkový bit, uložený exponent a mantisa",
         })
        EXPECT_TRUE(HasLine(run.Out, line)) << line << "\n" << run.Out;
}

// Each case picks one line of the analysis that appears because of a particular rounding,
// overflow, underflow or whole-number code. The line is compared whole, so its wording and its
// numbers are both fixed here.
TEST(CliFormat, HalvesOverflowAndTheWholeNumberCodes) {
    // Arguments hold what differs between the cases; the separator and --explain are put in front
    // of them in the loop.
    struct TCase {
        std::vector<std::string> Arguments;
        std::string Line;
    };
    // In float:3:2:nodenormals the smallest positive value is 0.25, so 0.125 is the point between
    // zero and it; 0.124 and 0.126 lie on either side. The last case stores -13 as 101101:
    // unsigned 45, two's complement 45 - 64 = -19, ones' complement 45 - 63 = -18.
    for (const TCase& c : std::vector<TCase>{
             {{"--format", "float:2:2", "1.125"},
              "  Zaokrouhlení poloviny: 1.125 leží přesně uprostřed mezi 1 a 1.25; float:2:2 zaokrouhluje polovinu k "
              "sudé mantise, proto uloží 1"},
             {{"--format", "binary16", "70000"},
              "  Přetečení: zadané číslo se zaokrouhlí za největší hodnotu formátu (65504), a tak se uloží nekonečno"},
             {{"--format", "int:6:twos", "-13"},
              "  Zápis: obrátíme všechny bity čísla 13 (001101 na 110010) a přičteme 1, vyjde 110011"},
             {{"--format", "int:6:ones", "-0"}, "  Uložená hodnota: -0 (záporná nula)"},
             // 0.124 is nearer zero; 0.126, which rounds to the same 3 bits, is nearer 0.25 and stores it.
             {{"--format", "float:3:2:nodenormals", "0.124"},
              "  Podtečení: float:3:2:nodenormals nemá denormalizovaná čísla; zadané číslo je blíž nule než nejmenší "
              "kladné hodnotě formátu float:3:2:nodenormals (0.25), a tak se uloží nula (bez hlášení)"},
             {{"--format", "float:3:2:nodenormals", "0.126"}, "  Uložená hodnota: 0.25"},
             {{"--format", "float:3:2:nodenormals", "-0.1"},
              "  Podtečení: float:3:2:nodenormals nemá denormalizovaná čísla; zadané číslo je blíž nule než záporné "
              "hodnotě formátu float:3:2:nodenormals nejbližší nule (-0.25), a tak se uloží záporná nula (bez "
              "hlášení)"},
             {{"--format", "int:6:sign", "-13"},
              "  Tytéž bity v ostatních kódech: bez znaménka 45, dvojkový doplněk -19, jedničkový doplněk -18, přímý "
              "kód -13"},
         }) {
        // The point is set explicitly because the inputs and the expected lines are written with
        // it; the outcome then doesn't depend on a default separator.
        std::vector<std::string> arguments = {"--separator", ".", "--explain"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const TCliResult run = RunCli(arguments);
        // A failed run ends the whole test here, while a missing line below is recorded and the
        // remaining cases still run.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(HasLine(run.Out, c.Line)) << c.Line << "\n" << run.Out;
    }
}

TEST(CliFormat, BigEndianIsLittleEndianReversedAndDecodesBack) {
    // The sizes vary on purpose: float:15:48 fills all 64 bits (1 + 15 + 48), int:12:twos does not
    // end on a byte boundary, and float:2:2 fits in one byte, where the reversed order must equal
    // the original.
    for (const auto& [format, text] :
         std::vector<std::pair<std::string, std::string>>{{"binary16", "0.1"},
                                                          {"bfloat16", "-3.14"},
                                                          {"float:15:48", "1E100"},
                                                          {"int:12:twos", "-100"},
                                                          {"int:64:unsigned", "1234567890123456789"},
                                                          {"float:2:2", "3"}}) {
        // The checks sit in a shared helper, so without the trace a failure there would not say
        // which format and text it belongs to.
        SCOPED_TRACE(format + " " + text);
        const auto displays = ExpectOrdersAgree({"--separator", ".", "--format", format, text},
                                                {"--separator", ".", "--format", format, "--decode"});
        // The helper returns whatever it found, possibly nothing, and its own failure doesn't stop
        // this test; the index 0 below needs at least one display.
        ASSERT_FALSE(displays.empty());
        // A run without --byte-order must show the same bytes as the first display of "both",
        // which ties the default to little-endian.
        const TCliResult little = RunCli({"--separator", ".", "--format", format, text});
        EXPECT_EQ(BitsOfDisplays(little.Out)[0], displays[0]);
    }
}

// The list positions: each value of several bytes reversed as one, and read back the same.
TEST(CliFormat, PositionsInBigEndianAreLittleEndianReversed) {
    for (const auto& [position, text] : std::vector<std::pair<std::string, std::string>>{{"2", "-2"},
                                                                                         {"4", "40000"},
                                                                                         {"6", "-123456789"},
                                                                                         {"13", "0,1"},
                                                                                         {"15", "-1,5E300"},
                                                                                         {"16", "3,14"},
                                                                                         {"17", "12345"},
                                                                                         {"19", "č"},
                                                                                         {"11", "1,5"}}) {
        SCOPED_TRACE(position + " " + text);
        // For a list position, --decode takes the position and then the bytes, so the position
        // closes the second list and the helper adds the hex string after it.
        ExpectOrdersAgree({"--separator", ",", position, text}, {"--separator", ",", "--decode", position});
    }
    // A text is a sequence of bytes, not one number, so big-endian must leave its rows exactly as
    // they are without the option, and the output has to say so.
    const TCliResult text = RunCli({"22", "Ahoj", "--byte-order", "big"});
    EXPECT_NE(text.Out.find("v pořadí big-endian i little-endian leží stejně"), std::string::npos) << text.Out;
    EXPECT_EQ(BitsOfDisplays(text.Out), BitsOfDisplays(RunCli({"22", "Ahoj"}).Out));
    // The heading quotes the bytes as they were given, not as they were turned for the decoding.
    for (const auto& [order, heading] : std::vector<std::pair<std::string, std::string>>{
             {"big", "Rozbor: SmallInt, zadané bajty $FF $FE v pořadí big-endian"},
             {"little", "Rozbor: SmallInt, zadané bajty $FF $FE"}}) {
        // FF FE is -2 when read as big-endian and -257 as little-endian, so a decoder may have to
        // turn the bytes round. The heading must still show $FF $FE in both cases, and names the
        // order only for big.
        const TCliResult decoded = RunCli({"--byte-order", order, "--decode", "4", "FF FE"});
        EXPECT_TRUE(HasLine(decoded.Out, heading)) << heading << "\n" << decoded.Out;
    }
    // The bytes are a length of 1 and the letter A. Byte order means nothing here, so the heading
    // carries no order even though big was asked for.
    EXPECT_TRUE(HasLine(RunCli({"--byte-order", "big", "--decode", "22", "01 41"}).Out,
                        "Rozbor: ShortString, zadané bajty $1 $41"));
}

TEST(CliFormat, Utf8TextsAreExplainedCharacterByCharacter) {
    // The text mixes characters of one, two and four UTF-8 bytes. For Ž the payload bits 00101 and
    // 111101 join to 00101111101, which is $17D.
    const TCliResult run = RunCli({"--codepage", "65001", "--explain", "20", "Žluť 😀"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    for (const char* line : {
             "  Znak Ž: $C5 $BD = 11000101 10111101, vzor 110xxxxx 10xxxxxx, bity x 00101 111101 dávají kód znaku v "
             "Unicode $17D",
             "  Znak mezera: $20 = 00100000, vzor 0xxxxxxx, bity x 0100000 dávají kód znaku v Unicode $20",
             "  Znak 😀: $F0 $9F $98 $80 = 11110000 10011111 10011000 10000000, vzor 11110xxx 10xxxxxx 10xxxxxx "
             "10xxxxxx, bity x 000 011111 011000 000000 dávají kód znaku v Unicode $1F600",
         })
        EXPECT_TRUE(HasLine(run.Out, line)) << line << "\n" << run.Out;
    // Beside it the other encodings, with what each lacks.
    for (const char* row : {"kódová stránka 1250 (Windows-1250)  $8E $6C $75 $9D $20 $3F",
                            "ISO 8859-2                          $AE $6C $75 $BB $20 $3F",
                            "UTF-16 (nejnižší bajt první)        $7D $1 $6C $0 $75 $0 $65 $1 $20 $0 $3D $D8 $0 $DE",
                            "UTF-8                               $C5 $BD $6C $75 $C5 $A5 $20 $F0 $9F $98 $80"}) {
        // Only the start of each row is known here, so the row is found by its prefix and then cut
        // at the line end, to let its last column be checked separately.
        const std::size_t at = run.Out.find(row);
        ASSERT_NE(at, std::string::npos) << row << "\n" << run.Out;
        const std::string line = run.Out.substr(at, run.Out.find('\n', at) - at);
        // The last column tells what is lost. The two UTF encodings hold every character of the
        // text and say "nic"; the single-byte pages have no 😀 and store a question mark, $3F, in
        // its place.
        EXPECT_TRUE(line.ends_with(std::string(row).rfind("UTF", 0) == 0 ? "nic" : "😀 → ?")) << line;
    }
    // Another code page has no such lines.
    EXPECT_EQ(RunCli({"--codepage", "1250", "--explain", "20", "Žluť"}).Out.find("vzor 110xxxxx"), std::string::npos);
}

TEST(CliFormat, RangeListsEveryPatternOfASmallFormat) {
    const TCliResult run = RunCli({"--separator", ",", "--range", "float:2:2"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Out);
    // Two lines come before the patterns, and 1 + 2 + 2 bits give 2^5 = 32 of them. As an ASSERT
    // it also guards the index 0 below.
    ASSERT_EQ(lines.size(), 2u + 32u);
    EXPECT_EQ(lines[0],
              "Všechny hodnoty formátu float:2:2 (1 bajt, 5 bitů), reálné číslo, znaménkový bit, 2 bity exponentu a 2 "
              "bity mantisy, 32 vzorů bitů:");
    // One row for each special region, with bias 1: the smallest denormal (1/4 × 2^0 = 0.25), the
    // largest finite value (1.75 × 2^1 = 3.5), infinity with an all-ones exponent and zero
    // mantissa, and negative zero.
    for (const char* line : {"0 | 00 | 01                           $1            0,25",
                             "0 | 10 | 11                           $B            3,5",
                             "0 | 11 | 00                           $C            +nekonečno",
                             "1 | 00 | 00                           $10           -0"})
        EXPECT_TRUE(HasLine(run.Out, line)) << line << "\n" << run.Out;
    // In ones' complement a negative number is the inverted positive one: 100 inverts to 011,
    // hence -3, and 111 inverts to 000, hence -0.
    const TCliResult ones = RunCli({"--range", "int:3:ones"});
    EXPECT_TRUE(HasLine(ones.Out, "100   $4            -3")) << ones.Out;
    EXPECT_TRUE(HasLine(ones.Out, "111   $7            -0")) << ones.Out;
}

TEST(CliFormat, RefusalsAreCzechWithTheirStatus) {
    // Status 1 goes with a format, value or byte string that can't be used, status 2 with options
    // that are incomplete, misspelt or don't go together. Says is a fragment of the error output,
    // not all of it.
    struct TCase {
        std::vector<std::string> Arguments;
        int Status;
        std::string Says;
    };
    // Several cases sit just past a limit: 1 + 11 + 53 = 65 bits against 64, int:9 against the 8
    // bits --range allows, and $20, whose sixth bit lies outside the five of float:2:2. The escape
    // character must come back as the visible ‹U+001B›.
    for (const TCase& c : std::vector<TCase>{
             {{"--format", "float:1:3", "1"}, 1, "bajty-cli: exponent musí mít aspoň 2 bity, ne 1"},
             {{"--format", "float:11:53", "1"}, 1, "= 65 bitů, nejvýše může mít 64"},
             {{"--format", "int:65:twos", "1"}, 1, "má 2 až 64 bitů, ne 65"},
             {{"--format", "binary32", "1"}, 1, "„binary32“ není popis formátu"},
             {{"--format", "int:8:twos", "300"}, 1, "číslo 300 leží mimo rozsah formátu int:8:twos (-128 až 127)"},
             {{"--format", "float:4:3:nospecials", "1000"}, 1, "a formát nemá nekonečno, kam by přeteklo"},
             {{"--format", "binary16", "--decode", "3E"}, 1, "formát binary16 má 2 bajty, zadáno je 1 bajt"},
             {{"--format", "float:2:2", "--decode", "20"}, 1, "smí být nejvýše $1F"},
             {{"--range", "binary16"}, 1, "--range vypíše jen formát, který má nejvýše 8 bitů, binary16 jich má 16"},
             {{"--range", "int:9:unsigned"}, 1, "formát, který má nejvýše 8 bitů, int:9:unsigned jich má 9"},
             {{"--range", "int:8:\x1b[31m"}, 1, "‹U+001B›"},
             {{"--format", "binary16"}, 2, "za --format FORMÁT chybí TEXT"},
             {{"--format", "binary16", "--batch"}, 2, "--format nelze spojit s --batch, --all, --steps ani --calc"},
             {{"--format", "binary16", "--steps", "1"},
              2,
              "--format nelze spojit s --batch, --all, --steps ani --calc"},
             {{"--format", "binary16", "--calc", "1", "+", "1"}, 2, "--format nelze spojit s --batch, --all, --steps"},
             {{"--format", "binary16", "--short", "1"}, 2, "--short zkrátí rozbor volby --explain"},
             {{"--format", "binary16", "--range", "float:2:2"}, 2, "--format a --range nelze spojit"},
             {{"--byte-order", "middle", "2", "1"}, 2, "--byte-order musí být little, big nebo both"},
             {{"--byte-order", "big", "--all", "1"}, 2, "--byte-order platí jen pro zobrazení jedné proměnné"},
             {{"--byte-order", "big", "--range", "float:2:2"}, 2, "ne pro --all, --batch, --range, --steps ani --calc"},
             {{"--byte-order", "big", "--steps", "2", "1"}, 2, "ne pro --all, --batch, --range, --steps ani --calc"},
             {{"--byte-order", "big", "--calc", "2", "1", "+", "1"}, 2, "ne pro --all, --batch, --range, --steps"},
         }) {
        const TCliResult run = RunCli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.Status) << c.Says << "\n" << run.Err;
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        // A refusal must leave standard output empty, so a script reading it never receives part
        // of a result.
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
