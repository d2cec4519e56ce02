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

TTypeFacts Type(std::int32_t position) { return *TypeAt(position); }

// The type picked, its range, whether the typed number lies in it, and what the stored bytes
// hold as that type: signed and unsigned types of each width, both ends of their ranges and
// one step beyond, and hexadecimal texts whose 32-bit pattern is not the number typed.
TEST(WholeAnalysis, TheTypeItsRangeAndWhatWasStored) {
    struct Case {
        std::int32_t position;
        std::u16string_view text;
        const char* bytes;
        const char* inRange;
        const char* stored;
    };
    const char* const unchecked = "; program rozsah nekontroluje a nic nehlásí";
    const Case cases[] = {
        {3, u"-128", "80", "ano", "-128, přesně zadané číslo"},
        {3, u"127", "7F", "ano", "127, přesně zadané číslo"},
        {3, u"128", "80", "ne, 128 je větší než 127",
         "-128 = 128 - 256 (2^8); ShortInt uchová ze zadaného čísla jen 8 bitů a čte je se znaménkem"},
        {3, u"-129", "7F", "ne, -129 je menší než -128",
         "127 = -129 + 256 (2^8); ShortInt uchová ze zadaného čísla jen 8 bitů a čte je se znaménkem"},
        {7, u"0", "00", "ano", "0, přesně zadané číslo"},
        {7, u"255", "FF", "ano", "255, přesně zadané číslo"},
        {7, u"256", "00", "ne, 256 je větší než 255",
         "0 = 256 - 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka"},
        {7, u"-1", "FF", "ne, -1 je menší než 0",
         "255 = -1 + 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka"},
        {7, u"1000", "E8", "ne, 1000 je větší než 255",
         "232 = 1000 - 3 × 256 (2^8); Byte uchová ze zadaného čísla jen 8 bitů a čte je bez znaménka"},
        {4, u"40000", "40 9C", "ne, 40000 je větší než 32767",
         "-25536 = 40000 - 65536 (2^16); SmallInt uchová ze zadaného čísla jen 16 bitů a čte je se znaménkem"},
        {4, u"-32768", "00 80", "ano", "-32768, přesně zadané číslo"},
        {8, u"65535", "FF FF", "ano", "65535, přesně zadané číslo"},
        {8, u"65536", "00 00", "ne, 65536 je větší než 65535",
         "0 = 65536 - 65536 (2^16); Word uchová ze zadaného čísla jen 16 bitů a čte je bez znaménka"},
        {2, u"2147483647", "FF FF FF 7F", "ano", "2147483647, přesně zadané číslo"},
        {5, u"$FFFFFFFF", "FF FF FF FF", "ne, 4294967295 je větší než 2147483647",
         "-1 = 4294967295 - 4294967296 (2^32); LongInt uchová ze zadaného čísla jen 32 bitů a čte je se znaménkem"},
        {9, u"$FFFFFFFF", "FF FF FF FF", "ano", "4294967295, přesně zadané číslo"},
        {9, u"-1", "FF FF FF FF", "ne, -1 je menší než 0",
         "4294967295 = -1 + 4294967296 (2^32); Cardinal uchová ze zadaného čísla jen 32 bitů a čte je bez znaménka"},
        {6, u"-2147483648", "00 00 00 80 FF FF FF FF", "ano", "-2147483648, přesně zadané číslo"},
        {6, u"$FFFFFFFF", "FF FF FF FF FF FF FF FF", "ano",
         "-1 = 4294967295 - 4294967296 (2^32); program čte text jako 32bitové číslo se znaménkem a Int64 dostane "
         "jeho hodnotu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + Utf16ToUtf8(c.text));
        const TValueAnalysis a = AnalyseWholeNumber(Type(c.position), c.text, BytesOf(c.bytes).data());
        const std::string inRange = LineOf(a, u"Leží v rozsahu typu");
        EXPECT_EQ(inRange, std::string(c.inRange) + (inRange == "ano" ? "" : unchecked)) << AllLines(a);
        EXPECT_EQ(LineOf(a, u"Uložená hodnota"), c.stored) << AllLines(a);
        EXPECT_EQ(a.Exact, std::string(c.stored).find(", přesně zadané číslo") != std::string::npos);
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
        {3, "ShortInt (1 bajt, 8 bitů), celé číslo se znaménkem", "-128 až 127", "Tytéž bajty jako Byte"},
        {8, "Word (2 bajty, 16 bitů), celé číslo bez znaménka", "0 až 65535", "Tytéž bajty jako SmallInt"},
        {2, "Integer (4 bajty, 32 bitů), celé číslo se znaménkem", "-2147483648 až 2147483647",
         "Tytéž bajty jako Cardinal"},
        {9, "Cardinal (4 bajty, 32 bitů), celé číslo bez znaménka", "0 až 4294967295", "Tytéž bajty jako Integer"},
        {6, "Int64 (8 bajtů, 64 bitů), celé číslo se znaménkem", "-9223372036854775808 až 9223372036854775807",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TValueAnalysis a = AnalyseWholeNumber(Type(c.position), u"0", BytesOf("00 00 00 00 00 00 00 00").data());
        EXPECT_EQ(LineOf(a, u"Typ"), c.type);
        EXPECT_EQ(LineOf(a, u"Rozsah typu"), c.range);
        if (c.counterpart) {
            EXPECT_EQ(LineOf(a, Utf8ToUtf16(c.counterpart).value()), "0");
        } else {
            EXPECT_EQ(AllLines(a).find("Tytéž bajty"), std::string::npos) << AllLines(a);
        }
    }
    // The same bytes as the other type of the width: 40000 in SmallInt is 40000 as a Word.
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(4), u"40000", BytesOf("40 9C").data()), u"Tytéž bajty jako Word"),
              "40000");
}

TEST(WholeAnalysis, TheValueReadTheBytesKeptAndTheSignExtension) {
    const TValueAnalysis hex = AnalyseWholeNumber(Type(6), u"$80000000", BytesOf("00 00 00 80 FF FF FF FF").data());
    EXPECT_EQ(LineOf(hex, u"Zadané číslo"), "2147483648 (šestnáctkově $80000000)");
    EXPECT_EQ(LineOf(hex, u"Přečtená hodnota"),
              "-2147483648; šestnáctkové číslice dávají 32bitový vzor bitů $80000000 a program ho čte jako číslo se "
              "znaménkem, ve dvojkovém doplňku");
    EXPECT_EQ(LineOf(hex, u"Uloží se"), "4 bajty přečtené hodnoty, $0 $0 $0 $80, a za nimi 4 bajty rozšíření znaménka");
    EXPECT_NE(LineOf(hex, u"Rozšíření znaménka").find("a ten je 1 (číslo je záporné), proto čtyřikrát $FF"),
              std::string::npos);
    const TValueAnalysis negativeHex = AnalyseWholeNumber(Type(3), u"-$10", BytesOf("F0").data());
    EXPECT_EQ(LineOf(negativeHex, u"Zadané číslo"), "-16 (šestnáctkově -$10)");
    EXPECT_EQ(LineOf(negativeHex, u"Uložená hodnota"), "-16, přesně zadané číslo");
    const TValueAnalysis decimal = AnalyseWholeNumber(Type(3), u"  300", BytesOf("2C").data());
    EXPECT_EQ(LineOf(decimal, u"Přečtená hodnota"),
              "300; program čte každý text jako 32bitové celé číslo se znaménkem");
    EXPECT_EQ(LineOf(decimal, u"Dvojkově (32 bitů)"), "00000000 00000000 00000001 00101100 = $12C");
    EXPECT_EQ(LineOf(decimal, u"Uloží se"), "nejnižší bajt přečtené hodnoty, $2C; zbylé 3 bajty $1 $0 $0 se zahodí");
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(8), u"300", BytesOf("2C 01").data()), u"Uloží se"),
              "2 nejnižší bajty přečtené hodnoty, $2C $1; zbylé 2 bajty $0 $0 se zahodí");
    EXPECT_EQ(LineOf(AnalyseWholeNumber(Type(2), u"300", BytesOf("2C 01 00 00").data()), u"Uloží se"),
              "všechny 4 bajty přečtené hodnoty, $2C $1 $0 $0");
}

TEST(BooleanAnalysis, SaysWhichTextCountsAsTrue) {
    const std::uint8_t one = 1;
    const std::uint8_t zero = 0;
    const TValueAnalysis isTrue = AnalyseBoolean(Type(0), u"True", &one);
    EXPECT_EQ(LineOf(isTrue, u"Typ"), "Boolean (1 bajt), logická hodnota");
    EXPECT_EQ(LineOf(isTrue, u"Vyhodnocení"),
              "text je přesně jeden z textů TRUE, True, true, 1, které dávají True; uloží se True");
    EXPECT_EQ(LineOf(isTrue, u"Uložený bajt"), "$1 (00000001), True");
    const TValueAnalysis mixedCase = AnalyseBoolean(Type(0), u"tRUE", &zero);
    EXPECT_EQ(LineOf(mixedCase, u"Vyhodnocení"),
              "text není přesně žádný z textů TRUE, True, true, 1, které dávají True; uloží se False, bez hlášení");
    EXPECT_EQ(LineOf(mixedCase, u"Pozor"),
              "od textu, který dává True, se liší jen velikostí písmen; porovnání velká a malá písmena rozlišuje");
    EXPECT_EQ(LineOf(AnalyseBoolean(Type(0), u"true ", &zero), u"Pozor"),
              "text má mezery na začátku nebo na konci; program nic neořezává, proto text True nedává");
    EXPECT_FALSE(FindLine(AnalyseBoolean(Type(0), u"01", &zero), u"Pozor"));
    EXPECT_EQ(AnalyseBoolean(Type(0), u"", &zero).StoredValue, u"False");
}

TEST(CharAnalysis, FirstCodeUnitAndSurrogates) {
    const TValueAnalysis plain = AnalyseChar16(Type(19), u"čau", BytesOf("0D 01").data());
    EXPECT_EQ(LineOf(plain, u"Uložená kódová jednotka"), "č = $10D (269), bajty $D $1");
    EXPECT_EQ(LineOf(plain, u"Převzato"),
              "jen první kódová jednotka UTF-16; zbylé 2 kódové jednotky textu se nepoužijí");
    EXPECT_EQ(LineOf(plain, u"Okno ukazuje"), "jen bajt 0, nejnižší bajt kódu ($D); bajt 1 ($1) leží na další adrese");
    EXPECT_EQ(LineOf(plain, u"Editační pole"), "po zobrazení v něm zůstane jen uložený znak č");
    EXPECT_EQ(plain.Exact, false);
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"ab", BytesOf("61 00").data()), u"Převzato"),
              "jen první kódová jednotka UTF-16; zbylá 1 kódová jednotka textu se nepoužije");
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"Ahoj, světe", BytesOf("41 00").data()), u"Převzato"),
              "jen první kódová jednotka UTF-16; zbylých 10 kódových jednotek textu se nepoužije");

    const TValueAnalysis single = AnalyseChar16(Type(19), u"A", BytesOf("41 00").data());
    EXPECT_EQ(LineOf(single, u"Převzato"), "celý text, jediná kódová jednotka UTF-16");
    EXPECT_EQ(single.Exact, true);
    EXPECT_EQ(LineOf(AnalyseChar16(Type(19), u"\t", BytesOf("09 00").data()), u"Uložená kódová jednotka"),
              "U+0009 = $9 (9), bajty $9 $0");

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
    TValueAnalysis Store(TVariableKind kind, std::u16string_view text) {
        block_ = heap_.ObtainBlock(kind == vkShortText ? 256 : 10);
        std::memset(block_.Bytes, 0, 4);
        EncodeValue(kind, text, block_, env_);
        return AnalyseText(*TypeAt(FirstPositionOf(kind)), text, block_.Bytes, env_);
    }
    testing::TTestHeap heap_{0x02A3B4C0};
    testing::TAsciiConversion ansi_;
    TEncodingEnvironment env_{heap_, ansi_, u','};
    TStorageBlock block_;
};

TEST_F(TextAnalysisTest, ReferenceShowsTheHeapStringAndItsBookkeeping) {
    const TValueAnalysis a = Store(vkAnsiRef, u"Ahoj");
    // The block takes 10 bytes from 02A3B4C0; the string's 8 bytes of bookkeeping follow.
    EXPECT_EQ(LineOf(a, u"Odkaz (bajty 0 až 3)"),
              "$02A3B4D2 (bajty $D2 $B4 $A3 $2), adresa prvního znaku řetězce na haldě");
    EXPECT_EQ(LineOf(a, u"Hlavička řetězce"),
              "od adresy $02A3B4CA bajty $1 $0 $0 $0 $4 $0 $0 $0, tedy velikost znaku 1 bajt a délka 4 bajty bez "
              "ukončovací nuly");
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce 1250"), "$41 $68 $6F $6A");
    EXPECT_EQ(LineOf(a, u"Za posledním znakem"), "ukončovací nula $0");
    EXPECT_EQ(LineOf(a, u"Převod"), "4 znaky textu → 4 bajty v kódové stránce 1250");
    EXPECT_EQ(LineOf(a, u"Nahrazené znaky"), "žádné, kódová stránka 1250 má všechny znaky textu");
    EXPECT_EQ(LineOf(a, u"Bajty 4 až 9"), "k proměnné nepatří; okno ukazuje 10 řádků bloku paměti");
    EXPECT_EQ(a.Exact, true);

    const TValueAnalysis wide = Store(vkWideRef, u"čau");
    EXPECT_EQ(LineOf(wide, u"Kódové jednotky UTF-16"), "$D $1 $61 $0 $75 $0");
    EXPECT_EQ(LineOf(wide, u"Za posledním znakem"), "ukončovací nula $0 $0");
    EXPECT_NE(LineOf(wide, u"Hlavička řetězce").find("velikost znaku 2 bajty a délka 3 kódové jednotky"),
              std::string::npos);
    EXPECT_EQ(wide.Exact, true);
}

TEST_F(TextAnalysisTest, EmptyTextGivesTheNullReference) {
    const TValueAnalysis a = Store(vkWideRef, u"");
    EXPECT_EQ(LineOf(a, u"Odkaz (bajty 0 až 3)"),
              "nulový odkaz (nil), bajty $0 $0 $0 $0; pro prázdný text program řetězec nevytváří");
    EXPECT_EQ(a.StoredValue, u"nil");
    EXPECT_EQ(a.Exact, true);
}

TEST_F(TextAnalysisTest, ShortTextTellsTheLengthAndWhatWasCut) {
    const TValueAnalysis a = Store(vkShortText, u"Ahoj");
    EXPECT_EQ(LineOf(a, u"Bajt délky"), "4 ($4), počet bajtů textu; délka se počítá v bajtech, ne ve znacích");
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce 1250 (bajty 1 až 4)"), "$41 $68 $6F $6A");
    EXPECT_EQ(LineOf(a, u"Zkrácení"), "žádné, text se vešel celý");
    EXPECT_EQ(LineOf(a, u"Zbytek bloku"), "bajty 5 až 255 program nezapisuje, jejich obsah není určen");
    EXPECT_EQ(a.Exact, true);
    // One byte is not a run.
    EXPECT_EQ(LineOf(Store(vkShortText, u"A"), u"Znaky v kódové stránce 1250 (bajt 1)"), "$41");
    EXPECT_EQ(LineOf(Store(vkShortText, std::u16string(254, u'a')), u"Zbytek bloku"),
              "bajt 255 program nezapisuje, jeho obsah není určen");

    const TValueAnalysis longer = Store(vkShortText, std::u16string(300, u'a'));
    EXPECT_EQ(LineOf(longer, u"Zkrácení"), "text má 300 kódových jednotek, vzato prvních 255, zbylých 45 se zahodilo");
    EXPECT_EQ(LineOf(longer, u"Nahrazené znaky"), "žádné, kódová stránka 1250 má všechny znaky textu");
    EXPECT_FALSE(FindLine(longer, u"Zbytek bloku"));
    EXPECT_EQ(longer.Exact, false);
}

// A code page of several bytes a character, to see the cut at byte 255 and the failed conversion.
class TMultiByteConversion final : public TAnsiConversion {
public:
    explicit TMultiByteConversion(std::size_t width) : width_(width) {}
    std::string FromUnicode(std::u16string_view text) const override { return std::string(text.size() * width_, 'x'); }
    std::u16string ToUnicode(std::string_view bytes) const override {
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
    bytes[0] = 255;
    const TTypeFacts shortString = *TypeAt(22);
    const TValueAnalysis a = AnalyseText(shortString, std::u16string(200, u'ž'), bytes.data(), {heap, twoBytes, u','});
    EXPECT_EQ(LineOf(a, u"Zkrácení"),
              "převod dal 400 bajtů, uloženo prvních 255, zbylých 145 se zahodilo (poslední znak mohl být rozdělen)");
    bytes[0] = 0;
    const TValueAnalysis failed =
        AnalyseText(shortString, std::u16string(200, u'ž'), bytes.data(), {heap, threeBytes, u','});
    EXPECT_EQ(LineOf(failed, u"Zkrácení"),
              "převod by dal 600 bajtů, víc než se vejde do pracovní oblasti (511 bajtů); převod selhal a délka je 0")
        << AllLines(failed);
}

}  // namespace
}  // namespace bajty::analysis
