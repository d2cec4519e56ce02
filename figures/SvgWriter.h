// Writing a page as SVG: every text a <text> element, so that it stays searchable.
#pragma once

#include <string>

#include "figures/Scene.h"

namespace bajty::figures {

// The <svg> element of the page. idPrefix keeps the clip paths of several figures in one
// HTML document apart.
std::string SvgElement(const TPage& page, const std::string& title, const std::string& idPrefix = "c");

// A whole SVG file.
std::string SvgFile(const TPage& page, const std::string& title);

// Text made safe for XML and HTML: markup characters escaped, and the characters XML cannot hold
// written as visible stand-ins.
std::string Escaped(const std::string& text);

}  // namespace bajty::figures
