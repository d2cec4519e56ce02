// The Czech analysis of a pattern of a described format, for --explain and the decoding: the
// fields, the exact value, its error against the number typed and the neighbouring values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ValueAnalysis.h"
#include "core/formats/NumberFormat.h"

namespace bajty::formats {

// The pattern explained; text, when given, is what it was stored from (StoreText).
TValueAnalysis AnalyseFormat(const TNumberFormat& format, std::uint64_t pattern,
                             std::optional<std::u16string_view> text, char16_t separator);

// What each byte of the format holds, in address order: "dolních 8 bitů mantisy", …
std::vector<std::u16string> FormatByteFields(const TNumberFormat& format);

// "binary16 (2 bajty, 16 bitů), reálné číslo, IEEE 754 binary16"
std::u16string FormatLine(const TNumberFormat& format);

}  // namespace bajty::formats
