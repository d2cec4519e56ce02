// The language-to-code-page table, after the code pages Windows gives each system locale.
#include "platform/rtl/AnsiCodePage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace bajty::rtl {
namespace {

constexpr std::uint32_t kNoLanguageCodePage = 1250;
constexpr std::uint32_t kWesternCodePage = 1252;

struct TLanguageCodePage {
    std::string_view Language;
    std::uint32_t CodePage;
};

// Languages not listed are written in the Latin script of code page 1252.
constexpr std::array kLanguageCodePages = std::to_array<TLanguageCodePage>({
    // Central European
    {"cs", 1250},
    {"sk", 1250},
    {"pl", 1250},
    {"hu", 1250},
    {"sl", 1250},
    {"hr", 1250},
    {"ro", 1250},
    {"sq", 1250},
    {"bs", 1250},
    {"sh", 1250},
    {"tk", 1250},
    // Cyrillic
    {"ru", 1251},
    {"uk", 1251},
    {"be", 1251},
    {"bg", 1251},
    {"mk", 1251},
    {"sr", 1251},
    {"kk", 1251},
    {"ky", 1251},
    {"tt", 1251},
    {"mn", 1251},
    {"ba", 1251},
    {"sah", 1251},
    {"tg", 1251},
    {"cv", 1251},
    {"os", 1251},
    {"ce", 1251},
    {"av", 1251},
    {"ab", 1251},
    // Greek, Turkish (and the Turkic languages in Latin script), Hebrew
    {"el", 1253},
    {"tr", 1254},
    {"az", 1254},
    {"uz", 1254},
    {"ku", 1254},
    {"he", 1255},
    {"iw", 1255},
    {"yi", 1255},
    // Arabic script
    {"ar", 1256},
    {"fa", 1256},
    {"ur", 1256},
    {"ps", 1256},
    {"ug", 1256},
    {"ckb", 1256},
    {"sd", 1256},
    {"prs", 1256},
    // Baltic, Vietnamese, Thai
    {"lt", 1257},
    {"lv", 1257},
    {"et", 1257},
    {"ltg", 1257},
    {"sgs", 1257},
    {"vi", 1258},
    {"th", 874},
    // East Asian double-byte code pages; Chinese depends on the territory below.
    {"ja", 932},
    {"ko", 949},
    {"zh", 936},
});

struct TLocaleName {
    std::string Language;
    std::string Territory;
    std::string Modifier;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// language[_territory][.codeset][@modifier]
TLocaleName SplitLocaleName(std::string_view name) {
    TLocaleName parts;
    const std::size_t at = name.find('@');
    if (at != std::string_view::npos) {
        parts.Modifier = Lower(name.substr(at + 1));
        name = name.substr(0, at);
    }
    name = name.substr(0, name.find('.'));
    const std::size_t underscore = name.find('_');
    parts.Language = Lower(name.substr(0, underscore));
    if (underscore != std::string_view::npos) parts.Territory = Lower(name.substr(underscore + 1));
    return parts;
}

bool HasLanguage(const std::string& language) {
    if (language.size() < 2 || language.size() > 3) return false;  // "C", "POSIX", empty
    return std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Scripts that differ from the language's usual one, and Chinese by its territory.
std::uint32_t ByScriptOrTerritory(const TLocaleName& locale, std::uint32_t byLanguage) {
    if (locale.Modifier == "cyrillic") return 1251;
    // Slavic languages written in Latin script (sr@latin, be@latin) use the Central European page.
    if (locale.Modifier == "latin" && byLanguage == 1251) return 1250;
    // Serbian is Cyrillic in Serbia, Latin in Montenegro.
    if (locale.Language == "sr" && locale.Territory == "me") return 1250;
    if (locale.Language == "zh" && (locale.Territory == "tw" || locale.Territory == "hk" || locale.Territory == "mo"))
        return 950;
    return byLanguage;
}

}  // namespace

std::uint32_t AnsiCodePageForLocale(std::string_view localeName) {
    const TLocaleName locale = SplitLocaleName(localeName);
    if (!HasLanguage(locale.Language)) return kNoLanguageCodePage;
    const auto entry = std::find_if(kLanguageCodePages.begin(), kLanguageCodePages.end(),
                                    [&](const TLanguageCodePage& e) { return e.Language == locale.Language; });
    return ByScriptOrTerritory(locale, entry == kLanguageCodePages.end() ? kWesternCodePage : entry->CodePage);
}

std::uint32_t AnsiCodePageFromLocale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return AnsiCodePageForLocale(value);
    }
    return kNoLanguageCodePage;
}

}  // namespace bajty::rtl
