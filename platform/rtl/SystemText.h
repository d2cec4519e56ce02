// Texts the operating system gives: error descriptions in the user's language, bytes in a named charset.
#pragma once

#include <string>
#include <string_view>

namespace bajty::rtl {

// The system's description of an errno value in the language of the user's locale (LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE, as every program on the machine gets it); in English when that
// locale is not installed.
std::u16string SystemErrorDescription(int errorNumber);

// The description as an error message quotes it: without trailing blanks, line breaks and periods.
std::u16string TrimmedDescription(std::u16string_view description);

// Bytes in a charset ICU knows by name ("UTF-8", "ISO-8859-2"); what cannot be decoded becomes U+FFFD.
// An unknown charset is read as UTF-8.
std::u16string DecodeSystemText(std::string_view bytes, const char* charset);

}  // namespace bajty::rtl
