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

// Dereferences the lookup without a check, so a position must exist in the type table. The tests
// use 11 to 17: Real, Real48, Single, Double, Extended, Comp and Currency, in that order.
TTypeFacts Type(std::int32_t position) { return *TypeAt(position); }

// The bytes are given in memory order, lowest address first, and only a bare pointer is passed on,
// so the hex text must supply as many bytes as the type occupies. The temporary from BytesOf lives
// until the end of the return expression, long enough for the call. No 80-bit value is passed
// here; tests that need one call AnalyseBinaryReal directly.
TValueAnalysis Analyse(std::int32_t position, std::u16string_view text, std::string_view hex) {
    return AnalyseBinaryReal(Type(position), text, BytesOf(hex).data(), u',');
}

// The text 0,1 has no finite binary expansion, so each layout must round it, and in these four the
// stored value lands slightly above the typed one. That makes every error positive and gives every
// case both a rounded and an exact line.
TEST(RealAnalysis, ATenthInEveryBinaryLayout) {
    struct Case {
        std::int32_t position;
        const char* bytes;
        // The digit count follows the precision of the layout: 10 significant digits for Single,
        // 14 for Real48, 17 for Double and 21 for Extended. The rounded error below has ten digits
        // in all four.
        const char* rounded;  // the short line ahead of the exact one
        const char* stored;
        const char* roundedError;
        const char* error;
    };
    // All four patterns encode 1,6 × 2^-4, each with its own bias. Single stores 123 (123 - 127),
    // Double 1019 (1019 - 1023) and Extended 16379 (16379 - 16383) in the last bytes, while Real48
    // keeps its exponent in the first byte: $7D is 125, and 125 - 129 = -4.
    const Case cases[] = {
        {13, "CD CC CC 3D", "≈ 0,1000000015", "0,100000001490116119384765625", "≈ +1,490116119E-9",
         "+0,000000001490116119384765625"},
        {12, "7D CD CC CC CC 4C", "≈ 0,10000000000002", "0,1000000000000227373675443232059478759765625",
         "≈ +2,273736754E-14", "+0,0000000000000227373675443232059478759765625"},
        {14, "9A 99 99 99 99 99 B9 3F", "≈ 0,10000000000000001",
         "0,1000000000000000055511151231257827021181583404541015625", "≈ +5,551115123E-18",
         "+0,0000000000000000055511151231257827021181583404541015625"},
        {15, "CD CC CC CC CC CC CC CC FB 3F", "≈ 0,100000000000000000001",
         "0,1000000000000000000013552527156068805425093160010874271392822265625", "≈ +1,355252716E-21",
         "+0,0000000000000000000013552527156068805425093160010874271392822265625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TValueAnalysis a = Analyse(c.position, u"0,1", c.bytes);
        EXPECT_EQ(LineOf(a, u"Uložená hodnota"), c.rounded);
        EXPECT_EQ(LineOf(a, u"Uložená hodnota přesně"), c.stored);
        EXPECT_EQ(LineOf(a, u"Zadané číslo"), "0,1");
        EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"),
                  std::string(c.roundedError) + " (uloženo je víc, než bylo zadáno)");
        EXPECT_EQ(LineOf(a, u"Chyba přesně"), c.error);
        EXPECT_EQ(LineOf(a, u"Druh čísla"), "normalizované číslo");
        EXPECT_EQ(a.Exact, false);
    }
    // A short exact value needs no rounded line.
    const TValueAnalysis half = Analyse(13, u"1,5", "00 00 C0 3F");
    // 1,5 is 1,1 in binary times 2^0, so the stored exponent equals the bias, 127, and a single
    // mantissa bit is set. The exact value then stands under the plain label without the ≈ sign.
    EXPECT_EQ(LineOf(half, u"Uložená hodnota"), "1,5");
    EXPECT_FALSE(FindLine(half, u"Uložená hodnota přesně"));
    EXPECT_EQ(LineOf(half, u"Pole (znaménko | exponent | mantisa)"),
              "0 | 01111111 | 10000000000000000000000 = $3FC00000");
}

TEST(RealAnalysis, FieldsOfBinary32) {
    const TValueAnalysis a = Analyse(13, u"0,1", "CD CC CC 3D");
    EXPECT_EQ(LineOf(a, u"Typ"), "Single (4 bajty), reálné číslo, IEEE 754 binary32");
    // The limits follow from the layout: (2 - 2^-23) × 2^127, then 2^-126 for stored exponent 1,
    // then 2^-149 for the lowest mantissa bit under exponent 0.
    EXPECT_EQ(LineOf(a, u"Rozsah typu"),
              "největší hodnota ≈ 3,402823466E38, nejmenší kladná normalizovaná ≈ 1,175494351E-38, nejmenší kladná "
              "denormalizovaná ≈ 1,401298464E-45; záporné hodnoty jsou tytéž se znaménkem minus");
    // Real48 reserves no top exponent for infinity, so the stored exponent reaches 255 and the
    // values reach just under 2^127. Its smallest value is 2^-128, from stored exponent 1 and bias
    // 129, and nothing lies between that and zero.
    EXPECT_EQ(LineOf(Analyse(12, u"0,1", "7D CD CC CC CC 4C"), u"Rozsah typu"),
              "největší hodnota ≈ 1,701411835E38, nejmenší kladná ≈ 2,938735877E-39 (denormalizovaná čísla Real48 "
              "nemá); záporné hodnoty jsou tytéž se znaménkem minus");
    // The fields are printed from the highest bit down, so the hex number reads $3DCCCCCD although
    // the bytes in memory begin with $CD.
    EXPECT_EQ(LineOf(a, u"Pole (znaménko | exponent | mantisa)"), "0 | 01111011 | 10011001100110011001101 = $3DCCCCCD");
    EXPECT_EQ(LineOf(a, u"Znaménkový bit"), "0 (kladné číslo)");
    EXPECT_EQ(LineOf(a, u"Exponent"), "uložený 123 (01111011), posun (bias) 127, skutečný exponent 123 - 127 = -4");
    EXPECT_EQ(LineOf(a, u"Skrytá jednička"), "1 (neukládá se; normalizované číslo ji má vždy)");
    EXPECT_EQ(LineOf(a, u"Mantisa bez skryté jedničky (23 bitů)"), "10011001100110011001101");
    EXPECT_EQ(LineOf(a, u"Rozpis hodnoty"), "1,10011001100110011001101 (dvojkově) × 2^-4");
    // Neighbours are one unit of the last mantissa bit away. With exponent -4 and 23 mantissa bits
    // the step is 2^-27, about 7,45E-9, which leads from 0,10000000149 down to 0,09999999404 and
    // up to 0,10000000894.
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota typu Single"), "≈ 0,09999999404");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota typu Single přesně"), "0,0999999940395355224609375");
    EXPECT_EQ(LineOf(a, u"Nejbližší větší hodnota typu Single přesně"), "0,10000000894069671630859375");
    // Real and Double share the layout; each is named as picked.
    EXPECT_TRUE(FindLine(Analyse(11, u"0,1", "9A 99 99 99 99 99 B9 3F"), u"Nejbližší větší hodnota typu Real"));
    EXPECT_TRUE(FindLine(Analyse(14, u"0,1", "9A 99 99 99 99 99 B9 3F"), u"Nejbližší větší hodnota typu Double"));
}

TEST(RealAnalysis, ExplicitIntegerBitAndExponentOfThe80BitFormat) {
    // Bytes 8 and 9 form $C000: the sign bit and stored exponent 16384. The mantissa starts with
    // $A0, binary 1010 0000, whose first bit is the stored integer part. The value is therefore
    // -1,01 in binary times 2^1, which is -2,5.
    const TValueAnalysis a = Analyse(15, u"-2,5", "00 00 00 00 00 00 00 A0 00 C0");
    EXPECT_EQ(LineOf(a, u"Znaménkový bit"), "1 (záporné číslo)");
    EXPECT_EQ(LineOf(a, u"Exponent"),
              "uložený 16384 (100000000000000), posun (bias) 16383, skutečný exponent 16384 - 16383 = 1");
    EXPECT_EQ(LineOf(a, u"Bit celé části (explicitní jednička)"),
              "1, uložený jako bit 7 bajtu 7 (normalizované číslo ho má vždy 1)");
    // A bit that is 0 is named as the bit it is, not as a "one" of 0.
    EXPECT_EQ(LineOf(Analyse(15, u"-0", "00 00 00 00 00 00 00 00 00 80"), u"Bit celé části (explicitní jednička)"),
              "0, uložený jako bit 7 bajtu 7 (nula ho má 0)");
    EXPECT_EQ(LineOf(Analyse(15, u"1E-4950", "01 00 00 00 00 00 00 00 00 00"), u"Bit celé části (explicitní jednička)"),
              "0, uložený jako bit 7 bajtu 7 (denormalizované číslo ho má 0)");
    // The number typed as short as it is exact: not 39 digits for 1,7E38.
    EXPECT_EQ(LineOf(Analyse(12, u"1,7E38", "FF 67 3C 9E C9 7F"), u"Zadané číslo"), "1,7E38");
    // The sign of Real48 is the top bit of its last byte, here $83. The first byte $75 is 117, so
    // the exponent is 117 - 129 = -12, and 1,024 × 2^-12 gives 0,00025.
    EXPECT_EQ(LineOf(Analyse(12, u"-0,00025", "75 8D 97 6E 12 83"), u"Zadané číslo"), "-0,00025");
    // The integer bit is not counted as mantissa here, which leaves 63 of the 64 bits: the two
    // bits 01 and 61 zeros.
    EXPECT_EQ(LineOf(a, u"Mantisa (63 bitů)"), "01" + std::string(61, '0'));
    EXPECT_EQ(LineOf(a, u"Pole (znaménko | exponent | jednička | mantisa)"),
              "1 | 100000000000000 | 1 | 01" + std::string(61, '0') + " = $C000A000000000000000");
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "0, uložená hodnota je přesně zadané číslo");
    EXPECT_EQ(a.Exact, true);
}

TEST(RealAnalysis, DenormalsZerosAndLimits) {
    // 1E-45 in binary32 becomes the smallest denormal.
    const TValueAnalysis denormal = Analyse(13, u"1E-45", "01 00 00 00");
    EXPECT_EQ(LineOf(denormal, u"Druh čísla"), "denormalizované číslo");
    EXPECT_EQ(LineOf(denormal, u"Skrytá jednička"),
              "není (neukládá se; denormalizované číslo ji nemá a jeho rozpis začíná nulou)");
    // A stored exponent of 0 is read as -126, the same as a stored 1, and not as -127. Only so do
    // the denormals continue below the smallest normalized number without a gap: the lowest
    // mantissa bit is then worth 2^-23 × 2^-126 = 2^-149.
    EXPECT_EQ(LineOf(denormal, u"Exponent"),
              "uložený 0 (00000000) znamená denormalizované číslo; skutečný exponent je pak 1 - posun = 1 - 127 = "
              "-126");
    // One step below the smallest positive denormal is zero, which is written exactly and without
    // the ≈ sign.
    EXPECT_EQ(LineOf(denormal, u"Nejbližší menší hodnota typu Single"), "0");
    EXPECT_EQ(
        LineOf(denormal, u"Denormalizované číslo"),
        "zadané číslo je v absolutní hodnotě menší než nejmenší normalizované číslo typu Single (≈ 1,175494351E-38), "
        "uloží se s menším počtem platných bitů");
    EXPECT_EQ(
        LineOf(denormal, u"Chyba přesně"),
        "+4,0129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125E-46");
    EXPECT_EQ(LineOf(denormal, u"Chyba (uloženo - zadáno)"), "≈ +4,012984643E-46 (uloženo je víc, než bylo zadáno)");

    // Only the sign bit is set, in the top bit of the last byte. The analysis must look at that
    // bit and not just at the value, since -0 and 0 compare as equal.
    const TValueAnalysis negativeZero = Analyse(14, u"-0", "00 00 00 00 00 00 00 80");
    EXPECT_EQ(LineOf(negativeZero, u"Uložená hodnota"), "-0 (záporná nula)");
    EXPECT_EQ(LineOf(negativeZero, u"Znaménkový bit"), "1 (záporná nula)");
    EXPECT_EQ(LineOf(negativeZero, u"Druh čísla"), "záporná nula");
    EXPECT_EQ(LineOf(negativeZero, u"Exponent"), "uložený 0 (00000000000) a mantisa ze samých nul znamenají nulu");
    EXPECT_EQ(LineOf(Analyse(14, u"0", "00 00 00 00 00 00 00 00"), u"Znaménkový bit"), "0 (kladná nula)");
    // 2^-1074 in all its 751 digits, after its rounded value.
    EXPECT_EQ(LineOf(negativeZero, u"Nejbližší větší hodnota typu Double"), "≈ 4,9406564584124654E-324");
    const std::string above = LineOf(negativeZero, u"Nejbližší větší hodnota typu Double přesně");
    // Searching backwards from position 0 can match only at the start, so this checks the leading
    // digits alone. The length check that follows covers the rest.
    EXPECT_EQ(above.rfind("4,9406564584124654417656879286822137236505980261432476442558568", 0), 0u) << above;
    // 751 digits, one decimal comma and the five characters of E-324. The size counts bytes, which
    // works because the exact line holds ASCII characters only, without the ≈ sign.
    EXPECT_EQ(above.size(), 751 + 1 + 5u);

    // The typed number is a little above the largest finite Single, so the error is negative. The
    // next bit pattern, $7F800000, is infinity, and the upper neighbour must therefore be reported
    // as missing and not as a number.
    const TValueAnalysis largest = Analyse(13, u"3,4028235E38", "FF FF 7F 7F");
    EXPECT_EQ(LineOf(largest, u"Uložená hodnota"), "≈ 3,402823466E38");
    EXPECT_EQ(LineOf(largest, u"Uložená hodnota přesně"), "340282346638528859811704183484516925440");
    EXPECT_EQ(LineOf(largest, u"Nejbližší větší hodnota typu Single"), "žádná, větší konečnou hodnotu typ nemá");
    EXPECT_EQ(LineOf(largest, u"Chyba (uloženo - zadáno)"), "≈ -3,36147114E30 (uloženo je méně, než bylo zadáno)");
    EXPECT_EQ(LineOf(largest, u"Chyba přesně"), "-3361471140188295816515483074560");

    // Half of the smallest denormal is about 7,0E-46. The typed 1E-46 lies below that, so zero is
    // the nearest value and the analysis has to name the underflow, which the zero bytes alone
    // don't show.
    const TValueAnalysis tiny = Analyse(13, u"1E-46", "00 00 00 00");
    EXPECT_EQ(LineOf(tiny, u"Podtečení"),
              "zadané číslo je blíž nule než nejmenší kladné hodnotě typu Single (≈ 1,401298464E-45), a tak se uloží "
              "nula (bez hlášení)");
    EXPECT_EQ(LineOf(tiny, u"Skrytá jednička"), "není (neukládá se a nula ji nemá)");

    const TValueAnalysis smallest48 = Analyse(12, u"3E-39", "01 FF 27 1E AB 02");
    EXPECT_EQ(LineOf(smallest48, u"Exponent"),
              "uložený 1 (00000001), posun (bias) 129, skutečný exponent 1 - 129 = -128");
    // The exponent comes last because it sits in the lowest byte of Real48. The hex number is the
    // six bytes read from last to first, and its leading zero is dropped: $02 $AB $1E $27 $FF $01
    // becomes $2AB1E27FF01.
    EXPECT_EQ(LineOf(smallest48, u"Pole (znaménko | mantisa | exponent)"),
              "0 | 000001010101011000111100010011111111111 | 00000001 = $2AB1E27FF01");
    const TValueAnalysis zero48 = Analyse(12, u"-0", "00 00 00 00 00 00");
    // Exponent 0 alone decides that a Real48 value is zero. The mantissa has no say, unlike in the
    // IEEE layouts, where exponent 0 with a nonzero mantissa is a denormal.
    EXPECT_EQ(LineOf(zero48, u"Exponent"), "uložený 0 (00000000) znamená nulu, ostatní bajty se nečtou");
    EXPECT_EQ(LineOf(zero48, u"Poznámka"), "Real48 nemá zápornou nulu, uloží se šest bajtů $0");
    // Below half the smallest value, zero is also the nearest value.
    for (const std::u16string_view text : {u"1,4E-39", u"1E-40"}) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        const TValueAnalysis flushed48 = Analyse(12, text, "00 00 00 00 00 00");
        EXPECT_EQ(LineOf(flushed48, u"Podtečení"),
                  "Real48 nemá denormalizovaná čísla; hodnota po přečtení (80 bitů) zaokrouhlená na 40 platných bitů "
                  "je v absolutní hodnotě menší než nejmenší kladná hodnota typu Real48 (≈ 2,938735877E-39), a tak se "
                  "uloží nula (bez hlášení)")
            << AllLines(flushed48);
        EXPECT_FALSE(FindLine(flushed48, u"Dvojí zaokrouhlení"));
    }
}

TEST(RealAnalysis, DoubleRoundingThroughThe80BitValue) {
    // The 80-bit value of 60,66566261158383 lies halfway between two binary64 values.
    const auto extended = BytesOf("00 A4 B0 AB 75 A3 A9 F2 04 40");
    // Double drops the low 11 bits of the 64-bit mantissa. They are $400 here, exactly one half,
    // and the last kept bit is 0, so the tie goes down to the even mantissa ending in $614. The
    // typed number itself is slightly above the midpoint, and a single rounding would have gone
    // up.
    const auto stored = BytesOf("14 76 B5 6E 34 55 4E 40");
    // The fifth argument hands over the value as read into 80 bits. The typed text and the stored
    // bytes are then compared through it, which shows where the second rounding took place.
    const TValueAnalysis a = AnalyseBinaryReal(Type(14), u"60,66566261158383", stored.data(), u',', extended.data());
    EXPECT_EQ(LineOf(a, u"Postup"),
              "text se nejdřív přečte do 80 bitů (formát Extended) a teprve tato hodnota se zaokrouhlí na Double");
    EXPECT_EQ(LineOf(a, u"Hodnota po přečtení přesně"), "60,665662611583829999517547548748552799224853515625");
    EXPECT_EQ(LineOf(a, u"Dvojí zaokrouhlení"),
              "uloženo je ≈ 60,665662611583826, ačkoli zadanému číslu je nejblíž ≈ 60,665662611583834; hodnota po "
              "přečtení (80 bitů) leží přesně uprostřed mezi ≈ 60,665662611583826 a ≈ 60,665662611583834 a Double "
              "zaokrouhluje polovinu k sudé mantise")
        << AllLines(a);

    // 0,1 rounds the same either way: no such line.
    const auto tenth80 = BytesOf("CD CC CC CC CC CC CC CC FB 3F");
    // Single keeps the 24 bits $CCCCCC and drops $CCCCCCCCCD, which is clearly over one half. Both
    // ways round up to $CCCCCD, so the detour through 80 bits changes nothing.
    const auto tenth32 = BytesOf("CD CC CC 3D");
    EXPECT_FALSE(
        FindLine(AnalyseBinaryReal(Type(13), u"0,1", tenth32.data(), u',', tenth80.data()), u"Dvojí zaokrouhlení"));
}

TEST(RealAnalysis, ThreeStepScalingMissesTheNearestExtendedValue) {
    // Extended is the format the text is read into, so no second rounding can explain the miss;
    // the stored bytes are the result of reading. 1E400 lies about 3,5E380 above the stored value
    // but only about 3E380 below the next one.
    const TValueAnalysis a = Analyse(15, u"1E400", "E5 F9 9F CB C8 3F 76 DA 2F 45");
    const std::string line = LineOf(a, u"Vícenásobné zaokrouhlení");
    // The two values, one step apart, in as many digits as tell Extended's values apart.
    EXPECT_EQ(line,
              "uloženo je ≈ 9,99999999999999999965E399, ačkoli zadanému číslu je nejblíž ≈ 1,00000000000000000003E400; "
              "už čtení textu zaokrouhluje po každé číslici a po každém násobení či dělení mocninou deseti");
    EXPECT_EQ(LineOf(a, u"Nejbližší větší hodnota typu Extended"), "≈ 1,00000000000000000003E400");
    EXPECT_FALSE(FindLine(Analyse(15, u"0,1", "CD CC CC CC CC CC CC CC FB 3F"), u"Vícenásobné zaokrouhlení"));
}

TEST(RoundedAnalysis, HalvesGoToTheEvenWholeNumber) {
    // -2,5 reads exactly and lies halfway between -3 and -2.
    const auto extended = BytesOf("00 00 00 00 00 00 00 A0 00 C0");
    // -2 as a 64-bit two's complement number, lowest byte first.
    const auto stored = BytesOf("FE FF FF FF FF FF FF FF");
    // The value as read goes before the stored integer. Both are bare pointers, so swapping them
    // would compile if they have the same element type and would only show as wrong lines.
    const TValueAnalysis a = AnalyseRoundedInteger(Type(16), u"-2,5", extended.data(), stored.data(), u',');
    EXPECT_EQ(LineOf(a, u"Typ"), "Comp (8 bajtů), reálné číslo zaokrouhlené na celé, 64bitové celé číslo se znaménkem");
    EXPECT_EQ(LineOf(a, u"Rozsah typu"), "-9223372036854775808 až 9223372036854775807");
    EXPECT_EQ(LineOf(a, u"Hodnota po přečtení (80 bitů)"), "-2,5");
    EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"),
              "-2,5 leží přesně uprostřed mezi -3 a -2; polovina se zaokrouhluje k sudému číslu, tedy na -2");
    EXPECT_EQ(LineOf(a, u"Uložené celé číslo"), "-2 (64 bitů se znaménkem, bajty $FE $FF $FF $FF $FF $FF $FF $FF)");
    // The error is the stored value minus the typed one: -2 - (-2,5) = +0,5. A result above zero
    // means that more was stored, even though the absolute value became smaller.
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "+0,5 (uloženo je víc, než bylo zadáno)");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota typu Comp"), "-3");
    EXPECT_EQ(a.Exact, false);
}

TEST(RoundedAnalysis, TheEightyBitReadCanAlreadyRound) {
    // Twenty fraction digits read as exactly 0,5, which then rounds to 0.
    const auto extended = BytesOf("00 00 00 00 00 00 00 80 FE 3F");
    const auto stored = BytesOf("00 00 00 00 00 00 00 00");
    // Just below 0,5 the 80-bit values are 2^-65 apart, about 2,7E-20. The typed number is only
    // 1E-20 short of 0,5, less than half a step, so it reads as 0,5 and the tie rule applies to a
    // number that was no tie as typed.
    const TValueAnalysis a =
        AnalyseRoundedInteger(Type(16), u"0,49999999999999999999", extended.data(), stored.data(), u',');
    EXPECT_EQ(LineOf(a, u"Hodnota po přečtení (80 bitů)"), "0,5 (od zadaného čísla se liší o +1E-20)");
    EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"),
              "0,5 leží přesně uprostřed mezi 0 a 1; polovina se zaokrouhluje k sudému číslu, tedy na 0");
    // The error is taken against the typed text and not against the 80-bit 0,5. Its twenty digits
    // don't fit the short line, hence ≈ -0,5 here and the full number in the exact line.
    EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), "≈ -0,5 (uloženo je méně, než bylo zadáno)");
    EXPECT_EQ(LineOf(a, u"Chyba přesně"), "-0,49999999999999999999");
}

// Currency stores the amount times 10000 as an integer. The first rounding fits that product into
// 80 bits, the second takes it to a whole number, and dividing by 10000 gives the stored meaning
// back.
TEST(RoundedAnalysis, ScaledValueIsRoundedTwice) {
    struct Case {
        std::u16string_view text;
        const char* extended;
        const char* stored;
        // Null where the test leaves the product line unchecked; the loop tests for it before
        // comparing.
        const char* product;
        const char* rounding;
        const char* meaning;
        const char* error;
    };
    // The 80-bit 0,1 is about 1,36E-21 too large, so the exact product exceeds 1000 by about
    // 1,36E-17. Values near there are 2^-54, about 5,6E-17, apart, and the excess is rounded away.
    // The other two cases are ties that move in opposite directions: 1,5 goes up to 2 and 2,5 goes
    // down to 2.
    const Case cases[] = {
        {u"0,1", "CD CC CC CC CC CC CC CC FB 3F", "E8 03 00 00 00 00 00 00",
         "1000 (od přesného součinu se liší o ≈ -1,355252716E-17)", "hodnota už je celé číslo, zaokrouhlení ji nemění",
         "1000 / 10000 = 0,1", "0, uložená hodnota je přesně zadané číslo"},
        {u"0,00015", "E1 0B 93 A9 82 51 49 9D F2 3F", "02 00 00 00 00 00 00 00", nullptr,
         "1,5 leží přesně uprostřed mezi 1 a 2; polovina se zaokrouhluje k sudému číslu, tedy na 2",
         "2 / 10000 = 0,0002", "+0,00005 (uloženo je víc, než bylo zadáno)"},
        {u"0,00025", "3B DF 4F 8D 97 6E 12 83 F3 3F", "02 00 00 00 00 00 00 00", nullptr,
         "2,5 leží přesně uprostřed mezi 2 a 3; polovina se zaokrouhluje k sudému číslu, tedy na 2",
         "2 / 10000 = 0,0002", "-0,00005 (uloženo je méně, než bylo zadáno)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const auto extended = BytesOf(c.extended);
        const auto stored = BytesOf(c.stored);
        const TValueAnalysis a = AnalyseRoundedInteger(Type(17), c.text, extended.data(), stored.data(), u',');
        if (c.product) {
            EXPECT_EQ(LineOf(a, u"Vynásobeno 10000 a zaokrouhleno na 80 bitů"), c.product);
        }
        EXPECT_EQ(LineOf(a, u"Zaokrouhlení na celé číslo"), c.rounding) << AllLines(a);
        EXPECT_EQ(LineOf(a, u"Hodnota typu Currency"), c.meaning);
        // The limits of a signed 64-bit integer divided by 10000, which puts the comma before the
        // last four digits.
        EXPECT_EQ(LineOf(a, u"Rozsah typu"), "-922337203685477,5808 až 922337203685477,5807");
        EXPECT_EQ(LineOf(a, u"Chyba (uloženo - zadáno)"), c.error);
    }
}

// Through the real encoders and reader: the value before rounding is the one the text reads as.
TEST(RoundedAnalysis, FromTheTextAsTheEncoderReadsIt) {
    testing::TTestHeap heap;
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    // ShowVariable has to run first: it encodes the text into the heap, and the block address in
    // its result is what Resolve turns into the bytes to analyse. The same text, position and
    // environment must go to both calls, or the analysis would explain a different value.
    const auto scaled = ShowVariable(17, u"0,00015", env);
    const TValueAnalysis a = AnalyseValue(17, u"0,00015", heap.Resolve(scaled->BlockAddress), env);
    // The space after 1,5 is part of the check. It rules out a longer number such as 1,5000001,
    // while the remark on the difference that follows is left open.
    EXPECT_EQ(LineOf(a, u"Vynásobeno 10000 a zaokrouhleno na 80 bitů").rfind("1,5 ", 0), 0u) << AllLines(a);
    EXPECT_EQ(LineOf(a, u"Uložené celé číslo"), "2 (64 bitů se znaménkem, bajty $2 $0 $0 $0 $0 $0 $0 $0)");
    const auto rounded = ShowVariable(16, u"3,5", env);
    const TValueAnalysis b = AnalyseValue(16, u"3,5", heap.Resolve(rounded->BlockAddress), env);
    EXPECT_EQ(LineOf(b, u"Zaokrouhlení na celé číslo"),
              "3,5 leží přesně uprostřed mezi 3 a 4; polovina se zaokrouhluje k sudému číslu, tedy na 4");
    // 2,4 has no finite binary form, so the value as read is shown with ≈. It is no tie, and the
    // line names the nearer whole number without the rule for halves.
    EXPECT_EQ(LineOf(AnalyseValue(16, u"2,4", heap.Resolve(ShowVariable(16, u"2,4", env)->BlockAddress), env),
                     u"Zaokrouhlení na celé číslo"),
              "≈ 2,4 leží mezi 2 a 3; zaokrouhlí se k bližšímu z nich, tedy dolů na 2");
    // The double rounding of binary64 shows through AnalyseValue too.
    const auto doubled = ShowVariable(11, u"60,66566261158383", env);
    EXPECT_TRUE(FindLine(AnalyseValue(11, u"60,66566261158383", heap.Resolve(doubled->BlockAddress), env),
                         u"Dvojí zaokrouhlení"));
}

// Through the real reader and encoders: why the stored value is what it is where it is not simply
// the nearest one, and what became of a number too near zero, negative numbers by their absolute
// value.
TEST(RealAnalysis, NamesTheCauseOfEachRoundingAndOfEachUnderflow) {
    struct Case {
        std::int32_t position;
        std::u16string_view text;
        const char16_t* label;
        const char* line;
    };
    // The ties are one bit too long for their layout: 16777217 is 2^24 + 1 against 24 significant
    // bits, and 1099511627777 is 2^40 + 1 against 40. Single picks the even mantissa and goes
    // down, Real48 goes away from zero, so its negative case ends at the more negative neighbour.
    // In the underflow cases Single and Double keep the sign as negative zero, while Real48 stores
    // plain zero.
    const Case cases[] = {
        // A half read exactly: the layout's rule for halves decides.
        {13, u"16777217", u"Zaokrouhlení poloviny",
         "16777217 leží přesně uprostřed mezi 16777216 a 16777218; Single zaokrouhluje polovinu k sudé mantise, proto "
         "uloží 16777216"},
        {12, u"1099511627777", u"Zaokrouhlení poloviny",
         "1099511627777 leží přesně uprostřed mezi 1099511627776 a 1099511627778; Real48 zaokrouhluje polovinu od nuly "
         "(Single, Double a Extended k sudé mantise), proto uloží 1099511627778"},
        {12, u"-1099511627777", u"Zaokrouhlení poloviny",
         "-1099511627777 leží přesně uprostřed mezi -1099511627778 a -1099511627776; Real48 zaokrouhluje polovinu od "
         "nuly (Single, Double a Extended k sudé mantise), proto uloží -1099511627778"},
        // The reading itself missed the nearest 80-bit value.
        {14, u"4463603246510034371375130E95", u"Vícenásobné zaokrouhlení",
         "uloženo je ≈ 4,463603246510034E119, ačkoli zadanému číslu je nejblíž ≈ 4,4636032465100347E119; už čtení "
         "textu zaokrouhluje po každé číslici a po každém násobení či dělení mocninou deseti, takže hodnota po přečtení "
         "není 80bitová hodnota nejbližší zadanému číslu, a její zaokrouhlení na Double pak nedalo hodnotu nejbližší "
         "zadanému číslu"},
        // 2^-150 lies halfway between 0 and the smallest denormal; the text reads a little above it.
        {13,
         u"7,00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625E-"
         u"46",
         u"Vícenásobné zaokrouhlení",
         "uloženo je ≈ 1,401298464E-45, ačkoli zadané číslo leží přesně uprostřed mezi 0 a ≈ 1,401298464E-45 a Single "
         "zaokrouhluje polovinu k sudé mantise, podle čehož by se uložilo 0; už čtení textu zaokrouhluje po každé "
         "číslici a po každém násobení či dělení mocninou deseti, takže hodnota po přečtení není 80bitová hodnota "
         "nejbližší zadanému číslu, a její zaokrouhlení na Single pak nedalo hodnotu, kterou dává pravidlo pro "
         "polovinu"},
        // The reading misses the nearest 80-bit value (≈ 1,03155918506623827798E-10), Double's value does not move.
        {14, u"1,031559185066238278E-10", u"Vícenásobné zaokrouhlení",
         "hodnota po přečtení (80 bitů) není 80bitová hodnota nejbližší zadanému číslu (ta je ≈ "
         "1,03155918506623827798E-10), protože už čtení textu zaokrouhluje po každé číslici a po každém násobení či "
         "dělení mocninou deseti; zaokrouhlení na Double přesto dalo hodnotu nejbližší zadanému číslu"},
        {13, u"-1E-46", u"Podtečení",
         "zadané číslo je blíž nule než záporné hodnotě typu Single nejbližší nule (≈ -1,401298464E-45), a tak se "
         "uloží záporná nula (bez hlášení)"},
        {14, u"-1E-330", u"Podtečení",
         "zadané číslo je blíž nule než záporné hodnotě typu Double nejbližší nule (≈ -4,940656458E-324), a tak se "
         "uloží záporná nula (bez hlášení)"},
        {13, u"-1E-40", u"Denormalizované číslo",
         "zadané číslo je v absolutní hodnotě menší než nejmenší normalizované číslo typu Single (≈ 1,175494351E-38), "
         "uloží se s menším počtem platných bitů"},
        // Real48 rounds to 40 bits, then stores zero below its smallest value, though that one may be nearer:
        // 2,93873587705E-39 is 2^-128 - 1,07 × 2^-167 and rounds to 2^-128 - 2^-167.
        {12, u"-2,9E-39", u"Podtečení",
         "Real48 nemá denormalizovaná čísla; hodnota po přečtení (80 bitů) zaokrouhlená na 40 platných bitů je "
         "v absolutní hodnotě menší než nejmenší kladná hodnota typu Real48 (≈ 2,938735877E-39), a tak se uloží nula "
         "(bez hlášení), ačkoli zadanému číslu je nejblíž ≈ -2,938735877E-39"},
        {12, u"2,93873587705E-39", u"Podtečení",
         "Real48 nemá denormalizovaná čísla; hodnota po přečtení (80 bitů) zaokrouhlená na 40 platných bitů je "
         "v absolutní hodnotě menší než nejmenší kladná hodnota typu Real48 (≈ 2,938735877E-39), a tak se uloží nula "
         "(bez hlášení), ačkoli zadanému číslu je nejblíž ≈ 2,938735877E-39"},
    };
    testing::TTestHeap heap;
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    // All cases share one heap, and each is encoded and analysed before the next one starts. The
    // label picks the single cause expected for that input.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + Utf16ToUtf8(c.text));
        const auto view = ShowVariable(c.position, c.text, env);
        const TValueAnalysis a = AnalyseValue(c.position, c.text, heap.Resolve(view->BlockAddress), env);
        EXPECT_EQ(LineOf(a, c.label), c.line) << AllLines(a);
        // One cause a line: a half is no double rounding, an underflow no "nearest" line.
        EXPECT_FALSE(FindLine(a, u"Dvojí zaokrouhlení")) << AllLines(a);
    }
    // A value read exactly and not halfway needs no such line.
    const auto view = ShowVariable(13, u"16777218", env);
    // 16777218 is even, so it fits 24 significant bits with a step of 2 and is stored unchanged.
    // It borders directly on the tie 16777217 from the first case.
    const TValueAnalysis exact = AnalyseValue(13, u"16777218", heap.Resolve(view->BlockAddress), env);
    EXPECT_FALSE(FindLine(exact, u"Zaokrouhlení poloviny")) << AllLines(exact);
}

TEST(RoundedAnalysis, LimitsHaveNoNeighbourBeyond) {
    const auto extended = BytesOf("FF FF FF FF FF FF FF FF 3D 40");  // 2^63 - 1
    // The largest signed 64-bit integer: every bit but the sign is set, with the sign in the last
    // byte.
    const auto stored = BytesOf("FF FF FF FF FF FF FF 7F");
    const TValueAnalysis a =
        AnalyseRoundedInteger(Type(16), u"9223372036854775807", extended.data(), stored.data(), u',');
    // Adding 1 would overflow to the most negative number, so the limit has to be recognised
    // before stepping up. Stepping down remains possible and is checked next.
    EXPECT_EQ(LineOf(a, u"Nejbližší větší hodnota typu Comp"), "žádná, 64bitové celé číslo dál nesahá");
    EXPECT_EQ(LineOf(a, u"Nejbližší menší hodnota typu Comp"), "9223372036854775806");
    EXPECT_EQ(a.Exact, true);
}

}  // namespace
}  // namespace bajty::analysis
