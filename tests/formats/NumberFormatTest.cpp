// The descriptions of formats: what each one describes, and the Czech refusal of each fault.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/formats/NumberFormat.h"

namespace bajty::formats {
namespace {

// Turns the outcome of a parse into one UTF-8 string that the refusal tests can search. Only
// EConvertError is caught, so another exception type leaves the helper and fails the test that
// called it.
std::string Refusal(std::u16string_view description) {
    try {
        ParseNumberFormat(description);
    } catch (const EConvertError& error) {
        return Utf16ToUtf8(error.Message());
    }
    // None of the expected fragments occurs in this marker, so a description that is wrongly
    // accepted fails its row and shows up as such in the output.
    return "<accepted>";
}

// Name is the shortened form of the description: a bias equal to the default 2^(E-1) - 1 is
// dropped. With E = 4 the default is 7, so float:4:3:7 becomes float:4:3, while a bias of 8 stays
// in the name.
TEST(NumberFormat, DescribesTheFieldsOfEachFloat) {
    struct TCase {
        std::u16string_view Description;
        std::u16string_view Name;
        unsigned Exponent, Fraction;
        int Bias;
        bool Denormals, Specials;
    };
    // The row float:15:48:16383:nospecials sits exactly on the range limit: without specials the
    // top exponent field 32767 is finite, 32767 - 16383 = 16384, so its values stay below 2^16385.
    for (const TCase& c : std::initializer_list<TCase>{
             {u"binary16", u"binary16", 5, 10, 15, true, true},
             {u"bfloat16", u"bfloat16", 8, 7, 127, true, true},
             {u"float:4:3", u"float:4:3", 4, 3, 7, true, true},
             {u"float:4:3:7", u"float:4:3", 4, 3, 7, true, true},
             {u"float:2:2", u"float:2:2", 2, 2, 1, true, true},
             {u"float:4:3:8:nospecials", u"float:4:3:8:nospecials", 4, 3, 8, true, false},
             {u"float:3:4:nodenormals:nospecials", u"float:3:4:nodenormals:nospecials", 3, 4, 3, false, false},
             {u"float:5:2:-3", u"float:5:2:-3", 5, 2, -3, true, true},
             {u"float:15:48", u"float:15:48", 15, 48, 16383, true, true},
             {u"float:15:48:16383:nospecials", u"float:15:48:nospecials", 15, 48, 16383, true, false},
             {u"float:2:3:-16380", u"float:2:3:-16380", 2, 3, -16380, true, true},
         }) {
        SCOPED_TRACE(Utf16ToUtf8(c.Description));
        const TNumberFormat f = ParseNumberFormat(c.Description);
        EXPECT_TRUE(f.IsFloat);
        EXPECT_EQ(f.Name, c.Name);
        EXPECT_EQ(f.Bits, 1 + c.Exponent + c.Fraction);
        // Whole bytes, rounded up: float:2:2 has 5 bits and takes (5 + 7) / 8 = 1 byte.
        EXPECT_EQ(f.Size(), (f.Bits + 7) / 8);
        EXPECT_EQ(f.Real.Size, f.Size());
        // The fields lie without gaps from bit 0 up: fraction, exponent, sign. For float:4:3 that
        // is bits 0 to 2, bits 3 to 6 and bit 7.
        EXPECT_EQ(f.Real.Fraction.Low, 0u);
        EXPECT_EQ(f.Real.Fraction.Bits, c.Fraction);
        EXPECT_EQ(f.Real.Exponent.Low, c.Fraction);
        EXPECT_EQ(f.Real.Exponent.Bits, c.Exponent);
        EXPECT_EQ(f.Real.Sign.Low, c.Exponent + c.Fraction);
        EXPECT_EQ(f.Real.Bias, c.Bias);
        EXPECT_EQ(f.Real.HasDenormals, c.Denormals);
        EXPECT_EQ(f.Real.HasSpecials, c.Specials);
    }
}

TEST(NumberFormat, DescribesEachWholeNumberCode) {
    const TNumberFormat twos = ParseNumberFormat(u"int:12:twos");
    EXPECT_FALSE(twos.IsFloat);
    EXPECT_EQ(twos.Bits, 12u);
    EXPECT_EQ(twos.Size(), 2u);
    EXPECT_EQ(twos.Whole, TWholeCode::TwosComplement);
    // Widths 2 and 64 are the ends of the accepted range; the refusal table holds their neighbours
    // 1 and 65.
    EXPECT_EQ(ParseNumberFormat(u"int:2:unsigned").Whole, TWholeCode::Unsigned);
    EXPECT_EQ(ParseNumberFormat(u"int:5:ones").Whole, TWholeCode::OnesComplement);
    EXPECT_EQ(ParseNumberFormat(u"int:64:sign").Whole, TWholeCode::SignMagnitude);
    // A shift by the full 64 bits is undefined in C++, so a mask computed as (1 << Bits) - 1 would
    // not do at this width.
    EXPECT_EQ(ParseNumberFormat(u"int:64:sign").Mask(), ~std::uint64_t{0});
}

// Says is a fragment of the message, so wording outside it may change freely. The reach named in
// the bias rows is the largest finite exponent field minus the bias, plus 1: float:2:3:-16383
// gives 2 + 16383 + 1 = 16386, past the limit of 16385.
TEST(NumberFormat, RefusesWhatDescribesNoFormatSayingWhy) {
    struct TCase {
        std::u16string_view Description;
        std::string_view Says;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {u"", "není popis formátu; formát je „binary16“, „bfloat16“"},
             {u"binary32", "„binary32“ není popis formátu"},
             {u"float", "je neúplný"},
             {u"float:4", "je neúplný"},
             {u"float:1:3", "exponent musí mít aspoň 2 bity, ne 1"},
             {u"float:16:3", "exponent může mít nejvýše 15 bitů (jako Extended), ne 16"},
             {u"float:4:0", "mantisa musí mít aspoň 1 bit"},
             {u"float:11:53", "by měl 1 + 11 + 53 = 65 bitů, nejvýše může mít 64"},
             {u"float:x:3", "musí být E (počet bitů exponentu) celé číslo bez znaménka, ne „x“"},
             {u"float:-4:3", "celé číslo bez znaménka, ne „-4“"},
             {u"float:4:3:20000", "posun musí být od -16383 do 16383, ne 20000"},
             {u"float:4:3:nospecials:nospecials", "„nospecials“ v popisu"},
             {u"float:15:15:48",
              "s posunem 48 by formát float:15:15 sahal k hodnotám 2^32719; hodnoty formátu musí ležet pod 2^16385"},
             {u"float:15:3:16382:nospecials", "sahal k hodnotám 2^16386"},
             {u"float:2:3:-16383", "sahal k hodnotám 2^16386"},
             {u"float:4:3:nodenormals:7", "„7“ v popisu"},
             {u"float:4:3:denormals", "není posun ani volba"},
             {u"int:1:twos", "má 2 až 64 bitů, ne 1"},
             {u"int:65:unsigned", "má 2 až 64 bitů, ne 65"},
             {u"int:8", "má mít tvar int:N:KÓD"},
             {u"int:8:signed", "„signed“ není kód celého čísla"},
             {u"int:99999999999:twos", "celé číslo bez znaménka, ne „99999999999“"},
         }) {
        SCOPED_TRACE(Utf16ToUtf8(c.Description));
        EXPECT_NE(Refusal(c.Description).find(c.Says), std::string::npos) << Refusal(c.Description);
    }
    // Only the reported length is checked here, not whether the message repeats the text.
    EXPECT_NE(Refusal(std::u16string(500, u'9')).find("příliš dlouhý (500 znaků)"), std::string::npos);
}

}  // namespace
}  // namespace bajty::formats
