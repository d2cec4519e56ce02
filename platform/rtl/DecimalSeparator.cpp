// The decimal separator from the locale environment through ICU's own locale data.
#include "platform/rtl/DecimalSeparator.h"

#include <cstdlib>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace bajty::rtl {
namespace {

// "cs_CZ.UTF-8@euro" names the language and region before the code set and the modifier.
std::string LanguageAndRegion(std::string_view posixName) {
    return std::string(posixName.substr(0, posixName.find_first_of(".@")));
}

}  // namespace

// The first of the variables that is set and not empty, as the C library chooses.
std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

char16_t SingleUnitSeparator(std::u16string_view symbol) { return symbol.size() == 1 ? symbol[0] : u'.'; }

char16_t DecimalSeparatorOfLocale(std::string_view posixName) {
    const std::string name = LanguageAndRegion(posixName);
    if (name.empty() || name == "C" || name == "POSIX") return u'.';
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.c_str()), status);
    if (U_FAILURE(status)) return u'.';
    const icu::UnicodeString symbol = symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    return SingleUnitSeparator(std::u16string_view(symbol.getBuffer(), static_cast<std::size_t>(symbol.length())));
}

char16_t ReadDecimalSeparatorSetting() { return DecimalSeparatorOfLocale(NumericLocaleName()); }

}  // namespace bajty::rtl
