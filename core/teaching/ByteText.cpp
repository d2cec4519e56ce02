// Reading a byte text: each refusal names the piece that is not a byte.
#include "core/teaching/ByteText.h"

#include "core/MemoryView.h"

namespace bajty::teaching {
namespace {

// Gives 0 to 15 for a digit of either case, and -1 for any other character. ReadPiece tests every
// digit for -1 first, so its arithmetic works only on valid values.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A line break is not a blank here: it stays inside its piece and is refused there as a character
// that is no hex digit.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One piece between blanks: "$C0", "C0", "$0", "0", or a run "0000C03F" when it stands alone.
std::string ReadPiece(std::string_view piece, bool alone, TBytes& out) {
    // front() needs a non-empty piece; ReadByteText only cuts pieces of at least one character.
    const bool dollar = piece.front() == '$';
    const std::string_view digits = dollar ? piece.substr(1) : piece;
    const std::string quoted = "'" + std::string(piece) + "'";
    if (digits.empty()) return quoted + " has no hex digits after $";
    for (const char c : digits)
        if (HexValue(c) < 0) return quoted + " is not a byte: '" + std::string(1, c) + "' is not a hex digit";
    // "C0" gives 12 * 16 + 0 = 192; the single digit of "$0" is a whole byte.
    if (digits.size() <= 2) {
        out.push_back(static_cast<std::uint8_t>(digits.size() == 1 ? HexValue(digits[0])
                                                                   : HexValue(digits[0]) * 16 + HexValue(digits[1])));
        return {};
    }
    // A run counts only without $ and as the whole text, so "0000 C03F" is refused at its first
    // piece.
    if (dollar || !alone) return quoted + " is not a byte: a byte has at most two hex digits";
    if (digits.size() % 2 != 0) return quoted + " has an odd number of hex digits: a run of bytes has two a byte";
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1])));
    return {};
}

}  // namespace

// The text is split completely before any piece is read, because a run is allowed only when there
// is exactly one piece.
TByteText ReadByteText(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        pieces.push_back(text.substr(start, i - start));
    }
    TByteText result;
    if (pieces.empty()) {
        result.Error = "no bytes given";
        return result;
    }
    for (const std::string_view piece : pieces) {
        result.Error = ReadPiece(piece, pieces.size() == 1, result.Bytes);
        if (!result.Error.empty()) {
            // Earlier pieces may already have added their bytes; a refused text leaves none of
            // them.
            result.Bytes.clear();
            return result;
        }
    }
    return result;
}

std::u16string WindowBytes(const TBytes& bytes) {
    std::u16string out;
    for (const std::uint8_t byte : bytes) out += (out.empty() ? u"" : u" ") + HexText(byte).substr(2);
    return out;
}

}  // namespace bajty::teaching
