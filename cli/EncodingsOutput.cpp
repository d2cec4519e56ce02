// One text in four encodings: the two code pages of Czech, and both Unicode forms.
#include "cli/EncodingsOutput.h"

#include <vector>

#include "cli/TextTable.h"
#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "platform/rtl/CodePageConversion.h"

namespace bajty::cli {
namespace {

// The bytes a row shows; the rest is counted.
constexpr std::size_t kShownBytes = 24;

// Up to 24 bytes are shown in full; with 25 the first 24 appear, followed by the total. The cut
// counts bytes, so it can fall inside a character that takes several.
std::u16string ShownBytes(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.size() <= kShownBytes) return analysis::HexBytes(data, bytes.size());
    return analysis::HexBytes(data, kShownBytes) + u" … (celkem " + analysis::Bytes(bytes.size()) + u")";
}

// The text's characters, each with its UTF-16 units.
std::vector<std::u16string> Characters(std::u16string_view text) {
    std::vector<std::u16string> characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two units are joined only when a high surrogate is directly followed by a low one. A
        // surrogate without its partner stays as an entry of one unit, so no unit of the text is
        // lost.
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        characters.emplace_back(text.substr(i, pair ? 2 : 1));
        // Steps over the low half, which would otherwise be listed again by itself.
        if (pair) ++i;
    }
    return characters;
}

// Two units must be a surrogate pair, as Characters makes them. For 😀, D83D DE00, the high half
// gives 3D shifted to F400 and the low half 200; with 10000 added that is 1F600.
char32_t CodePointOf(const std::u16string& character) {
    if (character.size() == 2) return 0x10000 + ((character[0] - 0xD800u) << 10) + (character[1] - 0xDC00u);
    return character[0];
}

// "😀 → ?, ŋ → ?": the characters the code page does not hold, each once, with what it stores.
std::u16string Lacking(std::u16string_view text, const rtl::TCodePageConversion& conversion) {
    std::u16string out;
    std::vector<std::u16string> seen;
    for (const std::u16string& character : Characters(text)) {
        // A character is held if it survives the way into the code page and back unchanged. Any
        // other result counts as lacking, be it a question mark or a similar letter.
        const std::u16string back = conversion.ToUnicode(conversion.FromUnicode(character));
        if (back == character) continue;
        bool listed = false;
        for (const std::u16string& each : seen) listed = listed || each == character;
        if (listed) continue;
        seen.push_back(character);
        out += (out.empty() ? u"" : u", ") + analysis::NamedCharacter(CodePointOf(character)) + u" → " + back;
    }
    return out.empty() ? u"nic" : out;
}

// The string serves as a container of bytes, two per unit with the lower first: ř, U+0159, becomes
// 59 01.
std::string Utf16Bytes(std::u16string_view text) {
    std::string bytes(2 * text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        StoreLittleEndian(text[i], 2, reinterpret_cast<std::uint8_t*>(bytes.data()) + 2 * i);
    return bytes;
}

}  // namespace

std::string FormatEncodingsSideBySide(std::u16string_view text) {
    std::vector<std::vector<std::u16string>> rows = {{u"Kódování", u"Bajty", u"Chybí"}};
    const struct {
        std::uint32_t CodePage;
        std::u16string_view Name;
    } codePages[] = {{1250, u"kódová stránka 1250 (Windows-1250)"}, {28592, u"ISO 8859-2"}, {65001, u"UTF-8"}};
    for (const auto& page : codePages) {
        // A code page the system does not have loses its row, and the table is made from the
        // others.
        if (!rtl::CodePageAvailable(page.CodePage)) continue;
        const rtl::TCodePageConversion conversion(page.CodePage);
        rows.push_back(
            {std::u16string(page.Name), ShownBytes(conversion.FromUnicode(text)), Lacking(text, conversion)});
    }
    // Inserted ahead of the last row, which puts UTF-16 between ISO 8859-2 and UTF-8 when those
    // are available. Nothing can be lacking here, since the text is already held in UTF-16.
    rows.insert(rows.end() - 1, {u"UTF-16 (nejnižší bajt první)", ShownBytes(Utf16Bytes(text)), u"nic"});
    return "Tentýž text v dalších kódováních:\n" + FormatTable(rows);
}

}  // namespace bajty::cli
