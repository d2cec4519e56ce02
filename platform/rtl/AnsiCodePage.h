// Which 8-bit code page stands for the system ANSI code page on this machine.
#pragma once

#include <cstdint>

namespace bajty::rtl {

// Derived from the user's language (LC_ALL, LC_CTYPE, LANG) as the system locale would give it.
std::uint32_t AnsiCodePageFromLocale();

}  // namespace bajty::rtl
