// Which 8-bit code page stands for the system ANSI code page on this machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace bajty::rtl {

// The code page a locale name ("cs_CZ.UTF-8", "sr_RS@latin", "ja_JP") gives, by its language
// (and for Chinese, Serbian and the like its script) as Windows gives it for a system locale.
// A name without a language (empty, "C", "POSIX", "C.UTF-8") gives 1250, the code page of the
// Czech interface; a language with no code page of its own gives 1252.
std::uint32_t AnsiCodePageForLocale(std::string_view localeName);

// From the first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
std::uint32_t AnsiCodePageFromLocale();

}  // namespace bajty::rtl
