// The decimal separator of the user's regional settings.
#pragma once

#include <string>
#include <string_view>

namespace bajty::rtl {

// The numeric locale the user chose (LC_ALL, else LC_NUMERIC, else LANG), looked up in
// ICU's locale data, so that it does not depend on which locales the machine has
// generated. One UTF-16 code unit; "." when the setting cannot be read or is longer than one unit.
char16_t ReadDecimalSeparatorSetting();

// The name of that numeric locale ("cs_CZ.UTF-8"), empty when none of the variables is set.
std::string NumericLocaleName();

// The separator of a POSIX locale name such as "cs_CZ.UTF-8" or "de_AT@euro";
// "." for C, POSIX, an empty name or a locale ICU does not know.
char16_t DecimalSeparatorOfLocale(std::string_view posixName);

// The symbol itself when it is exactly one code unit, "." otherwise.
char16_t SingleUnitSeparator(std::u16string_view symbol);

}  // namespace bajty::rtl
