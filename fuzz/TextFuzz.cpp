// Fuzz target: any bytes as a text file, and as UTF-16 text stored in every text kind.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/ShowVariable.h"
#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/TextFile.h"
#include "tests/support/TestHeap.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// The length-prefixed text keeps a prefix of the conversion of its first 255 units, or nothing.
void CheckShortText(std::u16string_view units, const bajty::TEncodingEnvironment& env) {
    const auto view = bajty::ShowVariable(22, units, env);
    const std::uint8_t* block = env.Heap.Resolve(view->BlockAddress);
    const std::string converted = env.Ansi.FromUnicode(units.substr(0, std::min<std::size_t>(units.size(), 255)));
    Check(block[0] == 0 || (block[0] == std::min<std::size_t>(converted.size(), 255) &&
                            std::memcmp(block + 1, converted.data(), block[0]) == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = bajty::rtl::DecodeTextFile(bytes);
    Check(text.find(u'\0') == std::u16string::npos);
    bajty::rtl::SplitTextLines(text);

    // The same bytes as UTF-16 units, lone surrogates and all.
    std::u16string units(size / 2, u'\0');
    if (!units.empty()) std::memcpy(units.data(), data, units.size() * 2);
    static const bajty::rtl::TCodePageConversion conversions[] = {bajty::rtl::TCodePageConversion(1250),
                                                                  bajty::rtl::TCodePageConversion(932),
                                                                  bajty::rtl::TCodePageConversion(65001)};
    for (const auto& conversion : conversions) {
        bajty::testing::TTestHeap heap(0x1000, 16 * size + 1024);
        const bajty::TEncodingEnvironment env{heap, conversion, u','};
        // Never refused: every unit gives at least one byte.
        Check(conversion.FromUnicode(units).size() >= (units.size() + 1) / 2);
        bajty::ShowVariable(20, units, env);
        bajty::ShowVariable(21, units, env);
        CheckShortText(units, env);
        conversion.ToUnicode(bytes);
    }
    return 0;
}
