// Noncharacters shown by their numbers: the measure, the PDF and the SVG all draw this text.
#include "figures/DrawnText.h"

#include "commandline/ShownText.h"

namespace bajty::figures {
namespace {

bool IsNoncharacter(char32_t code) { return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE; }

}  // namespace

std::string DrawnText(std::string_view text) { return cli::ShownByNumber(text, IsNoncharacter); }

}  // namespace bajty::figures
