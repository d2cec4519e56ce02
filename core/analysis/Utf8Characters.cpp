// Reading UTF-8 by hand, as a pupil does: the first byte's leading ones give the count of bytes,
// each further byte starts with 10, and the x bits in order make the code point.
#include "core/analysis/Utf8Characters.h"

#include "core/analysis/CzechText.h"

namespace bajty::analysis {
namespace {

// The bytes a first byte announces; 0 for a byte that begins no character.
std::size_t Announced(std::uint8_t first) {
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF4) return 4;
    return 0;
}

// The smallest code point each length may carry: a smaller one is an overlong form.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

// The x bits of each byte, most significant first: "00101 111101".
std::u16string PayloadBits(const std::uint8_t* bytes, std::size_t count) {
    std::u16string out;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned bits = i == 0 ? (count == 1 ? 7 : 7 - static_cast<unsigned>(count)) : 6;
        out += (i == 0 ? u"" : u" ") + Binary(bytes[i], bits);
    }
    return out;
}

}  // namespace

std::vector<TUtf8Character> Utf8Characters(const std::uint8_t* bytes, std::size_t count) {
    std::vector<TUtf8Character> characters;
    for (std::size_t i = 0; i < count;) {
        const std::size_t length = Announced(bytes[i]);
        TUtf8Character c{i, 1, std::nullopt};
        if (length != 0 && i + length <= count) {
            char32_t code = length == 1 ? bytes[i] : bytes[i] & (0x7Fu >> length);
            bool continued = true;
            for (std::size_t k = 1; k < length; ++k) {
                continued = continued && (bytes[i + k] & 0xC0) == 0x80;
                code = code << 6 | (bytes[i + k] & 0x3Fu);
            }
            if (continued && code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
                c = {i, length, code};
        }
        characters.push_back(c);
        i += c.Count;
    }
    return characters;
}

std::u16string Utf8Pattern(std::size_t count) {
    if (count == 1) return u"0xxxxxxx";
    std::u16string out = std::u16string(count, u'1') + u'0' + std::u16string(7 - count, u'x');
    for (std::size_t i = 1; i < count; ++i) out += u" 10xxxxxx";
    return out;
}

void AddUtf8CharacterLines(std::vector<TAnalysisLine>& lines, const std::uint8_t* bytes, std::size_t count) {
    lines.push_back({u"UTF-8",
                     u"každý znak zabírá 1 až 4 bajty; první bajt ukazuje úvodními jedničkami, kolik jich je (0xxxxxxx "
                     u"jeden, 110xxxxx dva, 1110xxxx tři, 11110xxx čtyři), každý další má vzor 10xxxxxx a bity x za "
                     u"sebou dávají kód znaku v Unicode"});
    const std::vector<TUtf8Character> characters = Utf8Characters(bytes, count);
    for (std::size_t n = 0; n < characters.size() && n < kMaxUtf8Characters; ++n) {
        const TUtf8Character& c = characters[n];
        const std::uint8_t* first = bytes + c.First;
        if (!c.CodePoint) {
            lines.push_back(
                {u"Bajt " + HexBytes(first, 1),
                 Binary(*first, 8) + u" nezačíná znak UTF-8 (je to pokračovací bajt, nebo chybí bajty za ním)"});
            continue;
        }
        std::u16string bits;
        for (std::size_t k = 0; k < c.Count; ++k) bits += (k == 0 ? u"" : u" ") + Binary(first[k], 8);
        lines.push_back({u"Znak " + NamedCharacter(*c.CodePoint),
                         HexBytes(first, c.Count) + u" = " + bits + u", vzor " + Utf8Pattern(c.Count) + u", bity x " +
                             PayloadBits(first, c.Count) + u" dávají kód znaku v Unicode " + HexNumber(*c.CodePoint)});
    }
    if (characters.size() > kMaxUtf8Characters)
        lines.push_back({u"Další znaky", u"dalších " + DecimalUnsigned(characters.size() - kMaxUtf8Characters) +
                                             u" znaků se rozkládá stejně"});
}

}  // namespace bajty::analysis
