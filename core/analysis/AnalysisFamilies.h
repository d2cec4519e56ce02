// The analyses of each family of kinds, which AnalyseValue dispatches to.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Storage.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

TValueAnalysis AnalyseWholeNumber(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseBoolean(std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseChar16(std::u16string_view text, const std::uint8_t* stored);

// vkFloat32, vkFloat48, vkFloat64, vkFloat80 from their stored bytes. extended, when given,
// holds the ten bytes of the 80-bit value the text was read into, which the narrower
// layouts were rounded from.
TValueAnalysis AnalyseBinaryReal(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                                 char16_t separator, const std::uint8_t* extended = nullptr);

// vkRounded64 and vkScaled64: extended holds the ten bytes of the 80-bit value the text was
// read into, the value before any rounding to a whole number.
TValueAnalysis AnalyseRoundedInteger(TVariableKind kind, std::u16string_view text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator);

TValueAnalysis AnalyseText(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env);

}  // namespace bajty::analysis
