// The code page that stands for the system ANSI code page, from the user's locale.
#include <gtest/gtest.h>

#include "platform/rtl/AnsiCodePage.h"
#include "tests/support/ScopedEnvironment.h"

namespace bajty::rtl {
namespace {

struct LocaleCase {
    const char* Locale;
    std::uint32_t CodePage;
};

TEST(AnsiCodePage, FromTheLanguageOfTheLocaleName) {
    // The language usually decides, whatever its letter case, and the encoding after the dot does
    // not: ja_JP.eucJP still gives 932. Some languages need more. Serbian is 1251 for sr_RS but
    // 1250 with @latin or for sr_ME, Uzbek moves from 1254 to 1251 with @cyrillic, and Chinese
    // splits by territory into 936 and 950. A language with no page of its own here, such as eo,
    // gives 1252.
    const LocaleCase cases[] = {
        {"cs_CZ.UTF-8", 1250},
        {"sk_SK", 1250},
        {"pl_PL.ISO-8859-2", 1250},
        {"hu_HU.UTF-8", 1250},
        {"sl_SI", 1250},
        {"hr_HR", 1250},
        {"ro_RO", 1250},
        {"en_US.UTF-8", 1252},
        {"de_DE@euro", 1252},
        {"fr_FR", 1252},
        {"eo", 1252},
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"bg_BG", 1251},
        {"sr_RS", 1251},
        {"sr_RS@latin", 1250},
        {"sr_ME", 1250},
        {"uz_UZ", 1254},
        {"uz_UZ@cyrillic", 1251},
        {"el_GR.UTF-8", 1253},
        {"tr_TR", 1254},
        {"he_IL", 1255},
        {"ar_EG", 1256},
        {"fa_IR", 1256},
        {"lt_LT", 1257},
        {"lv_LV", 1257},
        {"et_EE", 1257},
        {"vi_VN", 1258},
        {"th_TH", 874},
        {"ja_JP.eucJP", 932},
        {"ko_KR.UTF-8", 949},
        {"zh_CN.UTF-8", 936},
        {"zh_SG", 936},
        {"zh", 936},
        {"zh_TW.UTF-8", 950},
        {"zh_HK", 950},
        {"CS_cz", 1250},
        // No language: the code page of the Czech interface.
        {"", 1250},
        {"C", 1250},
        {"POSIX", 1250},
        {"C.UTF-8", 1250},
    };
    for (const auto& c : cases) EXPECT_EQ(AnsiCodePageForLocale(c.Locale), c.CodePage) << '"' << c.Locale << '"';
}

TEST(AnsiCodePage, FirstOfLcAllLcCtypeAndLangThatIsSet) {
    testing::TScopedEnvironment environment;
    // All three variables are removed first, so that the locale of the machine running the test
    // cannot decide the result.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_CTYPE", std::nullopt);
    environment.Set("LANG", std::nullopt);
    EXPECT_EQ(AnsiCodePageFromLocale(), 1250u);
    // The variables are set from the weakest to the strongest, each with a different code page, so
    // every new answer proves that the later variable overrides those already set.
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(AnsiCodePageFromLocale(), 1251u);
    setenv("LC_CTYPE", "el_GR.UTF-8", 1);
    EXPECT_EQ(AnsiCodePageFromLocale(), 1253u);
    setenv("LC_ALL", "", 1);  // empty counts as not set
    EXPECT_EQ(AnsiCodePageFromLocale(), 1253u);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(AnsiCodePageFromLocale(), 932u);
}

}  // namespace
}  // namespace bajty::rtl
