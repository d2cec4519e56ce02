// The analyses of each family of kinds, which AnalyseValue dispatches to. Each is told the
// type the list position stands for, so that its texts name what the pupil picked.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Storage.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

TValueAnalysis AnalyseWholeNumber(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseBoolean(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored);
TValueAnalysis AnalyseChar16(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored);

// Real, Real48, Single, Double and Extended from their stored bytes. extended, when given,
// holds the ten bytes of the 80-bit value the text was read into, which the narrower
// layouts were rounded from.
TValueAnalysis AnalyseBinaryReal(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                                 char16_t separator, const std::uint8_t* extended = nullptr);

// Comp and Currency: extended holds the ten bytes of the 80-bit value the text was read
// into, the value before any rounding to a whole number.
TValueAnalysis AnalyseRoundedInteger(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator);

// AnsiString, UnicodeString and ShortString.
TValueAnalysis AnalyseText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env);

}  // namespace bajty::analysis
