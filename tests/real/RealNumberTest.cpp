// Reading real-number texts: which texts have the form, what value each reads as, and the
// message that quotes a refused text as entered.
#include <gtest/gtest.h>

#include <string>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/real/RealNumber.h"
#include "tests/real/RealTestSupport.h"

namespace bajty::testing {
namespace {

// Lowest byte first: the significand C0 00 ... is 1.1 in binary, and 0x3FFF is the exponent of
// 2^0.
constexpr std::string_view kOneAndAHalf = "00 00 00 00 00 00 00 C0 FF 3F";
constexpr std::string_view kOne = "00 00 00 00 00 00 00 80 FF 3F";

struct ReadCase {
    std::u16string_view Text;
    std::string_view Expected;  // the 80-bit value's bytes
};

TEST(ReadRealNumber, ReadsEveryFormOfTheRules) {
    // Digits may be missing on either side of the separator, or on both, which reads as zero; an E
    // without digits counts as exponent 0. The sign is kept even for zero. 1e3 shows the layout:
    // 1000 = 1.953125 × 2^9, so the significand starts with FA and the exponent is 0x4008.
    const ReadCase cases[] = {
        {u"1,5", kOneAndAHalf},
        {u"  1,5  ", kOneAndAHalf},
        {u"+1,5", kOneAndAHalf},
        {u"+,5", "00 00 00 00 00 00 00 80 FE 3F"},
        {u"5,", "00 00 00 00 00 00 00 A0 01 40"},
        {u",", "00 00 00 00 00 00 00 00 00 00"},
        {u"-0", "00 00 00 00 00 00 00 00 00 80"},
        {u"-,", "00 00 00 00 00 00 00 00 00 80"},
        {u"1e3", "00 00 00 00 00 00 00 FA 08 40"},
        {u"1,E2", "00 00 00 00 00 00 00 C8 05 40"},
        {u"1E", kOne},
        {u"1E+", kOne},
        {u"1E-", kOne},
        {u"1E0", kOne},
        {u"00001,000000000000", kOne},
        // 31 digits: the accumulator rounds, and so does the table's 10^30; one unit below 1.
        {u"00001,000000000000000000000000000000", "FF FF FF FF FF FF FF FF FE 3F"},
        // 15 / 10^4, one rounding.
        {u"1,5E-3", "D9 CE F7 53 E3 A5 9B C4 F5 3F"},
        {u"1E0500", "D7 95 86 9B 64 FF B2 F9 7B 46"},
        {u"1E500", "D7 95 86 9B 64 FF B2 F9 7B 46"},
        {u"1E4932", "CD F6 7E 5C A9 B2 2C D7 FE 7F"},
        {u"1E-4999", "00 00 00 00 00 00 00 00 00 00"},
        {u"-1E-4999", "00 00 00 00 00 00 00 00 00 80"},
        // Up to 19 digits the accumulation is exact; 2^64 + 1 is a tie and goes to even.
        {u"9999999999999999999", "FF FF E7 89 04 23 C7 8A 3E 40"},
        {u"18446744073709551617", "00 00 00 00 00 00 00 80 3F 40"},
        {u"18446744073709551619", "02 00 00 00 00 00 00 80 3F 40"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.Text));
        EXPECT_EQ(Float80Hex(ReadRealNumber(c.Text, u',')), c.Expected);
        // The same text as its ASCII bytes, as the batch reads it.
        const TResult<TFloat80> fromBytes = TryReadRealNumber(std::string_view(Utf16ToUtf8(c.Text)), u',');
        // Stops the test here on a failure, since the value is dereferenced next.
        ASSERT_TRUE(fromBytes);
        EXPECT_EQ(Float80Hex(*fromBytes), c.Expected);
    }
}

TEST(ReadRealNumber, RefusesEveryOtherText) {
    // A text needs at least a digit or a separator, so a lone sign and the empty text fail
    // although a lone comma reads as zero. Tabs and the no-break space do not count as blanks, and
    // digits from other scripts do not count as digits. 1E-5000 is refused for its exponent's
    // form, while 1E-4999 is accepted and becomes zero.
    const std::u16string_view texts[] = {
        u"1E4933", u"1E4999", u"1E5000", u"1.5", u"1 000", u"1,2,3", u"- 1", u"--1",     u"+-1",     u"1 E5",
        u"1E+-5",  u"E5",     u"+",      u"",    u"0x10",  u"INF",   u"NAN", u"\t1,5",   u"1,5\t",   u"\u00A01",
        u"1e5e",   u"1E 5",   u"-",      u"1-",  u"1,5 x", u"١",     u"１",  u"1E05000", u"1E-5000",
    };
    for (const std::u16string_view text : texts) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        EXPECT_THROW(ReadRealNumber(text, u','), EConvertError);
        const std::string bytes = Utf16ToUtf8(text);
        // The byte overload is tried with ASCII texts only, so the rows with other characters test
        // just the UTF-16 one. It reports a failure value where the other overload throws.
        if (IsAscii(bytes)) {
            EXPECT_EQ(TryReadRealNumber(std::string_view(bytes), u',').Failure(), TFailure::NotAReal);
        }
    }
}

TEST(ReadRealNumber, DigitsBeyondTheRangeFailEvenWhenTheExponentWouldBringThemBack) {
    // Stands for 10^4932, the last power of ten within the 80-bit range; one more zero takes the
    // accumulator to infinity.
    const std::u16string digits = u"1" + std::u16string(4932, u'0');
    EXPECT_NO_THROW(ReadRealNumber(digits, u','));
    // The value would be 10^4433 and fit easily, but the digits are accumulated before the
    // exponent is applied.
    EXPECT_THROW(ReadRealNumber(digits + u"0E-500", u','), EConvertError);
    EXPECT_THROW(ReadRealNumber(digits + u"0E-4999", u','), EConvertError);
    // Fraction digits go through the same accumulator, so even a text worth 0.1 fails once its
    // digits amount to 10^4933.
    EXPECT_THROW(ReadRealNumber(u"," + digits + u"0", u','), EConvertError);
    // 0.1 after 4932 roundings of the accumulator and three divisions: one unit above the nearest.
    EXPECT_EQ(Float80Hex(ReadRealNumber(u"," + digits, u',')), "CE CC CC CC CC CC CC CC FB 3F");
}

TEST(ReadRealNumber, ZeroFromDecimalExponentMinus5120Down) {
    // 10^320 written with 120 or 121 fraction digits and E-4999: n = -5119 still scales,
    // n = -5120 gives zero although the value would be about 10^-4799.
    const std::u16string digits = u"1" + std::u16string(200, u'0') + u",";
    const std::u16string scaled = digits + std::u16string(120, u'0') + u"E-4999";
    const std::u16string zeroed = digits + std::u16string(121, u'0') + u"E-4999";
    // 5119 is the last exponent the tables of powers reach, 31 + 15 × 32 + 9 × 512, so this case
    // uses the largest entry of all three. The result, about 10^-4799, is still a normal number.
    EXPECT_EQ(Float80Hex(ReadRealNumber(scaled, u',')), "C0 28 40 B4 5D 64 17 86 B9 01");
    EXPECT_EQ(Float80Hex(ReadRealNumber(zeroed, u',')), "00 00 00 00 00 00 00 00 00 00");
    // The forced zero keeps the sign of the text.
    EXPECT_EQ(Float80Hex(ReadRealNumber(u"-" + zeroed, u',')), "00 00 00 00 00 00 00 00 00 80");
}

TEST(ReadRealNumber, ExponentDigitsStopAtFiveHundred) {
    // Dereferences the scan result unchecked, so it may be called only with texts that scan; the
    // refused ones are tested directly below.
    const auto exponent = [](std::u16string_view text) { return ScanRealNumber(text, u',')->Exponent; };
    EXPECT_EQ(exponent(u"1E499"), 499);
    // Leading zeros keep the running value at 0 and so do not use up the limit.
    EXPECT_EQ(exponent(u"1E0000499"), 499);
    // 499 is still below 500, so a fourth digit is taken; this makes 4999 the largest exponent.
    EXPECT_EQ(exponent(u"1E4999"), 4999);
    EXPECT_EQ(exponent(u"1E-4999"), -4999);
    EXPECT_EQ(exponent(u"1E500"), 500);
    // The digits stop at 500 with a zero left over, and a leftover digit refuses the whole text.
    EXPECT_FALSE(ScanRealNumber(u"1E5000", u','));
    EXPECT_FALSE(ScanRealNumber(u"1E49990", u','));
}

TEST(ReadRealNumber, MessageQuotesTheTextAsEntered) {
    // Catches EConvertError alone; an error of another class would escape and fail the test.
    const auto message = [](std::u16string_view text) {
        try {
            ReadRealNumber(text, u',');
        } catch (const EConvertError& error) {
            return Utf16ToUtf8(error.Message());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(u"abc"), "'abc' is not a valid floating point value");
    EXPECT_EQ(message(u""), "'' is not a valid floating point value");
    EXPECT_EQ(message(u"  1.5 "), "'  1.5 ' is not a valid floating point value");
    // Letters outside ASCII must come through the message unharmed.
    EXPECT_EQ(message(u"čtyři"), "'čtyři' is not a valid floating point value");
}

TEST(ReadRealNumber, AnySeparatorIsTakenAfterTheDigits) {
    EXPECT_EQ(Float80Hex(ReadRealNumber(u"1.5", u'.')), kOneAndAHalf);
    // U+066B is a single UTF-16 unit outside ASCII, so the separator must be compared as a whole
    // char16_t and not as a byte.
    EXPECT_EQ(Float80Hex(ReadRealNumber(u"1\u066B5", u'\u066B')), kOneAndAHalf);
    // The comma has no meaning of its own once another separator is given.
    EXPECT_THROW(ReadRealNumber(u"1,5", u'.'), EConvertError);
}

}  // namespace
}  // namespace bajty::testing
