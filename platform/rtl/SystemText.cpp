// Error descriptions from the C library's translations, decoded from the locale's charset.
#include "platform/rtl/SystemText.h"

#include <langinfo.h>
#include <locale.h>
#include <string.h>
#include <unicode/ucnv.h>

#include <memory>

namespace bajty::rtl {
namespace {

struct TLocaleFreer {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using TLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleFreer>;

// The user's locale; C.UTF-8 when it is not installed, which still honours LANGUAGE.
TLocale UserLocale() {
    for (const char* name : {"", "C.UTF-8", "C"}) {
        if (locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr))) return TLocale(locale);
    }
    return nullptr;
}

bool IsTrimmed(char16_t c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'.'; }

}  // namespace

std::u16string DecodeSystemText(std::string_view bytes, const char* charset) {
    if (bytes.empty()) return {};
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset, &error);
    if (U_FAILURE(error)) {
        error = U_ZERO_ERROR;
        converter = ucnv_open("UTF-8", &error);
    }
    // Both the substitution of ICU's default callback and the bound hold for every charset.
    std::u16string out(bytes.size() * 2, u'\0');
    const std::int32_t length = ucnv_toUChars(converter, out.data(), static_cast<std::int32_t>(out.size()),
                                              bytes.data(), static_cast<std::int32_t>(bytes.size()), &error);
    ucnv_close(converter);
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::u16string SystemErrorDescription(int errorNumber) {
    const TLocale locale = UserLocale();
    if (!locale) return DecodeSystemText(strerror(errorNumber), "UTF-8");
    return DecodeSystemText(strerror_l(errorNumber, locale.get()), nl_langinfo_l(CODESET, locale.get()));
}

std::u16string TrimmedDescription(std::u16string_view description) {
    std::size_t end = description.size();
    while (end > 0 && IsTrimmed(description[end - 1])) --end;
    return std::u16string(description.substr(0, end));
}

}  // namespace bajty::rtl
