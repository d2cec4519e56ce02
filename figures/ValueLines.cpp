// Shortening a long decimal number to the lines it may take, its exponent and the count of its
// digits kept.
#include "figures/ValueLines.h"

#include <optional>

#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "figures/TextWrap.h"

namespace bajty::figures {
namespace {

// A number as the analysis writes one: "≈ -0,00012…E-324 (zkráceno, …)" read apart.
struct TWrittenNumber {
    std::string Before;  // "≈ " or nothing
    std::string Sign;
    std::string Digits;  // the integer digits and the fraction's, as written
    std::size_t IntegerDigits = 0;
    bool Cut = false;  // the analysis has shortened it already, and said so after it
    long Exponent = 0;
    std::string After;  // the words after the number
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string DigitsFrom(const std::string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(start, at - start);
}

std::optional<TWrittenNumber> ReadNumber(const std::string& value, const std::string& separator) {
    static const std::string kApproximately = "≈ ";
    static const std::string kEllipsis = "…";
    TWrittenNumber n;
    std::size_t at = 0;
    if (value.compare(0, kApproximately.size(), kApproximately) == 0) {
        n.Before = kApproximately;
        at = n.Before.size();
    }
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) n.Sign = value.substr(at++, 1);
    n.Digits = DigitsFrom(value, at);
    n.IntegerDigits = n.Digits.size();
    if (n.Digits.empty()) return std::nullopt;
    if (value.compare(at, separator.size(), separator) == 0 && IsDigit(value[at + separator.size()])) {
        at += separator.size();
        n.Digits += DigitsFrom(value, at);
    }
    if (value.compare(at, kEllipsis.size(), kEllipsis) == 0) {
        n.Cut = true;
        at += kEllipsis.size();
    }
    if (at < value.size() && value[at] == 'E') {
        std::size_t digits = at + 1;
        const bool negative = digits < value.size() && value[digits] == '-';
        if (negative) ++digits;
        const std::string exponent = DigitsFrom(value, digits);
        if (exponent.empty() || exponent.size() > 9) return std::nullopt;
        n.Exponent = negative ? -std::stol(exponent) : std::stol(exponent);
        at = digits;
    }
    n.After = value.substr(at);
    if (!n.After.empty() && n.After[0] != ' ') return std::nullopt;  // "12abc" is a word, not a number
    return n;
}

// The number with its first `keep` significant digits, "…", its exponent and the note; nothing
// for a zero, which is never long.
std::optional<std::string> Shortened(const TWrittenNumber& n, const std::string& separator, std::size_t keep) {
    const std::size_t first = n.Digits.find_first_not_of('0');
    if (first == std::string::npos) return std::nullopt;
    const std::string significant = n.Digits.substr(first);
    const long lead = static_cast<long>(n.IntegerDigits) - 1 - static_cast<long>(first) + n.Exponent;
    std::string out = n.Before + n.Sign + significant.substr(0, 1);
    if (keep > 1) out += separator + significant.substr(1, keep - 1);
    out += "…E" + std::to_string(lead);
    if (n.Cut) return out + n.After;  // its note is there already
    const std::size_t count = significant.find_last_not_of('0') + 1;
    const std::string note =
        " (zkráceno, přesný zápis má " +
        Utf16ToUtf8(analysis::Counted(count, u"platnou číslici", u"platné číslice", u"platných číslic"));
    // "(uloženo je víc, než bylo zadáno)" joins the note's brackets.
    if (n.After.size() > 3 && n.After.compare(0, 2, " (") == 0 && n.After.back() == ')')
        return out + note + "; " + n.After.substr(2);
    return out + note + ")" + n.After;
}

}  // namespace

std::vector<std::string> ValueLines(const std::string& lead, const std::string& value, char16_t separator, TFace face,
                                    double size, double firstWidth, double width, const TTextMeasure& measure,
                                    std::size_t maxLines) {
    const auto wrapped = [&](const std::string& shown) {
        return WrapText(lead + shown, face, size, firstWidth, width, measure);
    };
    std::vector<std::string> lines = wrapped(value);
    if (lines.size() <= maxLines) return lines;
    const std::string separatorText = Utf16ToUtf8(std::u16string(1, separator));
    if (const auto number = ReadNumber(value, separatorText)) {
        // The most digits that fit: more digits never take fewer lines.
        std::size_t low = 0;
        std::size_t high = number->Digits.size();
        while (low < high) {
            const std::size_t keep = (low + high + 1) / 2;
            const auto shown = Shortened(*number, separatorText, keep);
            if (shown && wrapped(*shown).size() <= maxLines)
                low = keep;
            else
                high = keep - 1;
        }
        if (low != 0) return wrapped(*Shortened(*number, separatorText, low));
    }
    lines.resize(maxLines);
    lines.back() += " …";
    return lines;
}

}  // namespace bajty::figures
