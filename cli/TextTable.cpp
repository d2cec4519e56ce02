// Aligning columns by the characters a terminal shows.
#include "cli/TextTable.h"

#include <algorithm>

#include "core/Text.h"

namespace bajty::cli {
namespace {

// Characters as a terminal counts them: code points, not UTF-16 units.
std::size_t Width(std::u16string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char16_t c) { return c < 0xDC00 || c > 0xDFFF; }));
}

}  // namespace

std::string FormatTable(const std::vector<std::vector<std::u16string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size());
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], Width(row[column]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::u16string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            if (column + 1 < row.size()) line.append(widths[column] - Width(row[column]) + 2, u' ');
        }
        out += Utf16ToUtf8(line) + "\n";
    }
    return out;
}

}  // namespace bajty::cli
