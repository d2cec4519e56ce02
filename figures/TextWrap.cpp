// Greedy line breaking, measured by the font the text is set in.
#include "figures/TextWrap.h"

#include <algorithm>

namespace bajty::figures {
namespace {

// The length of the UTF-8 sequence a byte starts.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

// The text cut before each word: a piece is a word with the blanks typed before it, so that the
// pieces joined give back the text as typed, runs of blanks and all.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t word = text.find_first_not_of(' ', start);
        const std::size_t end = word == std::string::npos ? text.size() : std::min(text.find(' ', word), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a number's decimal exponent ("E-48") begins at the end of a word, which a cut may not
// divide; the word's size where it has none.
std::size_t ExponentStart(const std::string& word) {
    std::size_t at = word.size();
    while (at > 0 && IsDigit(word[at - 1])) --at;
    if (at == word.size()) return word.size();
    if (at > 0 && (word[at - 1] == '-' || word[at - 1] == '+')) --at;
    return at > 1 && word[at - 1] == 'E' ? at - 1 : word.size();
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, TFace face, double size, double firstWidth, double width,
                                  const TTextMeasure& measure) {
    std::vector<std::string> lines(1);
    const auto room = [&] { return lines.size() == 1 ? firstWidth : width; };
    for (const std::string& piece : Pieces(text)) {
        const std::string joined = lines.back() + piece;
        if (measure.Width(joined, face, size) <= room()) {
            lines.back() = joined;
            continue;
        }
        // The blanks where a line breaks are the break itself.
        const std::size_t blanks = std::min(piece.find_first_not_of(' '), piece.size());
        const std::string word = piece.substr(blanks);
        if (word.empty()) continue;
        // A word that fits a line of its own begins one; a longer one (a long run of digits)
        // begins where the line has room, after its blanks, and is cut where the line is full, its
        // exponent kept whole.
        if (!lines.back().empty()) {
            if (measure.Width(word, face, size) <= width)
                lines.emplace_back();
            else
                lines.back() += piece.substr(0, blanks);
        }
        const std::size_t exponent = ExponentStart(word);
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t length =
                i == exponent ? word.size() - i : SequenceLength(static_cast<unsigned char>(word[i]));
            const std::string longer = lines.back() + word.substr(i, length);
            if (!lines.back().empty() && measure.Width(longer, face, size) > room()) {
                lines.emplace_back();
                continue;
            }
            lines.back() = longer;
            i += length;
        }
    }
    return lines;
}

}  // namespace bajty::figures
