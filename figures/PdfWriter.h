// Writing a document as PDF with cairo and Pango: text stays text, the fonts are embedded.
#pragma once

#include <string>

#include "figures/Scene.h"

namespace bajty::figures {

// The same document gives the same bytes: the creation date is fixed, not the clock's.
// Returns an empty text on success, else what went wrong.
std::string WritePdf(const TDocument& document, const std::string& path);

}  // namespace bajty::figures
