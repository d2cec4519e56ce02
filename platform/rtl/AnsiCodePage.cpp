// Placeholder: the Czech interface's code page until the locale mapping lands.
#include "platform/rtl/AnsiCodePage.h"

namespace bajty::rtl {

std::uint32_t AnsiCodePageFromLocale() { return 1250; }

}  // namespace bajty::rtl
