// The same text side by side in code page 1250, ISO 8859-2, UTF-16 and UTF-8, with the
// characters each lacks: the table under --explain of a text stored in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace bajty::cli {

// "Tentýž text v dalších kódováních:" and a row an encoding: its bytes (the first 24) and the
// characters it lacks with what it stores for them, or "nic".
std::string FormatEncodingsSideBySide(std::u16string_view text);

}  // namespace bajty::cli
