// Exact numbers as analysis lines, with a rounded line ahead of a long one.
#include "core/analysis/NumberLines.h"

#include "core/analysis/ExactDecimal.h"

namespace bajty::analysis {
namespace {

// Adds only the plus: a minus is already in the text, and zero stays unsigned even with plusSign.
std::u16string Signed(const mpq_class& value, std::u16string text, bool plusSign) {
    return (plusSign && sgn(value) > 0 ? u"+" : u"") + text;
}

std::u16string WithNote(std::u16string text, const std::u16string& note) {
    return note.empty() ? text : text + u" " + note;
}

// Both limits must be exceeded: 17 significant digits are long when digits is 10, but not when it
// is 17. A non-terminating value counts as SIZE_MAX digits, so it is long.
bool IsLong(const mpq_class& value, unsigned digits) {
    const std::size_t count = SignificantDigits(value);
    return count > kLongExactDigits && count > digits;
}

}  // namespace

std::u16string ExactOrRounded(const mpq_class& value, char16_t separator, unsigned digits, bool plusSign) {
    if (IsLong(value, digits)) return ShortNumber(value, separator, plusSign, digits);
    return Signed(value, ExactDecimalText(value, separator), plusSign);
}

unsigned DistinguishingDigits(const TRealFormat& layout) {
    // 1 + ceil(precision × log10 2): log10 2 is 0,30103 to the digits that matter here.
    const unsigned digits = 1 + (layout.Precision() * 30103 + 99999) / 100000;
    // A precision of 24 gives 1 + 822471 / 100000 = 9, raised here to 10; a precision of 53 gives
    // 1 + 16 = 17.
    return digits > kRoundedDigits ? digits : kRoundedDigits;
}

void AddNumberLines(std::vector<TAnalysisLine>& lines, std::u16string_view label, const mpq_class& value,
                    char16_t separator, const TNumberStyle& style, std::u16string_view exactLabel, TLineRole role) {
    const std::u16string first = ExactOrRounded(value, separator, style.Digits, style.PlusSign);
    lines.push_back({std::u16string(label), WithNote(first, style.Note), role});
    // The same test as in ExactOrRounded, so the second line appears exactly when the first one
    // was rounded.
    if (!IsLong(value, style.Digits)) return;
    lines.push_back({exactLabel.empty() ? std::u16string(label) + u" přesně" : std::u16string(exactLabel),
                     Signed(value, ExactDecimalText(value, separator), style.PlusSign), role});
}

void AddErrorLines(std::vector<TAnalysisLine>& lines, const mpq_class& difference, char16_t separator) {
    const std::u16string label = u"Chyba (uloženo - zadáno)";
    // Zero is taken out first, because the notes below know only more and less.
    if (sgn(difference) == 0) {
        lines.push_back({label, u"0, uložená hodnota je přesně zadané číslo", TLineRole::Deviation});
        return;
    }
    AddNumberLines(
        lines, label, difference, separator,
        {true, sgn(difference) > 0 ? u"(uloženo je víc, než bylo zadáno)" : u"(uloženo je méně, než bylo zadáno)"},
        u"Chyba přesně", TLineRole::Deviation);
}

std::u16string TypedNumberText(const TTypedDecimal& typed, char16_t separator) {
    // Fixed notation while it stays short; a number typed with an exponent keeps one.
    constexpr std::size_t kShortFixed = 25;
    std::u16string text = ExactDecimalText(typed.Magnitude, separator);
    // Rewriting pays only where zeros or the separator pad the text. 1,7E38 is 39 characters with
    // 2 significant digits; rounding to those 2 loses nothing and yields the scientific form.
    if (text.size() > kShortFixed && SignificantDigits(typed.Magnitude) < text.size())
        text =
            RoundedDecimalText(typed.Magnitude, separator, static_cast<unsigned>(SignificantDigits(typed.Magnitude)));
    // The sign comes from the flag, since a zero magnitude cannot carry it.
    return (typed.Negative ? u"-" : u"") + text;
}

std::u16string ShortNumber(const mpq_class& value, char16_t separator, bool plusSign, unsigned digits) {
    const std::u16string rounded = Signed(value, RoundedDecimalText(value, separator, digits), plusSign);
    // The mark depends on digits alone: by default a 12-digit value is rounded and marked here,
    // while ExactOrRounded writes it in full.
    return SignificantDigits(value) <= digits ? rounded : u"≈ " + rounded;
}

}  // namespace bajty::analysis
