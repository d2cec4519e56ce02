// A table for the terminal: columns padded to their widest cell, two blanks between them.
#pragma once

#include <string>
#include <vector>

namespace bajty::cli {

// Each row ends in LF; the last column is not padded. Widths count code points, as a terminal
// shows them.
std::string FormatTable(const std::vector<std::vector<std::u16string>>& rows);

}  // namespace bajty::cli
