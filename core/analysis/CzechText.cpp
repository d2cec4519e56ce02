// Czech counted nouns and the plain notations of bits, bytes and code units.
#include "core/analysis/CzechText.h"

#include <algorithm>

#include "core/HexDigits.h"

namespace bajty::analysis {
namespace {

// Unicode's noncharacters of the Basic Multilingual Plane: U+FDD0 to U+FDEF, U+FFFE and U+FFFF
// (no font draws them).
bool IsNoncharacter(char32_t character) {
    return (character >= 0xFDD0 && character <= 0xFDEF) || character == 0xFFFE || character == 0xFFFF;
}

// Characters of no width that no font draws: the soft hyphen, the zero-width blanks and joiners,
// the direction marks and embeddings, the invisible operators, the byte order mark.
bool IsZeroWidth(char32_t character) {
    // ShownCharacter and VisibleText both ask this, so a range added here changes single
    // characters and whole texts alike.
    return character == 0xAD || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2060 && character <= 0x2064) ||
           character == 0xFEFF;
}

// The combining marks of the blocks that hold only them: drawn alone, each falls on whatever
// stands before it.
bool IsCombiningMark(char32_t character) {
    // Only ShownCharacter asks this, since it writes a character standing alone; in VisibleText a
    // mark still has its letter before it.
    return (character >= 0x300 && character <= 0x36F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
           (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
           (character >= 0xFE20 && character <= 0xFE2F);
}

}  // namespace

// The result is a view of one of the three arguments, not a copy, so the text behind them must
// outlive it.
std::u16string_view CountedNoun(std::uint64_t count, std::u16string_view one, std::u16string_view few,
                                std::u16string_view many) {
    if (count == 1) return one;
    if (count >= 2 && count <= 4) return few;
    // Takes 0 as well as 5 and above; the last digit plays no part, so 22 gives "22 bajtů".
    return many;
}

std::u16string Counted(std::uint64_t count, std::u16string_view one, std::u16string_view few,
                       std::u16string_view many) {
    return DecimalUnsigned(count) + u" " + std::u16string(CountedNoun(count, one, few, many));
}

std::u16string Bytes(std::uint64_t count) { return Counted(count, u"bajt", u"bajty", u"bajtů"); }
std::u16string Bits(std::uint64_t count) { return Counted(count, u"bit", u"bity", u"bitů"); }

std::u16string Remaining(std::uint64_t count, const TInflected& noun, const TInflected& verb) {
    return std::u16string(CountedNoun(count, u"zbývající", u"zbývající", u"zbývajících")) + u" " +
           Counted(count, noun.One, noun.Few, noun.Many) + u" " +
           std::u16string(CountedNoun(count, verb.One, verb.Few, verb.Many));
}

std::u16string Capitalized(std::u16string text) {
    // Only a to z are raised: a text that is empty or starts with a digit or an accented letter
    // such as č comes back unchanged.
    if (!text.empty() && text[0] >= u'a' && text[0] <= u'z') text[0] = static_cast<char16_t>(text[0] - u'a' + u'A');
    return text;
}

std::u16string Quoted(std::u16string_view text) { return u"„" + VisibleText(text) + u"“"; }

// Each char becomes one code unit with no decoding, so a byte of 80 hexadecimal or more would come
// out as a wrong character.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }
std::u16string Decimal(std::int64_t value) { return Widen(std::to_string(value)); }
// Kept apart from Decimal because a value from 2^63 up would turn negative as a signed number.
std::u16string DecimalUnsigned(std::uint64_t value) { return Widen(std::to_string(value)); }

std::u16string HexBytes(const std::uint8_t* bytes, std::size_t count) {
    std::u16string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) out += u' ';
        out += HexNumber(bytes[i]);
    }
    return out;
}

std::u16string HexNumber(std::uint64_t value) {
    std::u16string digits;
    // The body runs before the test so that 0 still gets a digit and reads "$0". Digits come
    // lowest first and each goes in front: $3E8 grows as 8, E8, 3E8.
    do {
        digits.insert(digits.begin(), HexDigit(value));
        value >>= 4;
    } while (value != 0);
    return u"$" + digits;
}

std::u16string AddressText(std::uint32_t address) { return u"$" + HexDigits(address, 8); }

std::u16string ByteRun(std::uint64_t first, std::uint64_t last) {
    if (first == last) return u"bajt " + DecimalUnsigned(first);
    return u"bajty " + DecimalUnsigned(first) + u" až " + DecimalUnsigned(last);
}

std::u16string HexDigits(std::uint64_t value, unsigned digits) {
    std::u16string out(digits, u'0');
    // The test comes before the decrement, so the unsigned index stops after 0, and zero digits
    // give an empty text. Digits that do not fit are dropped from the top: 1F600 in four digits
    // would read F600.
    for (unsigned i = digits; i-- > 0; value >>= 4) out[i] = HexDigit(value);
    return out;
}

std::u16string Binary(std::uint64_t value, unsigned bits) {
    std::u16string out(bits, u'0');
    for (unsigned i = bits; i-- > 0; value >>= 1) out[i] = (value & 1) ? u'1' : u'0';
    return out;
}

std::u16string BinaryGroups(std::uint64_t value, unsigned bits) {
    const std::u16string plain = Binary(value, bits);
    std::u16string out;
    for (unsigned i = 0; i < bits; ++i) {
        // Counting from the right puts the short group first: 10 bits break before index 2, as 2
        // digits and then 8. The test for 0 keeps 16 bits from starting with a blank.
        if (i != 0 && (bits - i) % 8 == 0) out += u' ';
        out += plain[i];
    }
    return out;
}

std::u16string CodeUnitName(char16_t unit) { return u"U+" + HexDigits(unit, 4); }

std::u16string ShownCharacter(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F) || IsNoncharacter(character);
    // Half a pair must be caught here, because the branch for values up to FFFF below would write
    // it out as a lone code unit.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Blanks and marks that show as nothing, as a plain blank, or only on another character.
    const bool invisible = character == 0xA0 || (character >= 0x2000 && character <= 0x200A) ||
                           (character >= 0x2028 && character <= 0x2029) || character == 0x202F || character == 0x205F ||
                           character == 0x3000 || IsZeroWidth(character) || IsCombiningMark(character);
    if (control || surrogate || invisible) return u"U+" + HexDigits(character, character > 0xFFFF ? 5 : 4);
    if (character <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(character));
    // The subtraction leaves 20 bits, ten for each half. U+1F600 leaves F600, whose upper bits 3D
    // give D83D and lower bits 200 give DE00.
    const char32_t above = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (above >> 10)), static_cast<char16_t>(0xDC00 + (above & 0x3FF))};
}

std::u16string NamedCharacter(char32_t character) {
    return character == u' ' ? std::u16string(u"mezera") : ShownCharacter(character);
}

std::u16string WithoutApproximationSign(std::u16string_view text) {
    constexpr std::u16string_view sign = u"≈ ";
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        // A search that finds nothing returns npos, which min turns into the end of the text, so
        // the tail is copied like any other piece.
        const std::size_t next = std::min(text.find(sign, at), text.size());
        out.append(text.substr(at, next - at));
        // Without this stop, "asi " would be added after a tail that no sign follows.
        if (next == text.size()) break;
        out += u"asi ";
        at = next + sign.size();
    }
    return out;
}

std::u16string VisibleText(std::u16string_view text) {
    std::u16string out;
    for (const char16_t c : text) {
        // The test sees one code unit at a time and lets surrogates through, so a pair stays
        // whole. Tabs and line feeds are replaced, which keeps a quoted text on one line.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || IsNoncharacter(c) || IsZeroWidth(c) || c == 0x2028 || c == 0x2029)
            out += u"‹" + CodeUnitName(c) + u"›";
        else
            out += c;
    }
    return out;
}

}  // namespace bajty::analysis
