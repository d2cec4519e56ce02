// Placeholder: ASCII only, every other character becomes "?", until the converters land.
#include "platform/rtl/CodePageConversion.h"

namespace bajty::rtl {

TCodePageConversion::TCodePageConversion(std::uint32_t codePage) : codePage_(codePage) {}

std::string TCodePageConversion::FromUnicode(std::u16string_view text) const {
    std::string out;
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::u16string TCodePageConversion::ToUnicode(std::string_view bytes) const {
    std::u16string out;
    for (const char c : bytes) out += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD';
    return out;
}

}  // namespace bajty::rtl
