// The lines of bajty-cli's output, for the tests that look for one of them.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace bajty::testing {

inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = LinesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace bajty::testing
