// Noncharacters shown by their numbers: the measure, the PDF and the SVG all draw this text.
#include "figures/DrawnText.h"

#include <cstdio>

namespace bajty::figures {
namespace {

bool IsNoncharacter(char32_t code) { return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE; }

}  // namespace

std::string DrawnText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Only the three- and four-byte forms hold noncharacters; the text is valid UTF-8.
        char32_t code = length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (length >= 3 && i + length <= text.size() && IsNoncharacter(code)) {
            char name[24];
            std::snprintf(name, sizeof name, "‹U+%04X›", static_cast<unsigned>(code));
            out += name;
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    return out;
}

}  // namespace bajty::figures
