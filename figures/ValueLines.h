// The lines a value of the analysis takes in a figure or a key: wrapped to the room, and a
// number too long for the lines given shortened as the analysis shortens one, to its leading
// digits, its decimal exponent and a note of how many digits it has.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "figures/Scene.h"

namespace bajty::figures {

// The lines of lead + value (lead: a label set in the same face, or nothing), the first
// firstWidth wide, the others width, at most maxLines of them: "4,94065645…E-324 (zkráceno,
// přesný zápis má 751 platných číslic)". A text that is no number is cut with " …".
std::vector<std::string> ValueLines(const std::string& lead, const std::string& value, char16_t separator, TFace face,
                                    double size, double firstWidth, double width, const TTextMeasure& measure,
                                    std::size_t maxLines);

}  // namespace bajty::figures
