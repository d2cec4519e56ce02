// Showing an argument's characters that have no glyph by their numbers.
#include "commandline/ShownText.h"

#include <cstdio>

namespace bajty::cli {
namespace {

// The length of the UTF-8 sequence at the start of text and its code point; 0 when it is not one.
std::size_t Sequence(std::string_view text, char32_t& code) {
    // The cast matters because plain char may be signed, and a negative value would miss the
    // ranges below. Reading byte(0) requires a non-empty text, which the loop in ShownByNumber
    // ensures.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) return code = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is refused here, so the loop below cannot read
    // past it.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and (3 << 6) | 0x29 is
        // 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, the smallest code point that needs so many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong; surrogates are refused too.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool ActsOnTheTerminal(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::string ShownArgument(std::string_view argument) { return ShownByNumber(argument, ActsOnTheTerminal); }

std::string ShownByNumber(std::string_view text, bool (*unshown)(char32_t code)) {
    std::string_view argument = text;
    std::string out;
    while (!argument.empty()) {
        char32_t code = 0;
        const std::size_t length = Sequence(argument, code);
        char name[16];
        if (length == 0) {
            std::snprintf(name, sizeof name, "‹$%02X›", static_cast<unsigned char>(argument[0]));
            out += name;
            // Dropping a single byte lets decoding resume at the very next one: E2 82 61 comes out
            // as ‹$E2›‹$82›a.
            argument.remove_prefix(1);
            continue;
        }
        if (unshown(code)) {
            std::snprintf(name, sizeof name, "‹U+%04X›", static_cast<unsigned>(code));
            out += name;
        } else {
            out += argument.substr(0, length);
        }
        argument.remove_prefix(length);
    }
    return out;
}

}  // namespace bajty::cli
