// The analysis of the real layouts from their stored bytes: fields, exact value, error
// against the typed text, neighbours; and the rounding of the two 8-byte integer kinds.
#include <gtest/gtest.h>

#include "core/ShowVariable.h"
#include "core/analysis/AnalysisFamilies.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/TestHeap.h"

namespace bajty::analysis {
namespace {

using testing::AllLines;
using testing::BytesOf;
using testing::LineOf;

TValueAnalysis Analyse(TVariableKind kind, std::u16string_view text, std::string_view hex) {
    return AnalyseBinaryReal(kind, text, BytesOf(hex).data(), u',');
}

TEST(RealAnalysis, ATenthInEveryBinaryLayout) {
    struct Case {
        TVariableKind kind;
        const char* bytes;
        const char* stored;
        const char* error;
    };
    const Case cases[] = {
        {vkFloat32, "CD CC CC 3D", "0,100000001490116119384765625", "+0,000000001490116119384765625"},
        {vkFloat48, "7D CD CC CC CC 4C", "0,1000000000000227373675443232059478759765625",
         "+0,0000000000000227373675443232059478759765625"},
        {vkFloat64, "9A 99 99 99 99 99 B9 3F", "0,1000000000000000055511151231257827021181583404541015625",
         "+0,0000000000000000055511151231257827021181583404541015625"},
        {vkFloat80, "CD CC CC CC CC CC CC CC FB 3F",
         "0,1000000000000000000013552527156068805425093160010874271392822265625",
         "+0,0000000000000000000013552527156068805425093160010874271392822265625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        const TValueAnalysis a = Analyse(c.kind, u"0,1", c.bytes);
        EXPECT_EQ(LineOf(a, u"Uložená hodnota přesně"), c.stored);
        EXPECT_EQ(LineOf(a, u"Zadaný text přesně"), "0,1");
        EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), std::string(c.error) + " (uloženo je víc, než bylo zadáno)");
        EXPECT_EQ(LineOf(a, u"Třída"), "normalizované číslo");
        EXPECT_EQ(a.Exact, false);
    }
}

TEST(RealAnalysis, FieldsOfBinary32) {
    const TValueAnalysis a = Analyse(vkFloat32, u"0,1", "CD CC CC 3D");
    EXPECT_EQ(LineOf(a, u"Znaménko"), "0 (kladné)");
    EXPECT_EQ(LineOf(a, u"Exponent"), "uloženo 123 (01111011), posun 127, skutečný exponent 123 - 127 = -4");
    EXPECT_EQ(LineOf(a, u"Celočíselný bit"), "1, skrytý (neukládá se; u normalizovaných čísel je vždy 1)");
    EXPECT_EQ(LineOf(a, u"Zlomek (23 bitů)"), "10011001100110011001101");
    EXPECT_EQ(LineOf(a, u"Rozpis"), "+1,10011001100110011001101 (dvojkově) × 2^-4");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota formátu"), "0,0999999940395355224609375");
    EXPECT_EQ(LineOf(a, u"Nejbližší větší hodnota formátu"), "0,10000000894069671630859375");
}

TEST(RealAnalysis, ExplicitIntegerBitAndExponentOfThe80BitFormat) {
    const TValueAnalysis a = Analyse(vkFloat80, u"-2,5", "00 00 00 00 00 00 00 A0 00 C0");
    EXPECT_EQ(LineOf(a, u"Znaménko"), "1 (záporné)");
    EXPECT_EQ(LineOf(a, u"Exponent"),
              "uloženo 16384 (100000000000000), posun 16383, skutečný exponent 16384 - 16383 = 1");
    EXPECT_EQ(LineOf(a, u"Celočíselný bit").rfind("1, uložený", 0), 0u);
    EXPECT_EQ(LineOf(a, u"Zlomek (63 bitů)"), "01" + std::string(61, '0'));
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "0, uložená hodnota je přesně zadané číslo");
    EXPECT_EQ(a.Exact, true);
}

TEST(RealAnalysis, DenormalsZerosAndLimits) {
    // 1E-45 in binary32 becomes the smallest denormal.
    const TValueAnalysis denormal = Analyse(vkFloat32, u"1E-45", "01 00 00 00");
    EXPECT_EQ(LineOf(denormal, u"Třída"), "denormalizované číslo");
    EXPECT_EQ(LineOf(denormal, u"Celočíselný bit"), "0, skrytý (neukládá se; u denormalizovaných čísel je 0)");
    EXPECT_EQ(LineOf(denormal, u"Exponent"),
              "uloženo 0 (00000000), posun 127; nulový exponent znamená denormalizované číslo, skutečný exponent je "
              "1 - 127 = -126");
    EXPECT_EQ(LineOf(denormal, u"Nejbližší menší hodnota formátu"), "0");
    EXPECT_EQ(
        LineOf(denormal, u"Chyba (uloženo - zadáno)"),
        "+4,0129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125E-46"
        " (uloženo je víc, než bylo zadáno)");

    const TValueAnalysis negativeZero = Analyse(vkFloat64, u"-0", "00 00 00 00 00 00 00 80");
    EXPECT_EQ(LineOf(negativeZero, u"Uložená hodnota přesně"), "-0");
    EXPECT_EQ(LineOf(negativeZero, u"Třída"), "nula (záporná)");
    // 2^-1074 in all its 751 digits.
    const std::string above = LineOf(negativeZero, u"Nejbližší větší hodnota formátu");
    EXPECT_EQ(above.rfind("4,9406564584124654417656879286822137236505980261432476442558568", 0), 0u) << above;
    EXPECT_EQ(above.size(), 751 + 1 + 5u);

    const TValueAnalysis largest = Analyse(vkFloat32, u"3,4028235E38", "FF FF 7F 7F");
    EXPECT_EQ(LineOf(largest, u"Uložená hodnota přesně"), "340282346638528859811704183484516925440");
    EXPECT_EQ(LineOf(largest, u"Nejbližší větší hodnota formátu"), "žádná, větší konečnou hodnotu formát nemá");
    EXPECT_EQ(LineOf(largest, u"Chyba (uloženo - zadáno)"),
              "-3361471140188295816515483074560 (uloženo je méně, než bylo zadáno)");

    const TValueAnalysis smallest48 = Analyse(vkFloat48, u"3E-39", "01 FF 27 1E AB 02");
    EXPECT_EQ(LineOf(smallest48, u"Exponent"), "uloženo 1 (00000001), posun 129, skutečný exponent 1 - 129 = -128");
    const TValueAnalysis zero48 = Analyse(vkFloat48, u"-0", "00 00 00 00 00 00");
    EXPECT_EQ(LineOf(zero48, u"Exponent"),
              "uloženo 0 (00000000), posun 129; exponent 0 znamená nulu, ostatní bajty se nečtou");
    EXPECT_EQ(LineOf(zero48, u"Poznámka"), "6bajtový real nemá zápornou nulu, ukládá se šest nulových bajtů");
    const TValueAnalysis flushed48 = Analyse(vkFloat48, u"2,9E-39", "00 00 00 00 00 00");
    EXPECT_EQ(LineOf(flushed48, u"Podtečení").substr(LineOf(flushed48, u"Podtečení").rfind(": ")),
              ": 6bajtový real nemá denormalizovaná čísla, co je menší než jeho nejmenší hodnota, uloží jako nulu");
}

TEST(RealAnalysis, DoubleRoundingThroughThe80BitValue) {
    // The 80-bit value of 60,66566261158383 lies halfway between two binary64 values.
    const auto extended = BytesOf("00 A4 B0 AB 75 A3 A9 F2 04 40");
    const auto stored = BytesOf("14 76 B5 6E 34 55 4E 40");
    const TValueAnalysis a = AnalyseBinaryReal(vkFloat64, u"60,66566261158383", stored.data(), u',', extended.data());
    EXPECT_EQ(LineOf(a, u"80bitová mezihodnota"),
              "60,665662611583829999517547548748552799224853515625 (text se nejdřív přečte do 80bitového formátu a "
              "teprve tato hodnota se zaokrouhlí do IEEE 754 binary64)");
    EXPECT_EQ(LineOf(a, u"Dvojí zaokrouhlení"),
              "zadanému číslu je nejblíž 60,66566261158383355223122634924948215484619140625, uloženo je však "
              "60,665662611583826446803868748247623443603515625: zaokrouhlovala se už zaokrouhlená 80bitová hodnota")
        << AllLines(a);

    // 0,1 rounds the same either way: no such line.
    const auto tenth80 = BytesOf("CD CC CC CC CC CC CC CC FB 3F");
    const auto tenth32 = BytesOf("CD CC CC 3D");
    EXPECT_FALSE(
        FindLine(AnalyseBinaryReal(vkFloat32, u"0,1", tenth32.data(), u',', tenth80.data()), u"Dvojí zaokrouhlení"));
}

TEST(RealAnalysis, ThreeStepScalingMissesTheNearestExtendedValue) {
    const TValueAnalysis a = Analyse(vkFloat80, u"1E400", "E5 F9 9F CB C8 3F 76 DA 2F 45");
    const std::string line = LineOf(a, u"Vícenásobné zaokrouhlení");
    EXPECT_EQ(line.rfind("zadanému číslu je nejblíž 1,000000000000000000028188068394758651458645343362905203862591", 0),
              0u)
        << line;
    EXPECT_NE(line.find(", uloženo je však 9,9999999999999999996466309162068395003087898394295839271381627536"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(": čtení textu zaokrouhluje po každé číslici"), std::string::npos) << line;
    EXPECT_FALSE(FindLine(Analyse(vkFloat80, u"0,1", "CD CC CC CC CC CC CC CC FB 3F"), u"Vícenásobné zaokrouhlení"));
}

TEST(RoundedAnalysis, HalvesGoToTheEvenWholeNumber) {
    // -2,5 reads exactly and lies halfway between -3 and -2.
    const auto extended = BytesOf("00 00 00 00 00 00 00 A0 00 C0");
    const auto stored = BytesOf("FE FF FF FF FF FF FF FF");
    const TValueAnalysis a = AnalyseRoundedInteger(vkRounded64, u"-2,5", extended.data(), stored.data(), u',');
    EXPECT_EQ(LineOf(a, u"Hodnota před zaokrouhlením"), "-2,5");
    EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"),
              "přesně uprostřed: leží mezi -3 a -2; polovina se zaokrouhluje k sudému číslu, tedy -2");
    EXPECT_EQ(LineOf(a, u"Uložené celé číslo (64 bitů se znaménkem)"), "-2");
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "+0,5");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota formátu"), "-3");
    EXPECT_EQ(a.Exact, false);
}

TEST(RoundedAnalysis, TheEightyBitReadCanAlreadyRound) {
    // Twenty fraction digits read as exactly 0,5, which then rounds to 0.
    const auto extended = BytesOf("00 00 00 00 00 00 00 80 FE 3F");
    const auto stored = BytesOf("00 00 00 00 00 00 00 00");
    const TValueAnalysis a =
        AnalyseRoundedInteger(vkRounded64, u"0,49999999999999999999", extended.data(), stored.data(), u',');
    EXPECT_EQ(LineOf(a, u"80bitová hodnota po přečtení textu"), "0,5 (liší se o +0,00000000000000000001)");
    EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"),
              "přesně uprostřed: leží mezi 0 a 1; polovina se zaokrouhluje k sudému číslu, tedy 0");
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "-0,49999999999999999999");
}

TEST(RoundedAnalysis, ScaledValueIsRoundedTwice) {
    struct Case {
        std::u16string_view text;
        const char* extended;
        const char* stored;
        const char* product;
        const char* rounding;
        const char* meaning;
        const char* error;
    };
    const Case cases[] = {
        {u"0,1", "CD CC CC CC CC CC CC CC FB 3F", "E8 03 00 00 00 00 00 00",
         "1000 (liší se o -0,000000000000000013552527156068805425093160010874271392822265625)",
         "hodnota je už celé číslo, zaokrouhlení ji nemění", "1000 / 10000 = 0,1",
         "0, uložená hodnota je přesně zadané číslo"},
        {u"0,00015", "E1 0B 93 A9 82 51 49 9D F2 3F", "02 00 00 00 00 00 00 00", nullptr,
         "přesně uprostřed: leží mezi 1 a 2; polovina se zaokrouhluje k sudému číslu, tedy 2", "2 / 10000 = 0,0002",
         "+0,00005"},
        {u"0,00025", "3B DF 4F 8D 97 6E 12 83 F3 3F", "02 00 00 00 00 00 00 00", nullptr,
         "přesně uprostřed: leží mezi 2 a 3; polovina se zaokrouhluje k sudému číslu, tedy 2", "2 / 10000 = 0,0002",
         "-0,00005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const auto extended = BytesOf(c.extended);
        const auto stored = BytesOf(c.stored);
        const TValueAnalysis a = AnalyseRoundedInteger(vkScaled64, c.text, extended.data(), stored.data(), u',');
        if (c.product) {
            EXPECT_EQ(LineOf(a, u"Krát 10000, zaokrouhleno na 80 bitů"), c.product);
        }
        EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"), c.rounding) << AllLines(a);
        EXPECT_EQ(LineOf(a, u"Význam uloženého čísla"), c.meaning);
        EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), c.error);
    }
}

// Through the real encoders and reader: the value before rounding is the one the text reads as.
TEST(RoundedAnalysis, FromTheTextAsTheEncoderReadsIt) {
    testing::TTestHeap heap;
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    const auto scaled = ShowVariable(17, u"0,00015", env);
    const TValueAnalysis a = AnalyseValue(vkScaled64, u"0,00015", heap.Resolve(scaled->BlockAddress), env);
    EXPECT_EQ(LineOf(a, u"Hodnota před zaokrouhlením"), "1,5");
    EXPECT_EQ(LineOf(a, u"Uložené celé číslo (64 bitů se znaménkem)"), "2");
    const auto rounded = ShowVariable(16, u"3,5", env);
    const TValueAnalysis b = AnalyseValue(vkRounded64, u"3,5", heap.Resolve(rounded->BlockAddress), env);
    EXPECT_EQ(LineOf(b, u"Zaokrouhlení na celé číslo"),
              "přesně uprostřed: leží mezi 3 a 4; polovina se zaokrouhluje k sudému číslu, tedy 4");
    // The double rounding of binary64 shows through AnalyseValue too.
    const auto doubled = ShowVariable(11, u"60,66566261158383", env);
    EXPECT_TRUE(FindLine(AnalyseValue(vkFloat64, u"60,66566261158383", heap.Resolve(doubled->BlockAddress), env),
                         u"Dvojí zaokrouhlení"));
}

TEST(RoundedAnalysis, LimitsHaveNoNeighbourBeyond) {
    const auto extended = BytesOf("FF FF FF FF FF FF FF FF 3D 40");  // 2^63 - 1
    const auto stored = BytesOf("FF FF FF FF FF FF FF 7F");
    const TValueAnalysis a =
        AnalyseRoundedInteger(vkRounded64, u"9223372036854775807", extended.data(), stored.data(), u',');
    EXPECT_EQ(LineOf(a, u"Nejbližší větší hodnota formátu"), "žádná, 64bitové celé číslo dál nesahá");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota formátu"), "9223372036854775806");
    EXPECT_EQ(a.Exact, true);
}

}  // namespace
}  // namespace bajty::analysis
