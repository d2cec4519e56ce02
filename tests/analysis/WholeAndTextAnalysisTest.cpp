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

TEST(WholeAnalysis, WhatTheWidthKeepsAndDrops) {
    struct Case {
        TVariableKind kind;
        std::u16string_view text;
        const char* bytes;
        const char* fit;
        const char* asSigned;
        const char* asUnsigned;
        bool exact;
    };
    const Case cases[] = {
        {vkInt8, u"300", "2C",
         "ne (se znaménkem -128 až 127, bez znaménka 0 až 255): zahozeno horních 24 bitů 00000000 00000000 00000001, "
         "zůstalo dolních 8 bitů 00101100 = 44",
         "44", "44", false},
        {vkInt8, u"-129", "7F",
         "ne (se znaménkem -128 až 127, bez znaménka 0 až 255): zahozeno horních 24 bitů 11111111 11111111 11111111, "
         "zůstalo dolních 8 bitů 01111111 = 127",
         "127", "127", false},
        {vkInt8, u"255", "FF", "ano (se znaménkem -128 až 127, bez znaménka 0 až 255)", "-1", "255", true},
        {vkInt8, u"-1", "FF", "ano (se znaménkem -128 až 127, bez znaménka 0 až 255)", "-1", "255", true},
        {vkInt16, u"65536", "00 00",
         "ne (se znaménkem -32768 až 32767, bez znaménka 0 až 65535): zahozeno horních 16 bitů 00000000 00000001, "
         "zůstalo dolních 16 bitů 00000000 00000000 = 0",
         "0", "0", false},
        {vkInt32, u"$FFFFFFFF", "FF FF FF FF", "ano, 32bitová hodnota se do 4 bajtů vejde vždy", "-1", "4294967295",
         true},
        {vkInt64, u"-2147483648", "00 00 00 80 FF FF FF FF", "ano, 32bitová hodnota se do 8 bajtů vejde vždy",
         "-2147483648", "18446744071562067968", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const TValueAnalysis a = AnalyseWholeNumber(c.kind, c.text, BytesOf(c.bytes).data());
        EXPECT_EQ(LineOf(a, u"Vejde se do šířky"), c.fit);
        EXPECT_EQ(LineOf(a, u"Uloženo jako číslo se znaménkem"), c.asSigned);
        EXPECT_EQ(LineOf(a, u"Uloženo jako číslo bez znaménka"), c.asUnsigned);
        EXPECT_EQ(a.Exact, c.exact);
    }
}

TEST(WholeAnalysis, TheValueReadAndItsSignExtension) {
    const TValueAnalysis hex = AnalyseWholeNumber(vkInt64, u"$80000000", BytesOf("00 00 00 80 FF FF FF FF").data());
    EXPECT_EQ(LineOf(hex, u"Přečtená hodnota"),
              "-2147483648 (šestnáctkový zápis dává 32bitový vzor bitů 80000000, čtený ve dvojkovém doplňku)");
    EXPECT_EQ(LineOf(hex, u"Rozšíření na 64 bitů"), "znaménkové: číslo je záporné, proto jsou horní 4 bajty FF");
    const TValueAnalysis decimal = AnalyseWholeNumber(vkInt8, u"  300", BytesOf("2C").data());
    EXPECT_EQ(LineOf(decimal, u"Přečtená hodnota"), "300 (text se čte jako 32bitové celé číslo se znaménkem)");
    EXPECT_EQ(LineOf(decimal, u"Dvojkově (32 bitů)"), "00000000 00000000 00000001 00101100");
}

TEST(BooleanAnalysis, SaysWhichTextCountsAsTrue) {
    const std::uint8_t one = 1;
    const std::uint8_t zero = 0;
    EXPECT_EQ(LineOf(AnalyseBoolean(u"True", &one), u"Vyhodnocení"),
              "text je přesně jeden z pravdivých textů TRUE, True, true, 1; uloží se bajt 01 (true)");
    const TValueAnalysis mixedCase = AnalyseBoolean(u"tRUE", &zero);
    EXPECT_EQ(LineOf(mixedCase, u"Vyhodnocení"),
              "text se neshoduje přesně s žádným z pravdivých textů TRUE, True, true, 1; uloží se bajt 00 (false)");
    EXPECT_EQ(LineOf(mixedCase, u"Pozor"),
              "od pravdivého textu se liší jen velikostí písmen; porovnání velká a malá písmena rozlišuje");
    EXPECT_EQ(LineOf(AnalyseBoolean(u"true ", &zero), u"Pozor"),
              "text má mezery na začátku nebo na konci; nic se neořezává, proto nejde o pravdivý text");
    EXPECT_FALSE(FindLine(AnalyseBoolean(u"01", &zero), u"Pozor"));
    EXPECT_EQ(AnalyseBoolean(u"", &zero).StoredValue, u"false");
}

TEST(CharAnalysis, FirstCodeUnitAndSurrogates) {
    const TValueAnalysis plain = AnalyseChar16(u"čau", BytesOf("0D 01").data());
    EXPECT_EQ(LineOf(plain, u"Uložená kódová jednotka"), "U+010D „č“, bajty 0D 01");
    EXPECT_EQ(LineOf(plain, u"Převzato"), "jen první kódová jednotka UTF-16; zbytek textu (2 jednotky) se nepoužije");
    EXPECT_EQ(LineOf(plain, u"Okno ukazuje"), "jen bajt 0, dolní bajt 0D; horní bajt 01 leží na další adrese");
    EXPECT_EQ(plain.Exact, false);

    const TValueAnalysis single = AnalyseChar16(u"A", BytesOf("41 00").data());
    EXPECT_EQ(LineOf(single, u"Převzato"), "celý text: je to jediná kódová jednotka UTF-16");
    EXPECT_EQ(single.Exact, true);

    const TValueAnalysis emoji = AnalyseChar16(u"\U0001F600!", BytesOf("3D D8").data());
    EXPECT_EQ(LineOf(emoji, u"Uložená kódová jednotka"), "U+D83D, bajty 3D D8");
    EXPECT_EQ(LineOf(emoji, u"Náhradní dvojice"),
              "první znak „😀“ (U+1F600) leží mimo základní rovinu Unicode; UTF-16 jej zapisuje dvojicí D83D DE00, "
              "uloží se jen první, horní náhradní jednotka, která sama o sobě znakem není");
    EXPECT_EQ(emoji.Exact, false);
}

// The text kinds stored by their encoders on a test heap, so that the heap strings are real.
class TextAnalysisTest : public ::testing::Test {
protected:
    TValueAnalysis Store(TVariableKind kind, std::u16string_view text) {
        block_ = heap_.ObtainBlock(kind == vkShortText ? 256 : 10);
        std::memset(block_.Bytes, 0, 4);
        EncodeValue(kind, text, block_, env_);
        return AnalyseText(kind, text, block_.Bytes, env_);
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
              "$02A3B4D2, adresa prvního znaku řetězce na haldě, ne jeho správních údajů");
    EXPECT_EQ(
        LineOf(a, u"Správní údaje před prvním znakem"),
        "od adresy $02A3B4CA: 01 00 00 00 04 00 00 00 = velikost prvku 1 bajt, délka 4 prvky (bez ukončovací nuly)");
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce ANSI"), "41 68 6F 6A");
    EXPECT_EQ(LineOf(a, u"Za posledním znakem"), "ukončovací nula 00");

    const TValueAnalysis wide = Store(vkWideRef, u"čau");
    EXPECT_EQ(LineOf(wide, u"Kódové jednotky UTF-16"), "0D 01 61 00 75 00");
    EXPECT_EQ(LineOf(wide, u"Za posledním znakem"), "ukončovací nula 00 00");
    EXPECT_NE(LineOf(wide, u"Správní údaje před prvním znakem").find("velikost prvku 2 bajty, délka 3 prvky"),
              std::string::npos);
    EXPECT_EQ(wide.Exact, true);
}

TEST_F(TextAnalysisTest, EmptyTextGivesTheNullReference) {
    const TValueAnalysis a = Store(vkWideRef, u"");
    EXPECT_EQ(LineOf(a, u"Odkaz (bajty 0 až 3)"),
              "0, prázdný odkaz (nil): pro prázdný text se žádný řetězec nevytváří");
    EXPECT_EQ(a.StoredValue, u"nil");
}

TEST_F(TextAnalysisTest, ShortTextTellsTheLengthAndWhatWasCut) {
    const TValueAnalysis a = Store(vkShortText, u"Ahoj");
    EXPECT_EQ(LineOf(a, u"Bajt délky"),
              "4 (04): tolik bajtů znaků následuje; délka se počítá v bajtech, ne ve znacích");
    EXPECT_EQ(LineOf(a, u"Znaky v kódové stránce ANSI (bajty 1 až 4)"), "41 68 6F 6A");
    EXPECT_EQ(LineOf(a, u"Zkrácení"), "nic se nezkrátilo");
    EXPECT_EQ(LineOf(a, u"Zbytek bloku"), "bajty 5 až 255 se nezapisují, drží to, co v bloku bylo předtím");

    const TValueAnalysis longer = Store(vkShortText, std::u16string(300, u'a'));
    EXPECT_EQ(LineOf(longer, u"Zkrácení"), "text má 300 kódových jednotek, vzato prvních 255, zbylých 45 se zahodilo");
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

private:
    std::size_t width_;
};

TEST(ShortTextAnalysis, CutAtByte255InADoubleByteCodePage) {
    testing::TTestHeap heap;
    TMultiByteConversion twoBytes(2);
    TMultiByteConversion threeBytes(3);
    std::array<std::uint8_t, 256> bytes{};
    bytes[0] = 255;
    const TValueAnalysis a = AnalyseText(vkShortText, std::u16string(200, u'ž'), bytes.data(), {heap, twoBytes, u','});
    EXPECT_EQ(LineOf(a, u"Zkrácení"),
              "převod dal 400 bajtů, uloženo prvních 255, zbylých 145 se zahodilo (poslední znak mohl být rozdělen)");
    bytes[0] = 0;
    const TValueAnalysis failed =
        AnalyseText(vkShortText, std::u16string(200, u'ž'), bytes.data(), {heap, threeBytes, u','});
    EXPECT_EQ(LineOf(failed, u"Zkrácení"),
              "převod by dal 600 bajtů, víc než pracovních 511 bajtů; převod selhal, délka je 0")
        << AllLines(failed);
}

}  // namespace
}  // namespace bajty::analysis
