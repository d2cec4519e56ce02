// The report text of an error, and the UTF-8 edges of the system's texts.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/Text.h"

namespace bajty {
namespace {

// Compares error report texts and UTF-8 conversions with literals at their edge cases. The period
// rule depends on the last character of the message. The UTF-8 tests cover a full round trip,
// refusal of ill-formed bytes as an empty optional, and the one-way replacement of an unpaired
// surrogate.
TEST(ExceptionReportText, AppendsAPeriodUnlessTheMessageEndsInPunctuationOrBlank) {
    // A slash, a digit and a letter outside ASCII still get the period. The empty message has no
    // last character and becomes a lone period.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"Out of memory", u"Out of memory."},
        {u"''x'' is not a valid integer value", u"''x'' is not a valid integer value."},
        {u"Done.", u"Done."},
        {u"Really!", u"Really!"},
        {u"Ends in a quote'", u"Ends in a quote'"},
        {u"Ends in a comma,", u"Ends in a comma,"},
        {u"Ends in a slash/", u"Ends in a slash/."},
        {u"Ends in a blank ", u"Ends in a blank "},
        {u"Ends in a tab\t", u"Ends in a tab\t"},
        {u"Ends in a digit 0", u"Ends in a digit 0."},
        {u"Ends in \u010D", u"Ends in \u010D."},
        {u"", u"."},
    };
    for (const auto& [message, report] : cases) {
        SCOPED_TRACE(Utf16ToUtf8(message));
        EXPECT_EQ(ExceptionReportText(message), report);
    }
}

TEST(Utf8, RoundTripsEveryPlane) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, ten in all; the last is a surrogate
    // pair in UTF-16.
    const std::u16string text = u"A\u010D\u20AC\U0001F600";
    const std::string utf8 = Utf16ToUtf8(text);
    EXPECT_EQ(utf8, "A\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUtf16(utf8), text);
}

TEST(Utf8, RefusesIllFormedInput) {
    // In order: a stray continuation byte, two overlong forms, an encoded surrogate, a value above
    // U+10FFFF, two truncated sequences, and a byte that UTF-8 does not use after a good letter.
    for (const std::string_view bad :
         {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC4", "\xE2\x82", "a\xFF"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
        EXPECT_FALSE(Utf8ToUtf16(bad).has_value());
    }
}

TEST(Utf8, LoneSurrogateBecomesReplacementCharacter) {
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace bajty
