// The lines of an exact number in the analysis: a long exact value first gets a short,
// rounded one, so that a pupil sees at a glance what the hundreds of digits come to.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

// Exact values of more digits than this get a rounded line before them.
inline constexpr std::size_t kLongExactDigits = 16;
// The significant digits of that rounded line.
inline constexpr unsigned kRoundedDigits = 10;

struct TNumberStyle {
    bool PlusSign = false;  // "+0,5" for a difference
    // Said after the number on the first line: "(uloženo je víc, než bylo zadáno)".
    std::u16string Note;
};

// Adds "label: exact note", or for a long value "label: ≈ rounded note" and then
// "label přesně: exact" (exactLabel, when given, in place of "label přesně").
void AddNumberLines(std::vector<TAnalysisLine>& lines, std::u16string_view label, const mpq_class& value,
                    char16_t separator, const TNumberStyle& style = {}, std::u16string_view exactLabel = {});

// The number, rounded to kRoundedDigits with "≈ " where that loses digits: for a short mention.
std::u16string ShortNumber(const mpq_class& value, char16_t separator, bool plusSign = false);

}  // namespace bajty::analysis
