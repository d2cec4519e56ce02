// Reading the typed text exactly, and the exact and rounded decimal notations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "core/analysis/ExactDecimal.h"

namespace bajty::analysis {
namespace {

// Checks the path from typed text to an exact GMP rational and from rationals back to decimal
// notation. Expected values are rationals or literal digits, so binary floating point takes no
// part in the comparisons. PowerOfTen serves the digit-count test twice: as the scale that turns a
// fraction into a whole number, and as a source of values to count.
mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

TEST(ReadTypedDecimal, ReadsTheFormsTheRealReaderAccepts) {
    struct Case {
        std::u16string_view text;
        const char* value;  // as a GMP rational
        bool negative;
    };
    // The sign is kept apart from the magnitude because a rational has no negative zero: "-0" must
    // give 0 with Negative set. Missing digits count as zero, so "," is 0 and "1E+" is 1.
    const Case cases[] = {
        {u"0,1", "1/10", false},      {u"  1,5  ", "3/2", false},
        {u"+,5", "1/2", false},       {u"5,", "5", false},
        {u",", "0", false},           {u"-0", "0", true},
        {u"-,", "0", true},           {u"1e3", "1000", false},
        {u"1,5E-3", "3/2000", false}, {u"1,E2", "100", false},
        {u"1E", "1", false},          {u"1E+", "1", false},
        {u"1E-", "1", false},         {u"-2,5", "5/2", true},
        {u"007,250", "29/4", false},  {u"0,49999999999999999999", "49999999999999999999/100000000000000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const auto read = ReadTypedDecimal(c.text, u',');
        ASSERT_TRUE(read);
        // GMP compares rationals correctly only in lowest terms and does not reduce one built from
        // a string, so the table must hold reduced fractions: "007,250" is 29/4, not 7250/1000.
        EXPECT_EQ(read->Magnitude, mpq_class(c.value));
        EXPECT_EQ(read->Negative, c.negative);
    }
    // The exponent stops taking digits once it reaches 500, as the real reader does.
    const auto huge = ReadTypedDecimal(u"1E0500", u',');
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->Magnitude, mpq_class(mpz_class("1" + std::string(500, '0'))));
}

TEST(ReadTypedDecimal, RefusesWhatTheRealReaderRefuses) {
    // Spaces pass around a number but not inside it, and a tab passes nowhere. In "1E5000" the
    // exponent is full at 500, which leaves the last 0 as a stray character.
    for (std::u16string_view text : {u"", u"+", u"E5", u"1.5", u"1 000", u"1,2,3", u"- 1", u"--1", u"1 E5", u"1E+-5",
                                     u"1E5000", u"\t1,5", u"INF", u"0x10"}) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        EXPECT_FALSE(ReadTypedDecimal(text, u','));
    }
    EXPECT_TRUE(ReadTypedDecimal(u"1.5", u'.'));
}

TEST(ExactDecimalText, FixedForModerateValuesScientificBeyond) {
    struct Case {
        const char* value;
        const char* text;
    };
    // A fraction over 2^n ends within n decimals, so each expected text can be complete: 13421773
    // / 2^27 takes 27.
    const Case cases[] = {
        {"0", "0"},
        {"1", "1"},
        {"-5/2", "-2,5"},
        {"13421773/134217728", "0,100000001490116119384765625"},
        {"10000000000", "10000000000"},
        {"1/1048576", "0,00000095367431640625"},
        {"1/8589934592", "0,000000000116415321826934814453125"},
        // 2^-149, the smallest binary32 denormal: its first digit lies at 10^-45.
        {"1/713623846352979940529142984724747568191373312",
         "1,40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125E-45"},
        // 2^200 has its first digit at 10^60.
        {"1606938044258990275541962092341162602522202993782792835301376",
         "1,606938044258990275541962092341162602522202993782792835301376E60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utf16ToUtf8(ExactDecimalText(mpq_class(c.value), u',')), c.text);
    }
    EXPECT_EQ(Utf16ToUtf8(ExactDecimalText(mpq_class("1/8"), u'.')), "0.125");
}

TEST(ExactDecimalText, CutsLongExpansionsAndSaysHowLongTheyAre) {
    // 2^-16445 has 11 495 significant digits.
    const std::string text = Utf16ToUtf8(ExactDecimalText(PowerOfTwo(-16445), u',', 20));
    // The limit of 20 counts significant digits, the one before the comma included: 3 and 19
    // decimals.
    EXPECT_EQ(text, "3,6451995318824746025…E-4951 (zkráceno, přesný zápis má 11495 platných číslic)");
}

// The count of significant digits is that of the digits written out, counted here the plain
// way: powers of ten and their neighbours, where the count's logarithm is nearest a whole
// number, halves and fifths, the 80-bit denormals, and typed texts of many digits.
TEST(SignificantDigits, AreTheDigitsOfTheExactNotation) {
    // Scaling by 10^20000 before the division leaves no remainder as long as the value ends within
    // 20000 decimals; a longer one would be cut and miscounted. For 1/8 this gives 125 and 19997
    // zeros, which are stripped to leave 3 digits.
    const auto written = [](const mpq_class& value) {
        const mpz_class whole = abs(value.get_num()) * PowerOfTen(20000) / value.get_den();
        std::string digits = whole.get_str();
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        return digits.size();
    };
    std::vector<mpq_class> values = {
        mpq_class(1),        mpq_class(7), mpq_class("1/8"), mpq_class(-25), mpq_class("123456789/1000"),
        mpq_class("-1/1024")};
    for (long k = -60; k <= 60; k += 7) {
        const mpq_class power = k >= 0 ? mpq_class(PowerOfTen(static_cast<unsigned long>(k)))
                                       : mpq_class(mpz_class(1), PowerOfTen(static_cast<unsigned long>(-k)));
        // GMP sums and products are expression objects of differing types; the explicit mpq_class
        // gives the list one element type. For k up to -25 the lower neighbour is negative, as
        // 2^-70 is about 8,5E-22.
        for (const mpq_class& near : {mpq_class(power), mpq_class(power + PowerOfTwo(-70)),
                                      mpq_class(power - PowerOfTwo(-70)), mpq_class(power * 9)})
            values.push_back(near);
    }
    // The multipliers are odd, so nothing cancels and each value needs all 16445 decimals, still
    // within the helper's 20000.
    for (const char* m : {"1", "3", "1000001", "9223372036854775807"})
        values.push_back(mpq_class(mpz_class(m)) * PowerOfTwo(-16445));
    values.push_back(mpq_class(mpz_class(std::string(900, '9')), PowerOfTen(4000)));
    for (const mpq_class& value : values) {
        SCOPED_TRACE(value.get_str());
        EXPECT_EQ(SignificantDigits(value), written(value));
    }
    EXPECT_EQ(SignificantDigits(mpq_class(0)), 1u);
    // The helper would count 20000 threes here, so an endless expansion is checked against its
    // marker value directly.
    EXPECT_EQ(SignificantDigits(mpq_class("1/3")), SIZE_MAX);
}

TEST(ApproximateText, RoundsToTheDigitsAsked) {
    EXPECT_EQ(Utf16ToUtf8(ApproximateText(mpq_class("1/3"), u',', 3)), "≈ 0,333");
    EXPECT_EQ(Utf16ToUtf8(ApproximateText(mpq_class("2/3"), u',', 3)), "≈ 0,667");
    // Rounding 9,999 to two digits carries into a new place, and the result shows no decimals.
    EXPECT_EQ(Utf16ToUtf8(ApproximateText(mpq_class("-9999/1000"), u',', 2)), "≈ -10");
    EXPECT_EQ(Utf16ToUtf8(ApproximateText(mpq_class("1/8"), u',', 3)), "0,125");
    // A value without a finite expansion is never called exact.
    EXPECT_EQ(Utf16ToUtf8(ExactDecimalText(mpq_class("1/3"), u',')).rfind("≈ 0,3333", 0), 0u);
}

}  // namespace
}  // namespace bajty::analysis
