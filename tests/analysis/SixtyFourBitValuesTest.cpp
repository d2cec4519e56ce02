// Comp's and Currency's 64-bit values through the analysis and the check: GMP's own conversions
// take a long, which has 32 bits on WebAssembly, so these run in the wasm build too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RefusalMeaning.h"
#include "core/teaching/AnswerCheck.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {
namespace {

// Each value goes from int64 to mpz_class and back, and its decimal text is compared as well,
// because an error made the same way in both directions would cancel out in the round trip alone.
TEST(SixtyFourBitValues, WholeNumbersCrossGmpWhole) {
    // 2147483648 and -2147483649 are the first values past either end of 32 bits, so a step that
    // passes through a 32-bit long changes them. INT64_MIN is there because it has no positive
    // counterpart in 64 bits.
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{2147483647}, std::int64_t{2147483648},
          std::int64_t{-2147483649}, std::int64_t{5000000000}, std::int64_t{INT64_MAX}, std::int64_t{INT64_MIN}}) {
        const mpz_class whole = analysis::WholeOf(value);
        EXPECT_EQ(whole.get_str(), std::to_string(value));
        EXPECT_EQ(analysis::Int64Of(whole), value);
    }
    EXPECT_EQ(analysis::WholeOf(std::uint64_t{UINT64_MAX}).get_str(), "18446744073709551615");
    // One step past either end of the 64-bit range must give a result that tests as false, not a
    // number that wrapped round.
    EXPECT_FALSE(analysis::Int64Of(mpz_class("9223372036854775808")));
    EXPECT_FALSE(analysis::Int64Of(mpz_class("-9223372036854775809")));
}

TEST(SixtyFourBitValues, RefusalsNameTheWholeRange) {
    const EInvalidOp error;
    EXPECT_EQ(Utf16ToUtf8(RefusalMeaning(*TypeAt(16), error, u',')),
              "celé číslo, které má Comp uložit, se nevejde do 64 bitů; Comp má rozsah -9223372036854775808 až "
              "9223372036854775807");
    // The limits are the ends of the 64-bit range divided by 10000, written with the comma passed
    // in: 9223372036854775807 becomes 922337203685477,5807.
    EXPECT_EQ(Utf16ToUtf8(RefusalMeaning(*TypeAt(17), error, u',')),
              "celé číslo, které má Currency uložit (hodnota × 10000), se nevejde do 64 bitů; Currency má rozsah "
              "-922337203685477,5808 až 922337203685477,5807");
}

// Shown as the window stores it, then analysed and checked from the stored bytes.
class StoredSixtyFourBitValues : public ::testing::Test {
protected:
    // The pointer leads to the block that ShowVariable has just written on heap_, so it must not
    // be used after the fixture is gone.
    const std::uint8_t* Stored(std::int32_t position, std::u16string_view text) {
        return heap_.Resolve(ShowVariable(position, text, env_)->BlockAddress);
    }
    teaching::TBytes Right(std::int32_t position, std::u16string_view text) {
        return teaching::AnswerBytes(*CatalogueEntryAt(position).Kind, Stored(position, text), heap_);
    }
    TTestHeap heap_;
    TAsciiConversion ansi_;
    // Built from heap_ and ansi_, so it must stay declared after them: members are initialised in
    // the order of declaration.
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

TEST_F(StoredSixtyFourBitValues, TheAnalysisReadsAllSixtyFourBits) {
    const TValueAnalysis comp = AnalyseValue(16, u"5000000000,7", Stored(16, u"5000000000,7"), env_);
    EXPECT_EQ(LineOf(comp, u"Uložené celé číslo"),
              "5000000001 (64 bitů se znaménkem, bajty $1 $F2 $5 $2A $1 $0 $0 $0)");
    EXPECT_EQ(LineOf(comp, u"Nejbližší menší hodnota typu Comp"), "5000000000");
    EXPECT_EQ(LineOf(comp, u"Chyba (uloženo - zadáno)"), "+0,3 (uloženo je víc, než bylo zadáno)") << AllLines(comp);
    // The scaled value is -5000000001,7, which rounds to -5000000002; both this number and the
    // stored one need more than 32 bits.
    const TValueAnalysis currency = AnalyseValue(17, u"-500000,00017", Stored(17, u"-500000,00017"), env_);
    EXPECT_EQ(LineOf(currency, u"Hodnota typu Currency"), "-5000000002 / 10000 = -500000,0002") << AllLines(currency);
}

// Cutting toward zero is a mistake of its own at any size of the value.
TEST_F(StoredSixtyFourBitValues, CuttingTowardZeroIsNamedBeyondThirtyTwoBits) {
    struct TCase {
        std::int32_t Position;
        std::u16string_view Text;
        const char* Right;
        const char* Given;
    };
    // The scaled third value is 5000000001,7: the nearest whole number ends in byte 02, the cut
    // one in 01. The negative row tells cutting toward zero from rounding down, which would give
    // -5000000001, the right answer there.
    const TCase cases[] = {
        {16, u"5000000000,7", "01 F2 05 2A 01 00 00 00", "00 F2 05 2A 01 00 00 00"},
        {16, u"-5000000000,7", "FF 0D FA D5 FE FF FF FF", "00 0E FA D5 FE FF FF FF"},
        {17, u"500000,00017", "02 F2 05 2A 01 00 00 00", "01 F2 05 2A 01 00 00 00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.Text));
        const teaching::TBytes right = Right(c.Position, c.Text);
        EXPECT_EQ(right, ReadByteText(*Utf8ToUtf16(c.Right)));
        const teaching::TMistakeContext context{*TypeAt(c.Position), c.Text, u',', 1250,
                                                [this](std::uint32_t) { return &ansi_; }};
        const auto check = teaching::CheckAnswer(right, ReadByteText(*Utf8ToUtf16(c.Given)), context);
        // Exactly one diagnosis may fit, and the next line reads element 0, so the test has to
        // stop here when there is none.
        ASSERT_EQ(check.Diagnosis.size(), 1u);
        EXPECT_EQ(Utf16ToUtf8(check.Diagnosis[0]->Name), "zaokrouhlení k nule místo k nejbližší hodnotě");
    }
}

}  // namespace
}  // namespace bajty::testing
