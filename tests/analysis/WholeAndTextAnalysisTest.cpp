// The analysis of whole numbers, the truth value, the character and the text kinds.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/EncodeValue.h"
#include "core/analysis/AnalysisFamilies.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/TestHeap.h"

namespace bajty::analysis {
namespace {

using testing::AllLines;
using testing::BytesOf;
using testing::LineOf;

// Gives a copy of the catalogue entry. The position must exist, because the result of TypeAt is
// dereferenced without a check.
TTypeFacts Type(std::int32_t position) { return *TypeAt(position); }

// The type picked, its range, whether the typed number lies in it, and what the stored bytes
// hold as that type: signed and unsigned types of each width, both ends of their ranges and
// one step beyond. A hexadecimal text whose digits reach the sign bit is a 32-bit pattern: the
// program reads it as a signed number, Cardinal takes its 32 bits without a sign, and only
// where bits are dropped does the stored value differ from it.
TEST(WholeAnalysis, TheTypeItsRangeAndWhatWasStored) {
    // The bytes are written in memory order, lowest first, and are handed to the analysis as they
    // stand; nothing in this test encodes the text. A new row therefore needs bytes that agree
    // with its text, or the lines about the stored value make no sense.
    struct Case {
        std::int32_t position;
        std::u16string_view text;
        const char* bytes;
        // Given without the sentence on unchecked ranges, which the loop adds for the answers that
        // need it.
        const char* inRange;
        const char* stored;
        // True when the stored value equals the value as the program read it, or keeps the whole
        // typed bit pattern. It is not the same as lying in the range: -$80000001 lies in the
        // range of Int64 and is still not exact, since reading already changed it.
        bool exact;
    };
    const char* const unchecked = "; program rozsah nekontroluje a nic nehlásí";
    // The stored value is the number moved by whole multiples of 2 to the width. 1000 is $3E8, a
    // Byte keeps $E8, and 1000 - 3 × 256 = 232. 40000 is $9C40, stored as 40 9C, and as a signed
    // 16-bit number it is 40000 - 65536 = -25536. $FFFF does not reach bit 31, so it is read as
    // 65535 and not as -1, unlike $FFFFFFFF.
    const Case cases[] = {
        {3, u"-128", "80", "ano", "-128, tedy přesně zadané číslo", true},
        {3, u"127", "7F", "ano", "127, tedy přesně zadané číslo", true},
        {3, u"128", "80", "ne, 128 je větší než 127",
         "-128 = 128 - 256 (2^8); ShortInt uchová ze zadaného čísla jen 8 bitů a čte je se znaménkem", false},
        {3, u"-129", "7F", "ne, -129 je menší než -128",
         "127 = -129 + 256 (2^8); ShortInt uchová ze zadaného čísla jen 8 bitů a čte je se znaménkem", false},
        {7, u"0", "00", "ano", "0, tedy přesně zadané číslo", true},
        {7, u"255", "FF", "ano", "255, tedy přesně zadané číslo", true},
        {7, u"256", "00", "ne, 256 je větší než 255",
         "0 = 256 - 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka", false},
        {7, u"-1", "FF", "ne, -1 je menší než 0",
         "255 = -1 + 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka", false},
        {7, u"1000", "E8", "ne, 1000 je větší než 255",
         "232 = 1000 - 3 × 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka", false},
        {4, u"40000", "40 9C", "ne, 40000 je větší než 32767",
         "-25536 = 40000 - 65536 (2^16); SmallInt uchová ze zadaného čísla jen 16 bitů a čte je se znaménkem", false},
        {4, u"-32768", "00 80", "ano", "-32768, tedy přesně zadané číslo", true},
        {4, u"$FFFF", "FF FF", "ne, 65535 je větší než 32767",
         "-1 = 65535 - 65536 (2^16); SmallInt uchová ze zadaného čísla jen 16 bitů a čte je se znaménkem", false},
        {8, u"65535", "FF FF", "ano", "65535, tedy přesně zadané číslo", true},
        {8, u"65536", "00 00", "ne, 65536 je větší než 65535",
         "0 = 65536 - 65536 (2^16); Word uchová ze zadaného čísla jen 16 bitů a čte je bez znaménka", false},
        {2, u"2147483647", "FF FF FF 7F", "ano", "2147483647, tedy přesně zadané číslo", true},
        // A 32-bit pattern: all its bits are kept.
        {5, u"$FFFFFFFF", "FF FF FF FF", "ano (-1)", "-1, tedy přesně přečtená hodnota", true},
        {2, u"$80000000", "00 00 00 80", "ano (-2147483648)", "-2147483648, tedy přesně přečtená hodnota", true},
        {9, u"$FFFFFFFF", "FF FF FF FF", "ano (4294967295)", "4294967295, tedy zadaný vzor bitů čtený bez znaménka",
         true},
        {6, u"$FFFFFFFF", "FF FF FF FF FF FF FF FF", "ano (-1)", "-1, tedy přesně přečtená hodnota", true},
        // A pattern a narrower type drops bits of; the same bytes as -1 typed.
        {7, u"$FFFFFFFF", "FF", "ne, -1 je menší než 0",
         "255 = -1 + 256 (2^8); Byte uchová z přečtené hodnoty jen 8 bitů a čte je bez znaménka", false},
        {3, u"$FFFFFFFF", "FF", "ano (-1)", "-1, tedy přesně přečtená hodnota", true},
        // Cardinal keeps all 32 bits of -1 and reads them without a sign.
        {9, u"-1", "FF FF FF FF", "ne, -1 je menší než 0",
         "4294967295 = -1 + 4294967296 (2^32); Cardinal čte týchž 32 bitů bez znaménka", false},
        {6, u"-2147483648", "00 00 00 80 FF FF FF FF", "ano", "-2147483648, tedy přesně zadané číslo", true},
        // A minus before digits beyond 2^31: the number changes already as it is read.
        {2, u"-$80000001", "FF FF FF 7F", "ne, -2147483649 je menší než -2147483648",
         "2147483647, stejná jako přečtená hodnota; zadané číslo se změnilo už při čtení", false},
        {6, u"-$80000001", "FF FF FF 7F 00 00 00 00",
         "ano; program ale čte text jen jako 32bitové číslo se znaménkem, -2147483648 až 2147483647, a v tomto "
         "rozsahu zadané číslo neleží",
         "2147483647, stejná jako přečtená hodnota; zadané číslo se změnilo už při čtení", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + Utf16ToUtf8(c.text));
        // The bytes from BytesOf last only until this statement ends, so the analysis has to hold
        // its own texts and must not point back into them.
        const TValueAnalysis a = AnalyseWholeNumber(Type(c.position), c.text, BytesOf(c.bytes).data());
        const std::string inRange = LineOf(a, u"Leží v rozsahu typu");
        // An answer that begins with "ano" must stand without the sentence on unchecked ranges,
        // and any other must end with it. The choice follows the actual answer, but the expected
        // text comes from the table, so a wrong "ne" still fails.
        EXPECT_EQ(inRange, std::string(c.inRange) + (inRange.rfind("ano", 0) == 0 ? "" : unchecked)) << AllLines(a);
        EXPECT_EQ(LineOf(a, u"Uložená hodnota"), c.stored) << AllLines(a);
        EXPECT_EQ(a.Exact, c.exact);
        // Only the beginning, the name and the opening bracket, is compared here; the whole line
        // has a test of its own.
        EXPECT_EQ(LineOf(a, u"Typ").rfind(Utf16ToUtf8(Type(c.position).Name) + " (", 0), 0u) << LineOf(a, u"Typ");
    }
}

TEST(WholeAnalysis, NamesTheTypeAndItsRange) {
    struct Case {
        std::int32_t position;
        const char* type;
        const char* range;
        const char* counterpart;  // the label of the same bytes in the other type, or nothing
    };
    const Case cases[] = {
        {3, "ShortInt (1 bajt, 8 bitů), celé číslo se znaménkem", "-128 až 127", "Tytéž bajty čtené jako Byte"},
        {8, "Word (2 bajty, 16 bitů), celé číslo bez znaménka", "0 až 65535", "Tytéž bajty čtené jako SmallInt"},
        {2, "Integer (4 bajty, 32 bitů), celé číslo se znaménkem", "-2147483648 až 2147483647",
         "Tytéž bajty čtené jako Cardinal"},
        {9, "Cardinal (4 bajty, 32 bitů), celé číslo bez znaménka", "0 až 4294967295",
         "Tytéž bajty čtené jako Integer"},
        {6, "Int64 (8 bajtů, 64 bitů), celé číslo se znaménkem", "-9223372036854775808 až 9223372036854775807",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Eight zero bytes cover the widest type in the table, and narrower types use fewer of
        // them. Zero reads the same with and without a sign, so the counterpart line must say 0 in
        // each row that has one.
        const TValueAnalysis a = AnalyseWholeNumber(Type(c.position), u"0", BytesOf("00 00 00 00 00 00 00 00").data());
        EXPECT_EQ(LineOf(a, u"Typ"), c.type);
        EXPECT_EQ(LineOf(a, u"Rozsah typu"), c.range);
        if (c.counterpart) {
            EXPECT_EQ(LineOf(a, Utf8ToUtf16(c.counterpart).value()), "0");
        } else {
            // Int64 must get no counterpart line under any type name, so the search goes through
            // all lines for the common start of the label.
            EXPECT_EQ(AllLines(a).find("Tytéž bajty"), std::string::npos) << AllLines(a);
        }
    }
    // The same bytes as the other type of the width: 40000 in SmallInt is 40000 as a Word.
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(4), u"40000", BytesOf("40 9C").data()), u"Tytéž bajty čtené jako Word"),
              "40000");
}

TEST(WholeAnalysis, TheValueReadTheBytesKeptAndTheSignExtension) {
    // The digits reach bit 31, so the text is a bit pattern and is labelled as one; the line for a
    // typed number must be absent. The pattern is read as -2147483648, and widening it to eight
    // bytes repeats its top bit, 1, which makes the four upper bytes $FF.
    const TValueAnalysis hex = AnalyseWholeNumber(Type(6), u"$80000000", BytesOf("00 00 00 80 FF FF FF FF").data());
    EXPECT_EQ(LineOf(hex, u"Zadaný vzor bitů"), "$80000000 (jako číslo bez znaménka 2147483648)");
    EXPECT_FALSE(FindLine(hex, u"Zadané číslo"));
    EXPECT_EQ(LineOf(hex, u"Přečtená hodnota"),
              "-2147483648; program čte 32bitový vzor bitů jako číslo se znaménkem, ve dvojkovém doplňku");
    EXPECT_EQ(LineOf(hex, u"Uloží se"), "4 bajty přečtené hodnoty, $0 $0 $0 $80, a za nimi 4 bajty rozšíření znaménka");
    EXPECT_NE(LineOf(hex, u"Rozšíření znaménka").find("a ten je 1 (číslo je záporné), proto čtyřikrát $FF"),
              std::string::npos);
    // A minus before digits that stay below the sign bit is an ordinary negative number: -16 fits
    // ShortInt and is stored as 256 - 16 = 240, which is $F0.
    const TValueAnalysis negativeHex = AnalyseWholeNumber(Type(3), u"-$10", BytesOf("F0").data());
    EXPECT_EQ(LineOf(negativeHex, u"Zadané číslo"), "-16 (šestnáctkově -$10)");
    EXPECT_EQ(LineOf(negativeHex, u"Uložená hodnota"), "-16, tedy přesně zadané číslo");
    // Inverting $80000001 gives $7FFFFFFE and adding 1 gives $7FFFFFFF, so a number typed with a
    // minus comes out positive.
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(2), u"-$80000001", BytesOf("FF FF FF 7F").data()), u"Přečtená hodnota"),
              "2147483647; šestnáctkové číslice dávají 32bitový vzor bitů $80000001, znaménko minus z něj udělá "
              "dvojkový doplněk $7FFFFFFF (obrácené bity a +1; co přeteče za 32 bitů, se zahodí) a program ho čte "
              "jako číslo se znaménkem");
    // Spaces in front do not stop the number from being read. 300 is $12C, so its four bytes are
    // $2C $1 $0 $0 and ShortInt keeps only the first.
    const TValueAnalysis decimal = AnalyseWholeNumber(Type(3), u"  300", BytesOf("2C").data());
    EXPECT_EQ(LineOf(decimal, u"Přečtená hodnota"),
              "300; program čte každý text jako 32bitové celé číslo se znaménkem");
    // The bits from the top one down, and that the bytes lie the other way round.
    EXPECT_EQ(LineOf(decimal, u"Dvojkově (32 bitů, od nejvyššího bitu)"),
              "00000000 00000000 00000001 00101100 = $12C; v paměti leží bajty v opačném pořadí, nejnižší první");
    EXPECT_EQ(LineOf(decimal, u"Uloží se"), "nejnižší bajt přečtené hodnoty, $2C; zbylé 3 bajty $1 $0 $0 se zahodí");
    // Together with the cases around it this covers the three ways of storing the four bytes read:
    // some are dropped, all are kept, or, for Int64, four more are added.
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(8), u"300", BytesOf("2C 01").data()), u"Uloží se"),
              "2 nejnižší bajty přečtené hodnoty, $2C $1; zbylé 2 bajty $0 $0 se zahodí");
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(2), u"300", BytesOf("2C 01 00 00").data()), u"Uloží se"),
              "všechny 4 bajty přečtené hodnoty, $2C $1 $0 $0");
}

TEST(BooleanAnalysis, SaysWhichTextCountsAsTrue) {
    const std::uint8_t one = 1;
    const std::uint8_t zero = 0;
    // The analysis is given the stored byte next to the text, so the two have to agree: one goes
    // with a text that counts as True, zero with the others.
    const TValueAnalysis isTrue = AnalyseBoolean(Type(0), u"True", &one);
    EXPECT_EQ(LineOf(isTrue, u"Typ"), "Boolean (1 bajt), logická hodnota");
    EXPECT_EQ(LineOf(isTrue, u"Vyhodnocení"),
              "text se přesně shoduje s jedním z textů TRUE, True, true a 1, proto se uloží True");
    EXPECT_EQ(LineOf(isTrue, u"Uložený bajt"), "$1 (00000001), True");
    EXPECT_FALSE(FindLine(isTrue, u"Pozor"));
    EXPECT_EQ(LineOf(AnalyseBoolean(Type(0), u"tRUE", &zero), u"Vyhodnocení"),
              "text se neshoduje přesně s žádným z textů TRUE, True, true a 1, proto se uloží False (bez hlášení)");
    // Each text a pupil would take for True gets the reason it is not.
    struct Case {
        std::u16string_view text;
        const char* warning;  // nothing where none is due
    };
    // A warning is due only where a reader could expect True. Texts that are numbers get one when
    // the number is not zero, so 01, +1 and 2 have it while 0 and 00 do not. The two rows with
    // spaces differ in the noun: one space in the first, several in the second.
    const Case cases[] = {
        {u"tRUE", "od textu true se liší jen velikostí písmen; program velká a malá písmena rozlišuje"},
        {u"true ", "text má na začátku nebo na konci mezeru; program mezery neodstraňuje, a proto se True neuloží"},
        {u"  1 ", "text má na začátku nebo na konci mezery; program mezery neodstraňuje, a proto se True neuloží"},
        {u"01", "program porovnává text, ne číslo; True dá jen přesně text 1, ne 01"},
        {u"+1", "program porovnává text, ne číslo; True dá jen přesně text 1, ne +1"},
        {u"2", "program porovnává text, ne číslo; True dá jen přesně text 1, ne 2"},
        {u"0", nullptr},
        {u"00", nullptr},
        {u"false", nullptr},
        {u"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const TValueAnalysis a = AnalyseBoolean(Type(0), c.text, &zero);
        if (c.warning) {
            EXPECT_EQ(LineOf(a, u"Pozor"), c.warning);
        } else {
            EXPECT_FALSE(FindLine(a, u"Pozor")) << AllLines(a);
        }
        // Warned about or not, each of these texts is stored as False.
        EXPECT_EQ(a.StoredValue, u"False");
    }
}

TEST(CharAnalysis, FirstCodeUnitAndSurrogates) {
    // č is $10D, which lies in memory as 0D 01. The window shows one byte of it, so the analysis
    // has to say that the upper byte is at the next address.
    const TValueAnalysis plain = AnalyseChar16(Type(19), u"čau", BytesOf("0D 01").data());
    EXPECT_EQ(LineOf(plain, u"Uložená kódová jednotka"), "č = $10D (269), bajty $D $1");
    EXPECT_EQ(LineOf(plain, u"Okno ukazuje"), "jen bajt 0, nejnižší bajt kódu ($D); bajt 1 ($1) leží na další adrese");
    EXPECT_EQ(LineOf(plain, u"Editační pole"), "po zobrazení v něm zůstane jen uložený znak č");
    // Two of the three code units are dropped, so the result is not exact even though č itself is
    // stored whole.
    EXPECT_EQ(plain.Exact, false);
    // The rest of the text, with the noun and the verb agreeing with its count.
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"ab", BytesOf("61 00").data()), u"Co se uložilo"),
              "jen první kódová jednotka UTF-16; zbývající 1 kódová jednotka se nepoužije");
    EXPECT_EQ(LineOf(plain, u"Co se uložilo"),
              "jen první kódová jednotka UTF-16; zbývající 2 kódové jednotky se nepoužijí");
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"Ahoj", BytesOf("41 00").data()), u"Co se uložilo"),
              "jen první kódová jednotka UTF-16; zbývající 3 kódové jednotky se nepoužijí");
    // Eleven code units less the stored one leave ten. From five up Czech puts the noun in the
    // genitive plural and the verb in the singular, unlike the forms for 1 and for 2 to 4 above.
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"Ahoj, světe", BytesOf("41 00").data()), u"Co se uložilo"),
              "jen první kódová jednotka UTF-16; zbývajících 10 kódových jednotek se nepoužije");

    const TValueAnalysis single = AnalyseChar16(Type(19), u"A", BytesOf("41 00").data());
    EXPECT_EQ(LineOf(single, u"Co se uložilo"), "celý text, protože má jedinou kódovou jednotku UTF-16");
    EXPECT_EQ(single.Exact, true);
    // Characters that show as nothing are named.
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"\t", BytesOf("09 00").data()), u"Uložená kódová jednotka"),
              "U+0009 = $9 (9), bajty $9 $0");
    // An ordinary space is called by its name, both as the stored unit and in the edit field,
    // while the tab and the no-break space get their code in the U+ form.
    const TValueAnalysis blank = AnalyseChar16(Type(19), u" ", BytesOf("20 00").data());
    EXPECT_EQ(LineOf(blank, u"Uložená kódová jednotka"), "mezera = $20 (32), bajty $20 $0");
    EXPECT_EQ(LineOf(blank, u"Editační pole"), "po zobrazení v něm zůstane jen mezera");
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"\u00A0", BytesOf("A0 00").data()), u"Uložená kódová jednotka"),
              "U+00A0 = $A0 (160), bajty $A0 $0");

    // $1F600 is split into $D83D and $DE00, and only the first is stored, as 3D D8. The line for
    // the stored unit shows no character before the code, because half of a pair is none.
    const TValueAnalysis emoji = AnalyseChar16(Type(19), u"\U0001F600!", BytesOf("3D D8").data());
    EXPECT_EQ(LineOf(emoji, u"Uložená kódová jednotka"), "$D83D (55357), bajty $3D $D8");
    EXPECT_EQ(LineOf(emoji, u"Náhradní pár"),
              "první znak 😀 = $1F600 leží mimo základní rovinu Unicode; UTF-16 ho zapisuje náhradním párem $D83D "
              "$DE00 a uloží se jen první jednotka $D83D, která sama o sobě znakem není");
    EXPECT_EQ(emoji.Exact, false);
}

// The text kinds stored by their encoders on a test heap, so that the heap strings are real.
class TextAnalysisTest : public ::testing::Test {
protected:
    // Encodes first and analyses afterwards, because the analysis reads what the encoder left in
    // the block and, for the reference kinds, follows the address to the string on the heap. Each
    // call takes a new block and block_ holds the last one.
    TValueAnalysis Store(TVariableKind kind, std::u16string_view text) {
        block_ = heap_.ObtainBlock(kind == vkShortText ? 256 : 10);
        // Bytes 0 to 3 hold the address in the reference kinds, so the block starts with a null
        // reference and not with whatever was there. In a short text the same bytes are the length
        // and the first three characters.
        std::memset(block_.Bytes, 0, 4);
        EncodeValue(kind, text, block_, env_);
        return AnalyseText(*TypeAt(FirstPositionOf(kind)), text, block_.Bytes, env_);
    }
    // The start address is fixed because the expected texts below spell out addresses counted from
    // it; changing it changes them all.
    testing::TTestHeap heap_{0x02A3B4C0};
    testing::TAsciiConversion ansi_;
    // Takes heap_ and ansi_, so it has to be declared after both.
    TEncodingEnvironment env_{heap_, ansi_, u','};
    TStorageBlock block_;
};

TEST_F(TextAnalysisTest, ReferenceShowsTheHeapStringAndItsBookkeeping) {
    const TValueAnalysis a = Store(vkAnsiRef, u"Ahoj");
    // The block takes 10 bytes from 02A3B4C0; the string's 8 bytes of bookkeeping follow.
    EXPECT_EQ(LineOf(a, u"Odkaz (bajty 0 až 3)"),
              "$02A3B4D2 (bajty $D2 $B4 $A3 $2), adresa prvního znaku řetězce na haldě");
    // 02A3B4C0 + 10 = 02A3B4CA is where the bookkeeping starts, and 8 bytes more give 02A3B4D2,
    // the address kept in the variable. The reference thus points past the bookkeeping, straight
    // at the first character.
    EXPECT_EQ(LineOf(a, u"Hlavička řetězce"),
              "od adresy $02A3B4CA bajty $1 $0 $0 $0 $4 $0 $0 $0, tedy velikost znaku 1 bajt a délka 4 bajty bez "
              "ukončovací nuly");
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce 1250"), "$41 $68 $6F $6A");
    EXPECT_EQ(LineOf(a, u"Za posledním znakem"), "ukončovací nula $0");
    EXPECT_EQ(LineOf(a, u"Převod"), "4 znaky textu → 4 bajty v kódové stránce 1250");
    EXPECT_EQ(LineOf(a, u"Nahrazené znaky"), "žádné, kódová stránka 1250 má všechny znaky textu");
    EXPECT_EQ(LineOf(a, u"Bajty 4 až 9"), "k proměnné nepatří; okno ukazuje 10 řádků bloku paměti");
    EXPECT_EQ(a.Exact, true);

    // The same word that loses two letters as a single character is kept whole here. The length
    // counts code units, so it is 3 although the characters take 6 bytes, and the terminating zero
    // is two bytes wide.
    const TValueAnalysis wide = Store(vkWideRef, u"čau");
    EXPECT_EQ(LineOf(wide, u"Kódové jednotky UTF-16"), "$10D $61 $75; bajty $D $1 $61 $0 $75 $0");
    EXPECT_FALSE(FindLine(wide, u"Náhradní pár"));
    EXPECT_EQ(LineOf(wide, u"Za posledním znakem"), "ukončovací nula $0 $0");
    EXPECT_NE(LineOf(wide, u"Hlavička řetězce").find("velikost znaku 2 bajty a délka 3 kódové jednotky"),
              std::string::npos);
    EXPECT_EQ(wide.Exact, true);
}

TEST_F(TextAnalysisTest, EmptyTextGivesTheNullReference) {
    // There is no string on the heap to describe, so the analysis must manage without following
    // the address. A null reference is still the exact form of an empty text.
    const TValueAnalysis a = Store(vkWideRef, u"");
    EXPECT_EQ(LineOf(a, u"Odkaz (bajty 0 až 3)"),
              "nulový odkaz (nil), bajty $0 $0 $0 $0; pro prázdný text program řetězec nevytváří");
    EXPECT_EQ(a.StoredValue, u"nulový odkaz (nil)");
    EXPECT_EQ(a.Exact, true);
}

TEST_F(TextAnalysisTest, ShortTextTellsTheLengthAndWhatWasCut) {
    const TValueAnalysis a = Store(vkShortText, u"Ahoj");
    EXPECT_EQ(LineOf(a, u"Bajt délky"), "4 ($4), počet bajtů textu; délka se počítá v bajtech, ne ve znacích");
    // Byte 0 is the length, so the characters start at byte 1 and the label's range ends at the
    // length itself; what is unused begins one byte later.
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce 1250 (bajty 1 až 4)"), "$41 $68 $6F $6A");
    EXPECT_EQ(LineOf(a, u"Zkrácení"), "žádné, text se vešel celý");
    // The bytes past the text belong to the variable: no "rest of the block".
    EXPECT_EQ(LineOf(a, u"Nevyužité bajty proměnné"), "bajty 5 až 255 program nezapisuje, jejich obsah není určen");
    EXPECT_EQ(a.Exact, true);
    // One byte is not a run.
    EXPECT_EQ(LineOf(Store(vkShortText, u"A"), u"Znaky v kódové stránce 1250 (bajt 1)"), "$41");
    // 254 characters fill bytes 1 to 254, which leaves a single unused byte, and the sentence has
    // to turn to the singular.
    EXPECT_EQ(LineOf(Store(vkShortText, std::u16string(254, u'a')), u"Nevyužité bajty proměnné"),
              "bajt 255 program nezapisuje, jeho obsah není určen");

    // The length is one byte, so 255 is the most it can say: of 300 code units 300 - 255 = 45 are
    // lost. With all 255 places taken there is no line on unused bytes either.
    const TValueAnalysis longer = Store(vkShortText, std::u16string(300, u'a'));
    EXPECT_EQ(LineOf(longer, u"Zkrácení"),
              "text má 300 kódových jednotek UTF-16; program vzal prvních 255, zbývajících 45 kódových jednotek se "
              "zahodilo");
    // The rest agrees with its count: 1, 2 to 4, 5 and more.
    struct Case {
        std::size_t units;
        const char* rest;
    };
    // The lengths are 255 plus 1, 2, 4 and 5: the edges of the three Czech number forms, which
    // change the participle, the noun and the verb together.
    for (const Case c :
         {Case{256, "zbývající 1 kódová jednotka se zahodila"}, Case{257, "zbývající 2 kódové jednotky se zahodily"},
          Case{259, "zbývající 4 kódové jednotky se zahodily"},
          Case{260, "zbývajících 5 kódových jednotek se zahodilo"}}) {
        const std::string cut = LineOf(Store(vkShortText, std::u16string(c.units, u'a')), u"Zkrácení");
        // Compares only from the word for the remaining units to the end. If that word is missing,
        // find gives npos and substr throws, which also fails the test.
        EXPECT_EQ(cut.substr(cut.find("zbýv")), c.rest) << cut;
    }
    EXPECT_EQ(LineOf(longer, u"Nahrazené znaky"), "žádné, kódová stránka 1250 má všechny znaky textu");
    EXPECT_FALSE(FindLine(longer, u"Nevyužité bajty proměnné"));
    EXPECT_EQ(longer.Exact, false);
}

// A code page of several bytes a character, to see the cut at byte 255 and the failed conversion.
class TMultiByteConversion final : public TAnsiConversion {
public:
    // The width is the number of bytes for each UTF-16 code unit and must not be zero, since
    // ToUnicode divides by it.
    explicit TMultiByteConversion(std::size_t width) : width_(width) {}
    // The content of the text does not matter, only its length; each byte is the letter x, $78,
    // which is the value the expected sentences quote.
    std::string FromUnicode(std::u16string_view text) const override { return std::string(text.size() * width_, 'x'); }
    std::u16string ToUnicode(std::string_view bytes) const override {
        // Bytes that do not make up a whole character are dropped by the division. The tests use
        // texts made of ž alone, so converting there and back gives the same text.
        return std::u16string(bytes.size() / width_, u'ž');
    }
    std::uint32_t CodePage() const override { return 932; }

private:
    std::size_t width_;
};

TEST(ShortTextAnalysis, CutAtByte255InADoubleByteCodePage) {
    testing::TTestHeap heap;
    TMultiByteConversion twoBytes(2);
    TMultiByteConversion threeBytes(3);
    std::array<std::uint8_t, 256> bytes{};
    // Only the length byte is set and the rest stays zero. The expected sentence still quotes $78
    // for byte 255, so the analysis must work out the cut by converting the text again and not
    // from the stored characters.
    bytes[0] = 255;
    const TTypeFacts shortString = *TypeAt(22);
    // 200 characters of two bytes make 400. The 255 stored bytes hold 127 whole characters, 254
    // bytes, and one byte of the next; 400 - 255 = 145 are lost.
    const TValueAnalysis a = AnalyseText(shortString, std::u16string(200, u'ž'), bytes.data(), {heap, twoBytes, u','});
    // The 128th character's two bytes straddle the cut: its first byte is stored alone.
    EXPECT_EQ(
        LineOf(a, u"Zkrácení"),
        "převod dal 400 bajtů, program uložil prvních 255 bajtů, zbývajících 145 bajtů se zahodilo; poslední znak "
        "ž ($78 $78) se tím rozdělil a bajt 255 ($78) sám o sobě znakem není");
    // 85 characters of three bytes fill 255 bytes exactly: the cut falls between characters.
    const TValueAnalysis even =
        AnalyseText(shortString, std::u16string(86, u'ž'), bytes.data(), {heap, threeBytes, u','});
    // 86 × 3 = 258 and 85 × 3 = 255, so exactly one character is lost and the sentence must not
    // speak of a divided one.
    EXPECT_EQ(LineOf(even, u"Zkrácení"),
              "převod dal 258 bajtů, program uložil prvních 255 bajtů, zbývající 3 bajty se zahodily");
    // A length of 0 with a text that is not empty stands for a failed conversion. 200 × 3 = 600
    // bytes is more than the 511 of the work area, while the 400 and 258 bytes above fit and are
    // merely cut.
    bytes[0] = 0;
    const TValueAnalysis failed =
        AnalyseText(shortString, std::u16string(200, u'ž'), bytes.data(), {heap, threeBytes, u','});
    EXPECT_EQ(LineOf(failed, u"Zkrácení"),
              "převod by dal 600 bajtů, víc než se vejde do pracovní oblasti (511 bajtů); převod selhal a délka je 0")
        << AllLines(failed);
}

}  // namespace
}  // namespace bajty::analysis
