// The four-units-at-a-time digit helpers, checked against every code unit and every value.
#include <gtest/gtest.h>

#include <string>

#include "core/real/DigitRuns.h"

namespace bajty {
namespace {

std::uint64_t Lanes(char16_t a, char16_t b, char16_t c, char16_t d) {
    const char16_t units[4] = {a, b, c, d};
    return LoadFourUnits(units);
}

TEST(DigitRuns, OnlyTheTenDigitsCountInEveryLane) {
    for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const auto u = static_cast<char16_t>(unit);
        const bool digit = u >= u'0' && u <= u'9';
        ASSERT_EQ(AreFourDigits(Lanes(u, u'5', u'5', u'5')), digit) << unit;
        ASSERT_EQ(AreFourDigits(Lanes(u'5', u, u'5', u'5')), digit) << unit;
        ASSERT_EQ(AreFourDigits(Lanes(u'0', u'9', u, u'0')), digit) << unit;
        ASSERT_EQ(AreFourDigits(Lanes(u'9', u'9', u'9', u)), digit) << unit;
    }
}

TEST(DigitRuns, FourDigitsGiveTheirValueFirstDigitHighest) {
    for (std::uint32_t value = 0; value < 10000; ++value) {
        const auto d = [&](std::uint32_t place) { return static_cast<char16_t>(u'0' + value / place % 10); };
        ASSERT_EQ(FourDigitsValue(Lanes(d(1000), d(100), d(10), d(1))), value);
    }
}

TEST(DigitRuns, SkipDigitsStopsAtTheFirstOtherUnit) {
    const std::u16string text = u"12345678901,5";
    EXPECT_EQ(SkipDigits(text, 0), 11u);
    EXPECT_EQ(SkipDigits(text, 11), 11u);
    EXPECT_EQ(SkipDigits(text, 12), 13u);
    EXPECT_EQ(SkipDigits(u"1234\u0661", 0), 4u);
    EXPECT_EQ(SkipDigits(u"", 0), 0u);
    for (std::size_t length = 0; length < 12; ++length) {
        const std::u16string digits(length, u'7');
        EXPECT_EQ(SkipDigits(digits + u"x", 0), length);
        EXPECT_EQ(SkipDigits(digits, 0), length);
    }
}

}  // namespace
}  // namespace bajty
