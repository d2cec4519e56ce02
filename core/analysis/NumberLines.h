// The lines of an exact number in the analysis: a long exact value first gets a short,
// rounded one, so that a pupil sees at a glance what the hundreds of digits come to.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/real/RealFormats.h"

namespace bajty::analysis {

// Exact values of more digits than this (and than the rounded line keeps) get a rounded line
// before them.
inline constexpr std::size_t kLongExactDigits = 16;
// The significant digits of that rounded line, where the type asks for no more.
inline constexpr unsigned kRoundedDigits = 10;

struct TNumberStyle {
    bool PlusSign = false;  // "+0,5" for a difference
    // Said after the number on the first line: "(uloženo je víc, než bylo zadáno)".
    std::u16string Note;
    // The significant digits of the rounded line: enough to tell neighbouring values apart.
    unsigned Digits = kRoundedDigits;
};

// The digits that tell any two values of the layout apart (9 for Single, 17 for Double, 21 for
// Extended), but no fewer than kRoundedDigits.
unsigned DistinguishingDigits(const TRealFormat& layout);

// The number as the first line of AddNumberLines writes it: exact while it is short (up to
// kLongExactDigits or `digits` significant digits), else rounded to `digits` after "≈ ".
std::u16string ExactOrRounded(const mpq_class& value, char16_t separator, unsigned digits = kRoundedDigits,
                              bool plusSign = false);

// Adds "label: exact note", or for a long value "label: ≈ rounded note" and then
// "label přesně: exact" (exactLabel, when given, in place of "label přesně"); both lines with
// the role given.
void AddNumberLines(std::vector<TAnalysisLine>& lines, std::u16string_view label, const mpq_class& value,
                    char16_t separator, const TNumberStyle& style = {}, std::u16string_view exactLabel = {},
                    TLineRole role = TLineRole::Other);

// "Chyba (uloženo - zadáno)": the stored value minus the typed number, and which is larger; the
// lines of the role Deviation.
void AddErrorLines(std::vector<TAnalysisLine>& lines, const mpq_class& difference, char16_t separator);

// The number typed, exactly and as short as that allows: "0,00025", "9223372036854775807",
// "1,7E38" rather than 39 digits, "-0" with its sign.
std::u16string TypedNumberText(const TTypedDecimal& typed, char16_t separator);

// The number, rounded to `digits` with "≈ " where that loses digits: for a short mention.
std::u16string ShortNumber(const mpq_class& value, char16_t separator, bool plusSign = false,
                           unsigned digits = kRoundedDigits);

}  // namespace bajty::analysis
