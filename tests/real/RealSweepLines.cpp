// Writing and reading the lines of a sweep table.
#include "tests/real/RealSweepLines.h"

#include <charconv>
#include <vector>

#include "core/HexDigits.h"
#include "tests/real/RealTestSupport.h"

namespace bajty::testing {
namespace {

// Turns the lines of a sweep table into text and back. FormatSweepLine joins the escaped
// separator, the escaped text and the outcomes with tabs, and ParseSweepLine splits at the tabs
// before it unescapes, which works because an escaped field holds no tab. The functions share no
// state, and the readers answer malformed input with nullopt. EngineOutcomes fills the outcomes by
// running the encoder once per kind.
constexpr std::string_view kHeaderStart = "# bajty real-number sweep, seed ";
constexpr std::string_view kHeaderCount = ", texts ";

void AppendEscaped(std::string& out, std::u16string_view text) {
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
            out += static_cast<char>(unit);
            continue;
        }
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += HexDigit<char>(unit >> shift);
    }
}

std::optional<std::u16string> Unescaped(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
            continue;
        }
        unsigned unit = 0;
        // At a trailing backslash i + 1 equals the size, where substr gives an empty view instead
        // of throwing; the length test then keeps the four digits inside the text.
        if (text.substr(i + 1, 1) != "u" || i + 6 > text.size()) return std::nullopt;
        const auto result = std::from_chars(text.data() + i + 2, text.data() + i + 6, unit, 16);
        // from_chars stops at the first character that is no hex digit, so 12G4 ends two
        // characters in and is refused.
        if (result.ptr != text.data() + i + 6) return std::nullopt;
        out += static_cast<char16_t>(unit);
        // Five here and one from the loop pass the six characters of an escape.
        i += 5;
    }
    return out;
}

}  // namespace

std::string SweepHeader(std::uint64_t seed, std::size_t count) {
    return std::string(kHeaderStart) + std::to_string(seed) + std::string(kHeaderCount) + std::to_string(count);
}

std::optional<std::size_t> SweepCountOfHeader(std::string_view header) {
    if (!header.starts_with(kHeaderStart)) return std::nullopt;
    const std::size_t at = header.find(kHeaderCount);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view digits = header.substr(at + kHeaderCount.size());
    std::size_t count = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The count must fill the rest of the line: an empty rest sets ec, and 12x stops before the
    // end.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return count;
}

std::string FormatSweepLine(const TSweepLine& line) {
    std::string out;
    AppendEscaped(out, std::u16string_view(&line.Separator, 1));
    out += '\t';
    AppendEscaped(out, line.Text);
    for (const std::string& outcome : line.Outcomes) out += '\t' + outcome;
    return out;
}

std::optional<TSweepLine> ParseSweepLine(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Two fields and six outcomes make eight; an empty field between two tabs still counts.
    if (fields.size() != 2 + std::tuple_size_v<TRealOutcomes>) return std::nullopt;
    const auto separator = Unescaped(fields[0]);
    const auto sweptText = Unescaped(fields[1]);
    if (!separator || separator->size() != 1 || !sweptText) return std::nullopt;
    TSweepLine line{(*separator)[0], *sweptText, {}};
    for (std::size_t k = 0; k < line.Outcomes.size(); ++k) line.Outcomes[k] = std::string(fields[k + 2]);
    return line;
}

TRealOutcomes EngineOutcomes(std::u16string_view text, char16_t separator) {
    TRealOutcomes outcomes;
    for (std::size_t k = 0; k < std::size(kRealKinds); ++k) outcomes[k] = EncodeAsText(kRealKinds[k], text, separator);
    return outcomes;
}

}  // namespace bajty::testing
