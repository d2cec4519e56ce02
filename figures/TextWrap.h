// Breaking a text into lines that fit a width: at blanks, and inside a word (a long run of
// digits) where the word alone is wider than the line.
#pragma once

#include <string>
#include <vector>

#include "figures/Scene.h"

namespace bajty::figures {

// firstWidth for the first line, width for the others.
std::vector<std::string> WrapText(const std::string& text, TFace face, double size, double firstWidth, double width,
                                  const TTextMeasure& measure);

}  // namespace bajty::figures
