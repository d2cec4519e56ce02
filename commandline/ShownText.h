// Arguments as messages echo them: what the terminal would act on instead of showing is shown by
// its number.
#pragma once

#include <string>
#include <string_view>

namespace bajty::cli {

// The argument with each control character (C0, DEL, C1) and each character that breaks a line
// (U+2028, U+2029) written as ‹U+001B›, and each byte that is not UTF-8 as ‹$FF›, so that an
// escape sequence in a text or a file name cannot retitle or clear the terminal.
std::string ShownArgument(std::string_view argument);

// The UTF-8 text with each character that `unshown` picks written as ‹U+FFFF›, and each byte
// that is not UTF-8 as ‹$FF›: the one notation for what has no glyph where it is shown.
std::string ShownByNumber(std::string_view text, bool (*unshown)(char32_t code));

}  // namespace bajty::cli
