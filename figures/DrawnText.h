// The text a figure draws for a text it holds.
#pragma once

#include <string>
#include <string_view>

namespace bajty::figures {

// The UTF-8 text with each noncharacter (U+FDD0 to U+FDEF, and U+FFFE and U+FFFF of every plane)
// written as ‹U+FFFF›. They are valid text that the program stores, but no font has a picture
// for them, XML has no place for U+FFFE and U+FFFF, and the PDF library refuses all of them.
std::string DrawnText(std::string_view text);

}  // namespace bajty::figures
