// Exact numbers as analysis lines, with a rounded line ahead of a long one.
#include "core/analysis/NumberLines.h"

#include "core/analysis/ExactDecimal.h"

namespace bajty::analysis {
namespace {

std::u16string Signed(const mpq_class& value, std::u16string text, bool plusSign) {
    return (plusSign && sgn(value) > 0 ? u"+" : u"") + text;
}

std::u16string WithNote(std::u16string text, const std::u16string& note) {
    return note.empty() ? text : text + u" " + note;
}

}  // namespace

void AddNumberLines(std::vector<TAnalysisLine>& lines, std::u16string_view label, const mpq_class& value,
                    char16_t separator, const TNumberStyle& style, std::u16string_view exactLabel) {
    const std::u16string exact = Signed(value, ExactDecimalText(value, separator), style.PlusSign);
    if (SignificantDigits(value) <= kLongExactDigits) {
        lines.push_back({std::u16string(label), WithNote(exact, style.Note)});
        return;
    }
    lines.push_back({std::u16string(label), WithNote(ShortNumber(value, separator, style.PlusSign), style.Note)});
    lines.push_back({exactLabel.empty() ? std::u16string(label) + u" přesně" : std::u16string(exactLabel), exact});
}

std::u16string ShortNumber(const mpq_class& value, char16_t separator, bool plusSign) {
    const std::u16string rounded = Signed(value, RoundedDecimalText(value, separator, kRoundedDigits), plusSign);
    return SignificantDigits(value) <= kRoundedDigits ? rounded : u"≈ " + rounded;
}

}  // namespace bajty::analysis
