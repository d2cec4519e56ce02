// Reading whole numbers: every rule of the form, the ranges and the exact message.
#include <gtest/gtest.h>

#include <optional>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/whole/WholeNumber.h"

namespace bajty {
namespace {

// Tests the reading of whole numbers through three entries: ReadWholeNumber, which throws, and
// TryReadWholeNumber for UTF-16 text and for bytes. One table of texts and results drives them
// all, so they cannot drift apart on its rows. An empty result stands for a refusal, which must be
// an EConvertError from the first and NotAnInteger from the others. The message itself is checked
// separately.
struct Case {
    std::u16string_view text;
    std::optional<std::int32_t> result;  // nothing: the text fails
};

// Hexadecimal digits are a 32-bit pattern, and a minus then negates it: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1, while -$80000000 stays INT32_MIN. Leading zeros do not count towards the limit
// of eight digits, so $000000001 is 1 but $100000000 fails. Only plain blanks may come first; a
// tab or a no-break space is refused.
const Case kReadings[] = {
    {u"42", 42},
    {u"  42", 42},
    {u"42 ", std::nullopt},
    {u"+42", 42},
    {u"-0", 0},
    {u"007", 7},
    {u"$ff", 255},
    {u"x1F", 31},
    {u"0X1f", 31},
    {u"-$10", -16},
    {u"$FFFFFFFF", -1},
    {u"$100000000", std::nullopt},
    {u"$000000001", 1},
    {u"2147483647", 2147483647},
    {u"2147483648", std::nullopt},
    {u"-2147483648", INT32_MIN},
    {u"-2147483649", std::nullopt},
    {u"0000000000002147483647", 2147483647},
    {u"21474836470", std::nullopt},
    {u"1.5", std::nullopt},
    {u"1 000", std::nullopt},
    {u"- 5", std::nullopt},
    {u"--5", std::nullopt},
    {u"+-5", std::nullopt},
    {u"$", std::nullopt},
    {u"0x", std::nullopt},
    {u"-$", std::nullopt},
    {u"+", std::nullopt},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
    {u"\t5", std::nullopt},
    {u"\u00A05", std::nullopt},
    {u"x10", 16},
    {u"X10", 16},
    {u"$10", 16},
    {u"0x10", 16},
    {u"0X10", 16},
    {u"-$FFFFFFFF", 1},
    {u"-$80000000", INT32_MIN},
    {u"$80000000", INT32_MIN},
    {u"$0x10", std::nullopt},
    {u"x$10", std::nullopt},
    {u"$-10", std::nullopt},
    {u"0", 0},
    {u"0$10", std::nullopt},
    {u"1e3", std::nullopt},
    {u"$fg", std::nullopt},
    {u"\uFF11", std::nullopt},  // a full-width digit is not a digit
    {u"12a", std::nullopt},
};

// The window raises, the batch takes the refusal as a value; an ASCII text read from its bytes
// reads as its UTF-16 text does.
TEST(ReadWholeNumber, ReadingRules) {
    for (const Case& c : kReadings) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const std::string bytes = Utf16ToUtf8(c.text);
        // Called for each row, but its result is compared only where the text is ASCII.
        const TResult<std::int32_t> fromBytes = TryReadWholeNumber(std::string_view(bytes));
        if (c.result) {
            EXPECT_EQ(ReadWholeNumber(c.text), *c.result);
            EXPECT_EQ(*TryReadWholeNumber(c.text), *c.result);
            if (IsAscii(bytes)) {
                EXPECT_TRUE(fromBytes && *fromBytes == *c.result);
            }
        } else {
            EXPECT_THROW(ReadWholeNumber(c.text), EConvertError);
            EXPECT_EQ(TryReadWholeNumber(c.text).Failure(), TFailure::NotAnInteger);
            if (IsAscii(bytes)) {
                EXPECT_EQ(fromBytes.Failure(), TFailure::NotAnInteger);
            }
        }
    }
}

TEST(ReadWholeNumber, MessageQuotesTheTextAsEnteredBetweenDoubledApostrophes) {
    // A text that reads without error yields a marker, which then fails the comparison with the
    // expected message.
    const auto messageOf = [](std::u16string_view text) -> std::u16string {
        try {
            ReadWholeNumber(text);
        } catch (const EConvertError& error) {
            return error.Message();
        }
        return u"(no error)";
    };
    EXPECT_EQ(messageOf(u"abc"), u"''abc'' is not a valid integer value");
    EXPECT_EQ(messageOf(u""), u"'''' is not a valid integer value");
    // The trailing blank causes the refusal, yet the message also keeps the leading ones: the text
    // is quoted before any trimming.
    EXPECT_EQ(messageOf(u"  12 "), u"''  12 '' is not a valid integer value");
}

}  // namespace
}  // namespace bajty
