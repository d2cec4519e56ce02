// The analyses of each family of kinds, which AnalyseValue dispatches to.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Storage.h"
#include "core/analysis/RealLayouts.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

// The text the bytes were stored from; nothing for bytes that no typed text produced (the
// decoding of given bytes), whose analysis then leaves out every line about a text.
using TTypedText = std::optional<std::u16string_view>;

TValueAnalysis AnalyseWholeNumber(TVariableKind kind, TTypedText text, const std::uint8_t* stored);
TValueAnalysis AnalyseBoolean(std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseChar16(TTypedText text, const std::uint8_t* stored);

// vkFloat32, vkFloat48, vkFloat64, vkFloat80 from their stored bytes. extended, when given,
// holds the ten bytes of the 80-bit value the text was read into, which the narrower
// layouts were rounded from.
// The class of a binary real's bytes in Czech: "normalizované číslo", "nula (záporná)", …
std::u16string RealClassName(const TRealFormat& layout, const TRealFields& fields);

TValueAnalysis AnalyseBinaryReal(TVariableKind kind, TTypedText text, const std::uint8_t* stored, char16_t separator,
                                 const std::uint8_t* extended = nullptr);

// vkRounded64 and vkScaled64: extended holds the ten bytes of the 80-bit value the text was
// read into, the value before any rounding to a whole number; both or neither are given.
TValueAnalysis AnalyseRoundedInteger(TVariableKind kind, TTypedText text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator);

TValueAnalysis AnalyseText(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env);

}  // namespace bajty::analysis
