// The run-time library's process-wide state: the heap, the ANSI code page and the
// decimal separator, set up once at start-up as the platform would.
#pragma once

#include <cstdint>

#include "core/Storage.h"
#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/LowHeap.h"

namespace bajty::rtl {

TLowHeap& ProcessHeap();

// Read from the locale at the first use; SetAnsiCodePage overrides it (bajty-cli --codepage).
std::uint32_t AnsiCodePage();
void SetAnsiCodePage(std::uint32_t codePage);
const TCodePageConversion& AnsiConversion();

// Read from the user's settings at the first use. The settings are the locale environment
// variables, which cannot change while the process runs, so nothing reads them again.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);

// What a display needs of the platform, as it stands now.
TEncodingEnvironment ProcessEnvironment();

}  // namespace bajty::rtl
