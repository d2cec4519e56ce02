// The decimal separator from the user's numeric locale, through ICU's locale data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/rtl/DecimalSeparator.h"

namespace bajty::rtl {
namespace {

// The names come with and without a territory, an encoding or a modifier such as "@euro", and the
// expected separator follows the locale alone. "C", "POSIX" and an empty name give the point. The
// Arabic case expects U+066B, which is why the result is a char16_t and not a plain char.
TEST(DecimalSeparator, EachLocaleGivesItsOwnSeparator) {
    struct Case {
        const char* Locale;
        char16_t Expected;
    };
    // None of these needs a locale generated on the machine.
    const Case cases[] = {
        {"cs_CZ.UTF-8", u','},
        {"cs_CZ", u','},
        {"cs", u','},
        {"sk_SK.ISO-8859-2", u','},
        {"de_AT@euro", u','},
        {"en_US.UTF-8", u'.'},
        {"en_GB", u'.'},
        {"ja_JP.eucJP", u'.'},
        {"C", u'.'},
        {"C.UTF-8", u'.'},
        {"POSIX", u'.'},
        {"", u'.'},
        {"ar_EG.UTF-8", u'\u066B'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        EXPECT_EQ(DecimalSeparatorOfLocale(c.Locale), c.Expected);
    }
}

// The result has room for one UTF-16 unit, so an empty or longer symbol falls back to the point
// instead of being cut to its first unit.
TEST(DecimalSeparator, SymbolsOfMoreThanOneUnitGiveThePoint) {
    EXPECT_EQ(SingleUnitSeparator(u","), u',');
    EXPECT_EQ(SingleUnitSeparator(u"\u066B"), u'\u066B');
    EXPECT_EQ(SingleUnitSeparator(u""), u'.');
    EXPECT_EQ(SingleUnitSeparator(u",,"), u'.');
    EXPECT_EQ(SingleUnitSeparator(u"\U0001D7CE"), u'.');  // a surrogate pair is two units
}

// Sets the three variables for one test and puts back what was there.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to "", so that TearDown can
            // remove it again. The values go in the order of kNames, because TearDown pairs them
            // by index.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        // Null removes the variable, while "" leaves it set but empty. The tests below need both
        // states.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static void SetAll(const char* all, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, LcAllThenLcNumericThenLang) {
    // The variable expected to decide gives another separator than LC_NUMERIC and LANG would here,
    // so a wrong order of precedence shows in the result.
    SetAll("cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u',');
    SetAll(nullptr, "cs_CZ.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u',');
    // An empty LC_ALL counts as unset. LC_NUMERIC then decides with the point, although LANG would
    // give a comma.
    SetAll("", "en_US.UTF-8", "cs_CZ.UTF-8");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u'.');
    SetAll(nullptr, nullptr, "cs_CZ.UTF-8");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u',');
    // An empty LC_NUMERIC is passed over in the same way, and LANG gives the comma.
    SetAll(nullptr, "", "de_DE.UTF-8");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u',');
}

TEST_F(LocaleEnvironment, NothingSetGivesThePoint) {
    SetAll(nullptr, nullptr, nullptr);
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u'.');
    // A name that is no locale ends in the same point as no name at all.
    SetAll(nullptr, nullptr, "no such locale at all");
    EXPECT_EQ(ReadDecimalSeparatorSetting(), u'.');
}

}  // namespace
}  // namespace bajty::rtl
