// Writing a document as PDF with cairo and Pango: text stays text, the fonts are embedded.
#pragma once

#include <stdexcept>
#include <string>

#include "figures/Scene.h"

namespace bajty::figures {

// The drawing library refused the document; its own words in what().
class TDrawingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of the PDF file. The same document gives the same bytes: the creation date is
// fixed, not the clock's. Raises std::bad_alloc when memory runs out, TDrawingError when the
// library fails otherwise.
std::string PdfFile(const TDocument& document);

}  // namespace bajty::figures
