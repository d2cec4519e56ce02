// Helpers of the analysis tests: bytes from hex text and UTF-8 views of the Czech lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::testing {

// "CD CC CC 3D" -> the four bytes.
inline std::vector<std::uint8_t> BytesOf(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size() + 1; i += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The line's value in UTF-8, or a text that names the missing label.
inline std::string LineOf(const TValueAnalysis& analysis, std::u16string_view label) {
    const auto value = FindLine(analysis, label);
    return value ? Utf16ToUtf8(*value) : "<no line " + Utf16ToUtf8(label) + ">";
}

inline std::string AllLines(const TValueAnalysis& analysis) {
    std::string out;
    for (const auto& line : analysis.Lines) out += Utf16ToUtf8(line.Label) + ": " + Utf16ToUtf8(line.Value) + "\n";
    return out;
}

}  // namespace bajty::testing
