// The stores of the six real-number kinds: bytes for the texts users type, the limits of
// every kind and the errors beyond them.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/real/RealEncoders.h"
#include "tests/real/RealTestSupport.h"
#include "tests/support/RealWorkedExamples.h"

namespace bajty::testing {
namespace {

// One text for one kind. EncodeAsText reports bytes and errors alike as a string, so Expected can
// hold either and the check needs no second path.
struct Case {
    TVariableKind Kind;
    std::u16string_view Text;
    std::string_view Expected;  // bytes in address order, or the error's class
};

void ExpectCases(const std::vector<Case>& cases, char16_t separator = u',') {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.Kind)) + " '" + Utf16ToUtf8(c.Text) + "'");
        EXPECT_EQ(EncodeAsText(c.Kind, c.Text, separator), c.Expected);
    }
}

TEST(RealEncoders, WorkedExamplesOfEveryKind) {
    for (const TRealWorkedExample& example : kRealWorkedExamples) {
        SCOPED_TRACE(std::string(KindName(example.Kind)) + " '" + Utf16ToUtf8(example.Text) + "'");
        EXPECT_EQ(EncodeAsText(example.Kind, example.Text), example.Bytes);
    }
}

TEST(RealEncoders, ZeroAndNegativeZeroInEveryLayout) {
    // Only the three binary layouts have a negative zero: the sign bit of the last byte.
    for (const TVariableKind kind : kRealKinds) {
        // Builds the expected text from the kind's size, for example 00 00 00 00 for four bytes.
        // Negative zero differs only in the last byte, which becomes 80 in the signed layouts; the
        // other three kinds store plain zero.
        const std::size_t size = KindFacts(kind).StorageSize;
        std::string zero;
        for (std::size_t i = 0; i < size; ++i) zero += i == 0 ? "00" : " 00";
        const bool signedZero = kind == vkFloat32 || kind == vkFloat64 || kind == vkFloat80;
        const std::string negativeZero = signedZero ? zero.substr(0, zero.size() - 2) + "80" : zero;
        // Four ways to zero: a separator without digits, a plain zero, a zero with a large
        // exponent, and a number far below the smallest denormal, which is about 3,6E-4951.
        for (const std::u16string_view text : {u",", u"0", u"+0,000E300", u"1E-4999"}) {
            SCOPED_TRACE(std::string(KindName(kind)) + " '" + Utf16ToUtf8(text) + "'");
            EXPECT_EQ(EncodeAsText(kind, text), zero);
        }
        // The sign must outlast the underflow: -1E-4999 ends as negative zero, not as plain zero.
        for (const std::u16string_view text : {u"-,", u"-0", u"-1E-4999"}) {
            SCOPED_TRACE(std::string(KindName(kind)) + " '" + Utf16ToUtf8(text) + "'");
            EXPECT_EQ(EncodeAsText(kind, text), negativeZero);
        }
    }
}

TEST(RealEncoders, Float64RoundsTheExtendedValueNotTheDecimal) {
    // The 80-bit value lies exactly halfway between two binary64 values: the tie goes to
    // even, although the decimal number lies nearer to ...15.
    ExpectCases({{vkFloat64, u"60,66566261158383", "14 76 B5 6E 34 55 4E 40"}});
}

// Over the tables of powers 400 splits into 16 + 12 × 32, so 10^384 and 10^16 are multiplied.
// 10^384 is already a rounded entry and the product is rounded again, which is how the last byte
// comes to be E5. A single correctly rounded 10^400 would break this expectation.
TEST(RealEncoders, ThreeStepScalingRoundsEachStep) {
    // One unit in the last place below the 80-bit value nearest to 10^400 (E6 ...).
    ExpectCases({{vkFloat80, u"1E400", "E5 F9 9F CB C8 3F 76 DA 2F 45"}});
}

TEST(RealEncoders, HalvesGoToEven) {
    // vkScaled64 stores the value times 10000 as a whole number, so its ties lie at the fifth
    // decimal: 0,00015 becomes 1.5 and goes to 2, and 1,00005 becomes 10000.5 and goes to 10000,
    // which is 0x2710. Negative ties go to even as well, -2,5 to -2 and -3,5 to -4, in two's
    // complement.
    ExpectCases({
        {vkRounded64, u"0,49999999999999999999", "00 00 00 00 00 00 00 00"},
        {vkScaled64, u"0,49999999999999999999", "88 13 00 00 00 00 00 00"},
        {vkRounded64, u"0,5", "00 00 00 00 00 00 00 00"},
        {vkRounded64, u"1,5", "02 00 00 00 00 00 00 00"},
        {vkRounded64, u"2,5", "02 00 00 00 00 00 00 00"},
        {vkRounded64, u"3,5", "04 00 00 00 00 00 00 00"},
        {vkRounded64, u"-2,5", "FE FF FF FF FF FF FF FF"},
        {vkRounded64, u"-3,5", "FC FF FF FF FF FF FF FF"},
        {vkScaled64, u"0,00005", "00 00 00 00 00 00 00 00"},
        {vkScaled64, u"0,00015", "02 00 00 00 00 00 00 00"},
        {vkScaled64, u"0,00025", "02 00 00 00 00 00 00 00"},
        {vkScaled64, u"0,00035", "04 00 00 00 00 00 00 00"},
        {vkScaled64, u"1,00005", "10 27 00 00 00 00 00 00"},
    });
}

TEST(RealEncoders, LimitsOfEveryKind) {
    // The rows come in pairs around a limit. For vkFloat64 half the smallest denormal is about
    // 2,47E-324, so 2,4E-324 becomes zero and 2,5E-324 one unit. vkFloat48 has no denormals:
    // 2,9E-39 lies just under its smallest value, 2^-128, and becomes zero at once. The 64
    // significand bits hold 2^63 - 1 and 2^63 exactly, so the whole-number kinds can tell the last
    // fitting value from the first refused one, and 2^64 - 1 must not wrap round to -1.
    ExpectCases({
        {vkFloat64, u"1,7976931348623158E308", "FF FF FF FF FF FF EF 7F"},
        {vkFloat64, u"1,7976931348623159E308", "EOverflow"},
        {vkFloat64, u"-1,7976931348623159E308", "EOverflow"},
        {vkFloat64, u"4,9E-324", "01 00 00 00 00 00 00 00"},
        {vkFloat64, u"2,4E-324", "00 00 00 00 00 00 00 00"},
        {vkFloat64, u"-2,5E-324", "01 00 00 00 00 00 00 80"},
        {vkFloat64, u"2,2250738585072011E-308", "FF FF FF FF FF FF 0F 00"},
        {vkFloat32, u"3,4028235E38", "FF FF 7F 7F"},
        {vkFloat32, u"3,4028236E38", "EOverflow"},
        {vkFloat32, u"1,4E-45", "01 00 00 00"},
        {vkFloat32, u"0,7E-45", "00 00 00 00"},
        {vkFloat32, u"1,1754942E-38", "FF FF 7F 00"},
        {vkFloat48, u"1,7E38", "FF 67 3C 9E C9 7F"},
        {vkFloat48, u"1,8E38", "EOverflow"},
        {vkFloat48, u"3E-39", "01 FF 27 1E AB 02"},
        {vkFloat48, u"2,9E-39", "00 00 00 00 00 00"},
        {vkRounded64, u"9223372036854775807", "FF FF FF FF FF FF FF 7F"},
        {vkRounded64, u"-9223372036854775808", "00 00 00 00 00 00 00 80"},
        {vkRounded64, u"9223372036854775808", "EInvalidOp"},
        {vkRounded64, u"-9223372036854775809", "EInvalidOp"},
        {vkRounded64, u"18446744073709551615", "EInvalidOp"},
        {vkScaled64, u"922337203685477,5807", "FF FF FF FF FF FF FF 7F"},
        {vkScaled64, u"-922337203685477,5808", "00 00 00 00 00 00 00 80"},
        {vkScaled64, u"922337203685477,5808", "EInvalidOp"},
        {vkScaled64, u"-922337203685477,5809", "EInvalidOp"},
    });
}

TEST(RealEncoders, BeyondTheExtendedRange) {
    // Which error appears depends on the step that fails. 1E4933 cannot even be read, so it is a
    // conversion error for every kind. 1E4929 reads, but times 10000 it leaves the 80-bit range,
    // hence EOverflow for vkScaled64. 1E4928 survives that product and then fits no 64-bit
    // integer, hence EInvalidOp. vkRounded64 does not multiply, so 1E4929 gives EInvalidOp there.
    ExpectCases({
        {vkFloat80, u"1E4929", "61 C3 4C A2 0B BB 56 DC F4 7F"},
        {vkFloat32, u"1E4929", "EOverflow"},
        {vkFloat64, u"1E4929", "EOverflow"},
        {vkFloat48, u"1E4929", "EOverflow"},
        {vkScaled64, u"1E4929", "EOverflow"},
        {vkRounded64, u"1E4929", "EInvalidOp"},
        {vkScaled64, u"1E4928", "EInvalidOp"},
        {vkFloat80, u"1E4932", "CD F6 7E 5C A9 B2 2C D7 FE 7F"},
        {vkFloat80, u"1E4933", "EConvertError"},
        {vkFloat80, u"-1E4999", "EConvertError"},
        {vkRounded64, u"1E4933", "EConvertError"},
    });
}

TEST(RealEncoders, DenormalsOfTheExtendedFormat) {
    // Half of the smallest denormal is about 1,82E-4951: 1,8E-4951 lies below it and becomes zero,
    // -1,9E-4951 lies above it and becomes one unit with the sign kept. The narrower kinds turn
    // 1E-4940 into zero without an error.
    ExpectCases({
        {vkFloat80, u"1E-4940", "62 8E 27 63 06 00 00 00 00 00"},
        // 2^-16445, the smallest denormal, and half of it, which rounds to even: zero.
        {vkFloat80, u"3,6451995318824746E-4951", "01 00 00 00 00 00 00 00 00 00"},
        {vkFloat80, u"1,8E-4951", "00 00 00 00 00 00 00 00 00 00"},
        {vkFloat80, u"-1,9E-4951", "01 00 00 00 00 00 00 00 00 80"},
        {vkFloat64, u"1E-4940", "00 00 00 00 00 00 00 00"},
        {vkFloat48, u"1E-4940", "00 00 00 00 00 00"},
    });
}

TEST(RealEncoders, SeparatorDecidesWhatReads) {
    // With a comma as the separator a point is no grouping mark either, so 1.000 is refused and
    // not read as a thousand. Blanks are accepted around the number but not inside it.
    ExpectCases({{vkFloat32, u"1.5", "EConvertError"},
                 {vkFloat32, u"1.000", "EConvertError"},
                 {vkFloat32, u"1 000", "EConvertError"},
                 {vkFloat32, u"  1,5  ", "00 00 C0 3F"}},
                u',');
    // The same two texts change places when the separator does, so no separator is built into the
    // reading.
    ExpectCases({{vkFloat32, u"1,5", "EConvertError"}, {vkFloat32, u"1.5", "00 00 C0 3F"}}, u'.');
}

TEST(RealEncoders, ErrorsCarryTheirMessages) {
    // Room for the widest kind, the ten bytes of vkFloat80; the contents are not checked here.
    std::uint8_t bytes[16] = {};
    // Calls EncodeRealValue directly, because EncodeAsText gives back an error's class and not its
    // message.
    const auto message = [&](TVariableKind kind, std::u16string_view text) {
        try {
            EncodeRealValue(kind, text, u',', bytes);
        } catch (const Exception& error) {
            return Utf16ToUtf8(error.Message());
        }
        // Reached when nothing was thrown, so a missing error shows up as a mismatch of texts.
        return std::string("no error");
    };
    // 1E39 is above the vkFloat32 limit of about 3,4E38, and 1E19 above 2^63, about 9,22E18.
    // 1E4930 still reads, but fails once it is multiplied by 10000.
    EXPECT_EQ(message(vkFloat32, u"1E39"), "Floating point overflow");
    EXPECT_EQ(message(vkRounded64, u"1E19"), "Invalid floating point operation");
    EXPECT_EQ(message(vkScaled64, u"1E4930"), "Floating point overflow");
    // The blanks are part of the quoted text, although reading ignores them.
    EXPECT_EQ(message(vkFloat80, u" 1E4933 "), "' 1E4933 ' is not a valid floating point value");
}

}  // namespace
}  // namespace bajty::testing
