// The analysis of AnsiString and ShortString against the real code pages: every character the
// code page lacked and what it became.
#include <gtest/gtest.h>

#include "core/ShowVariable.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/TestHeap.h"

namespace bajty::analysis {
namespace {

using testing::AllLines;
using testing::LineOf;

// The real code pages: every character the code page lacked, what it became, and whether the
// text was stored exactly, for the two types that store 8-bit characters.
class ReplacedCharactersTest : public ::testing::Test {
protected:
    TValueAnalysis Store(std::int32_t position, std::u16string_view text, std::uint32_t codePage) {
        const rtl::TCodePageConversion conversion(codePage);
        const TEncodingEnvironment env{heap_, conversion, u','};
        const auto view = ShowVariable(position, text, env);
        return AnalyseValue(position, text, heap_.Resolve(view->BlockAddress), env);
    }
    testing::TTestHeap heap_{0x00400000, 1 << 22};
};

TEST_F(ReplacedCharactersTest, ListsEveryCharacterTheCodePageLacked) {
    struct Case {
        std::u16string_view text;
        std::uint32_t codePage;
        const char* replaced;
    };
    const char* const none1250 = "žádné, kódová stránka 1250 má všechny znaky textu";
    const char16_t lone[] = {u'a', 0xD800, u'b'};  // a lone surrogate: no character at all
    const Case cases[] = {
        {u"ñÅæ", 1250,
         "ñ → n (podobný znak), Å → A (podobný znak), æ → ? (není v kódové stránce 1250 a program za něj nemá podobný znak)"},
        {u"Ωλ", 1250,
         "Ω → ? (není v kódové stránce 1250 a program za něj nemá podobný znak), λ → ? (není v kódové stránce 1250 a program za něj nemá podobný znak)"},
        {u"Ørsted", 1250, "Ø → ? (není v kódové stránce 1250 a program za něj nemá podobný znak)"},
        {u"ñ a ñ a ñ", 1250, "ñ → n (podobný znak, 3×)"},
        {u"čau", 1252, "č → c (podobný znak)"},
        {u"Łódź", 1252, "Ł → ? (není v kódové stránce 1252 a program za něj nemá podobný znak), ź → z (podobný znak)"},
        {u"日ñ本", 932, "ñ → n (podobný znak)"},
        {std::u16string_view(lone, 3), 1250,
         "U+D800 → ? (není v kódové stránce 1250 a program za něj nemá podobný znak)"},
        {u"čau ?", 1250, none1250},
        {u"\tTab", 1250, none1250},
    };
    for (const std::int32_t position : {20, 22}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(position) + " " + Utf16ToUtf8(c.text) + " " + std::to_string(c.codePage));
            const TValueAnalysis a = Store(position, c.text, c.codePage);
            EXPECT_EQ(LineOf(a, u"Nahrazené znaky"), c.replaced) << AllLines(a);
            EXPECT_EQ(a.Exact, c.replaced == none1250);
        }
    }
    // Cut as well as replaced: the replacements of what was kept, and the cut.
    const TValueAnalysis cut = Store(22, std::u16string(300, u'ñ'), 1250);
    EXPECT_EQ(LineOf(cut, u"Nahrazené znaky"), "ñ → n (podobný znak, 255×)");
    EXPECT_EQ(cut.Exact, false);
    // The cut at 255 code units divides a surrogate pair: the character is lost, not replaced
    // for want of a similar one.
    const TValueAnalysis pair = Store(22, std::u16string(254, u'a') + u"\U0001F600", 1250);
    EXPECT_EQ(LineOf(pair, u"Nahrazené znaky"),
              "😀 → ? (zkrácení na 255 kódových jednotek rozdělilo náhradní pár; zbyla jen první jednotka $D83D, která "
              "sama o sobě znakem není)")
        << AllLines(pair);
    // The cut at byte 255 divides a character of code page 932, which the analysis can tell.
    const TValueAnalysis kana = Store(22, std::u16string(128, u'あ'), 932);
    EXPECT_EQ(LineOf(kana, u"Zkrácení"),
              "převod dal 256 bajtů, program uložil prvních 255 bajtů, zbývající 1 bajt se zahodil; poslední znak あ "
              "($82 $A0) se tím rozdělil a bajt 255 ($82) sám o sobě znakem není");
    EXPECT_EQ(LineOf(kana, u"Nahrazené znaky"), "žádné, kódová stránka 932 má všechny znaky textu");
    // An empty text has nothing to replace and is stored as it is.
    const TValueAnalysis empty = Store(22, u"", 1250);
    EXPECT_FALSE(FindLine(empty, u"Nahrazené znaky"));
    EXPECT_EQ(empty.Exact, true);
}

}  // namespace
}  // namespace bajty::analysis
