// Process-wide run-time state, created on first use.
#include "platform/rtl/Runtime.h"

#include <memory>
#include <optional>

#include "platform/rtl/AnsiCodePage.h"
#include "platform/rtl/DecimalSeparator.h"

namespace bajty::rtl {
namespace {

// A function-local static is built at the first call, so code that runs during static
// initialisation can use it too. The pointer stays null until AnsiConversion or SetAnsiCodePage
// fills it.
std::unique_ptr<TCodePageConversion>& Conversion() {
    static std::unique_ptr<TCodePageConversion> conversion;
    return conversion;
}

std::optional<char16_t>& Separator() {
    static std::optional<char16_t> separator;
    return separator;
}

}  // namespace

TLowHeap& ProcessHeap() {
    static TLowHeap heap;
    return heap;
}

const TCodePageConversion& AnsiConversion() {
    auto& conversion = Conversion();
    // A page chosen earlier through SetAnsiCodePage leaves the pointer set, so the locale is then
    // never consulted.
    if (!conversion) conversion = std::make_unique<TCodePageConversion>(AnsiCodePageFromLocale());
    return *conversion;
}

std::uint32_t AnsiCodePage() { return AnsiConversion().CodePage(); }

// Assigning destroys the previous conversion, so a reference obtained earlier from AnsiConversion
// must not be used after this call.
void SetAnsiCodePage(std::uint32_t codePage) { Conversion() = std::make_unique<TCodePageConversion>(codePage); }

char16_t DecimalSeparator() {
    auto& separator = Separator();
    if (!separator) separator = ReadDecimalSeparatorSetting();
    return *separator;
}

void SetDecimalSeparator(char16_t separator) { Separator() = separator; }

TEncodingEnvironment ProcessEnvironment() { return {ProcessHeap(), AnsiConversion(), DecimalSeparator()}; }

}  // namespace bajty::rtl
