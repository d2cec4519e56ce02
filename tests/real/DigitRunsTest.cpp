// The four-units-at-a-time digit helpers, checked against every code unit and every value.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/real/DigitRuns.h"

namespace bajty {
namespace {

// Checks the word-wide digit tests and conversions against plain comparisons, division and
// std::stoul. Lanes puts four UTF-16 units in memory order and loads them through LoadFourUnits,
// as the byte tests do with LoadEightBytes. SkipDigits is checked over both kinds of text at
// lengths on either side of a word, and its result is an index into the text, not a count from the
// start.
std::uint64_t Lanes(char16_t a, char16_t b, char16_t c, char16_t d) {
    const char16_t units[4] = {a, b, c, d};
    return LoadFourUnits(units);
}

TEST(DigitRuns, OnlyTheTenDigitsCountInEveryLane) {
    // The counter is wider than char16_t, which would wrap after 0xFFFF and never end the loop.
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
        // For 1234, place 100 gives 12, then 2, so the unit is '2'.
        const auto d = [&](std::uint32_t place) { return static_cast<char16_t>(u'0' + value / place % 10); };
        ASSERT_EQ(FourDigitsValue(Lanes(d(1000), d(100), d(10), d(1))), value);
    }
}

TEST(DigitRuns, SkipDigitsStopsAtTheFirstOtherUnit) {
    const std::u16string text = u"12345678901,5";
    EXPECT_EQ(SkipDigits(text, 0), 11u);
    EXPECT_EQ(SkipDigits(text, 11), 11u);
    // Starting past the comma at 11, the run is the single 5 and ends at the text's length, 13.
    EXPECT_EQ(SkipDigits(text, 12), 13u);
    // U+0661 is a digit in Unicode but not one of the ten ASCII ones, so the run ends right after
    // a full word.
    EXPECT_EQ(SkipDigits(u"1234\u0661", 0), 4u);
    EXPECT_EQ(SkipDigits(u"", 0), 0u);
    for (std::size_t length = 0; length < 12; ++length) {
        const std::u16string digits(length, u'7');
        EXPECT_EQ(SkipDigits(digits + u"x", 0), length);
        EXPECT_EQ(SkipDigits(digits, 0), length);
    }
}

// The bytes of an ASCII text, as the batch reads them: every byte in every place of a word, the
// first non-digit found whatever follows it, and runs of every length up to past a word.
TEST(DigitRuns, BytesOfAWordOnlyTheTenDigitsCount) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool digit = byte >= '0' && byte <= '9';
        for (std::size_t place = 0; place < 8; ++place) {
            std::string word = "55555555";
            word[place] = static_cast<char>(byte);
            ASSERT_EQ(AreEightDigits(LoadEightBytes(word.data())), digit) << byte << " at " << place;
            // A byte of FA or more carries into the next: the first non-digit is still found.
            word.replace(place + 1, std::string::npos, 7 - place, '\xFF');
            const std::string_view text(word);
            // With a digit in place 7 nothing is replaced and the expected end is 8, the whole
            // text.
            ASSERT_EQ(SkipDigits(text, 0), digit ? place + 1 : place) << byte << " at " << place;
        }
    }
}

TEST(DigitRuns, DigitBytesGiveTheirValueFirstDigitHighest) {
    for (std::uint32_t value = 0; value < 100000000; value += 9973) {
        // Eight digits and the NUL at which std::stoul stops.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08u", static_cast<unsigned>(value));
        ASSERT_EQ(EightDigitsValue(LoadEightBytes(digits)), value);
        for (std::size_t count = 0; count < 8; ++count) {
            // For "00009973" and a count of 3 the tail is "973". A count of 0 is handled apart
            // because std::stoul throws on an empty string.
            const std::uint32_t tail = count == 0 ? 0 : static_cast<std::uint32_t>(std::stoul(digits + 8 - count));
            ASSERT_EQ(FewDigitsValue(digits + 8 - count, count), tail) << digits << " last " << count;
        }
    }
}

TEST(DigitRuns, ByteRunsOfEveryLengthEndWhereTheDigitsDo) {
    for (std::size_t length = 0; length < 20; ++length) {
        // Includes from equal to length, where the scan starts at the end or on the comma and must
        // not move.
        for (std::size_t from = 0; from <= length; ++from) {
            const std::string digits(length, '7');
            ASSERT_EQ(SkipDigits(std::string_view(digits), from), length) << length << " from " << from;
            const std::string stopped = digits + ",5";
            ASSERT_EQ(SkipDigits(std::string_view(stopped), from), length) << length << " from " << from;
        }
    }
}

}  // namespace
}  // namespace bajty
