// The truth value, the character and the three text kinds: which text was taken and why,
// where a reference's heap string lies with its header, and which characters the code page
// lacked and what they became.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty::analysis {
namespace {

constexpr std::size_t kShownStringBytes = 64;
// Characters of a stored text quoted in the table of all types.
constexpr std::size_t kTableCharacters = 24;

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point at i, which moves past it; a lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
    const char16_t unit = text[i++];
    if (IsHigh(unit) && i < text.size() && IsLow(text[i]))
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i++] - 0xDC00);
    return unit;
}

std::size_t CodePointCount(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
    return count;
}

std::u16string Lowered(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string ShownText(std::u16string_view text) { return text.empty() ? u"prázdný text" : Quoted(text); }

// A stored text for the table: quoted, cut after a few characters.
std::u16string TableText(std::u16string_view text) {
    if (text.empty()) return u"prázdný text";
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < kTableCharacters; ++count) NextCodePoint(text, end);
    return Quoted(text.substr(0, end)) + (end < text.size() ? u" …" : u"");
}

std::u16string CappedHex(const std::uint8_t* bytes, std::size_t count) {
    if (count <= kShownStringBytes) return HexBytes(bytes, count);
    return HexBytes(bytes, kShownStringBytes) + u" … (celkem " + Bytes(count) + u")";
}

// "Odkaz (bajty 0 až 3)"
std::u16string ReferenceLabel() { return u"Odkaz (" + ByteRun(0, kReferenceSize - 1) + u")"; }

// "TRUE, True, true, 1"
std::u16string TrueTextList() {
    std::u16string out;
    for (const std::u16string_view candidate : kTrueTexts)
        out += (out.empty() ? u"" : u", ") + std::u16string(candidate);
    return out;
}

std::u16string CodePageName(const TEncodingEnvironment& env) {
    return u"kódové stránce " + DecimalUnsigned(env.Ansi.CodePage());
}

// One character the code page lacked, what it became and how often.
struct TReplacement {
    char32_t Typed;
    char32_t Stored;
    std::size_t Count;
};

// The typed text against the text the stored bytes stand for, character by character, up to
// the end of the shorter one; after a cut at the last byte (splitAtEnd) the last stored
// character, which the cut may have split, is left out.
std::vector<TReplacement> Replacements(std::u16string_view typed, std::u16string_view decoded, bool splitAtEnd) {
    std::vector<TReplacement> found;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < typed.size() && j < decoded.size()) {
        const char32_t want = NextCodePoint(typed, i);
        const char32_t got = NextCodePoint(decoded, j);
        if (splitAtEnd && j == decoded.size()) break;
        if (want == got) continue;
        const auto same = std::find_if(found.begin(), found.end(),
                                       [&](const TReplacement& r) { return r.Typed == want && r.Stored == got; });
        if (same != found.end())
            ++same->Count;
        else
            found.push_back({want, got, 1});
    }
    return found;
}

// "ñ → n (podobný znak), æ → ? (kódová stránka 1250 nemá ani podobný znak)"
std::u16string ReplacementText(const std::vector<TReplacement>& replacements, const TEncodingEnvironment& env) {
    std::u16string out;
    for (const TReplacement& r : replacements) {
        if (!out.empty()) out += u", ";
        out += ShownCharacter(r.Typed) + u" → " + ShownCharacter(r.Stored) + u" (";
        out += r.Stored == u'?' ? u"kódová stránka " + DecimalUnsigned(env.Ansi.CodePage()) + u" nemá ani podobný znak"
                                : std::u16string(u"podobný znak");
        if (r.Count > 1) out += u", " + DecimalUnsigned(r.Count) + u"×";
        out += u")";
    }
    return out;
}

// Adds the line of the characters replaced on the way into the code page; tells whether none was.
bool AddReplacementLine(TValueAnalysis& a, std::u16string_view typed, std::u16string_view decoded,
                        const TEncodingEnvironment& env, bool splitAtEnd = false) {
    const auto replacements = Replacements(typed, decoded, splitAtEnd);
    if (replacements.empty()) {
        if (!typed.empty())
            a.Lines.push_back({u"Nahrazené znaky", u"žádné, kódová stránka " + DecimalUnsigned(env.Ansi.CodePage()) +
                                                       u" má všechny znaky textu"});
        return true;
    }
    a.Lines.push_back({u"Nahrazené znaky", ReplacementText(replacements, env)});
    return false;
}

std::u16string DecodedText(const std::uint8_t* bytes, std::size_t count, const TEncodingEnvironment& env) {
    return env.Ansi.ToUnicode(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

TValueAnalysis Begin(const TTypeFacts& type) {
    TValueAnalysis a;
    a.Type = type;
    a.Kind = type.Kind;
    a.Lines.push_back({u"Typ", TypeLine(type)});
    return a;
}

}  // namespace

TValueAnalysis AnalyseBoolean(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored) {
    const bool isTrue = IsTrueText(text);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    const std::u16string which = u" z textů " + TrueTextList() + u", které dávají True";
    a.Lines.push_back({u"Vyhodnocení", isTrue ? u"text je přesně jeden" + which + u"; uloží se True"
                                              : u"text není přesně žádný" + which + u"; uloží se False, bez hlášení"});
    if (!isTrue && Lowered(text) == u"true")
        a.Lines.push_back({u"Pozor",
                           u"od textu, který dává True, se liší jen velikostí písmen; porovnání velká a "
                           u"malá písmena rozlišuje"});
    const std::u16string_view trimmed = Trimmed(text);
    if (!isTrue && trimmed.size() != text.size() && IsTrueText(trimmed))
        a.Lines.push_back({u"Pozor",
                           u"text má mezery na začátku nebo na konci; program nic neořezává, proto text "
                           u"True nedává"});
    a.Lines.push_back({u"Uložený bajt", HexBytes(stored, 1) + u" (" + Binary(stored[0], 8) + u"), " +
                                            (stored[0] != 0 ? u"True" : u"False")});
    a.StoredValue = stored[0] != 0 ? u"True" : u"False";
    return a;
}

TValueAnalysis AnalyseChar16(const TTypeFacts& type, TTypedText typed, const std::uint8_t* stored) {
    const auto unit = static_cast<char16_t>(LoadLittleEndian16(stored));
    const bool surrogate = IsHigh(unit) || IsLow(unit);
    TValueAnalysis a = Begin(type);
    const std::u16string code = HexNumber(unit) + u" (" + DecimalUnsigned(unit) + u")";
    const std::u16string shown = surrogate ? code : ShownCharacter(unit) + u" = " + code;
    a.Lines.push_back({u"Uložená kódová jednotka", shown + u", bajty " + HexBytes(stored, 2)});
    a.StoredValue = shown;
    const auto shownByte = [&] {
        a.Lines.push_back({u"Okno ukazuje", u"jen bajt 0, nejnižší bajt kódu (" + HexBytes(stored, 1) + u"); bajt 1 (" +
                                                HexBytes(stored + 1, 1) + u") leží na další adrese"});
    };
    if (!typed) {
        shownByte();
        return a;
    }
    const std::u16string_view text = *typed;
    const std::size_t rest = text.empty() ? 0 : text.size() - 1;
    const std::u16string units(CountedNoun(rest, u"kódová jednotka", u"kódové jednotky", u"kódových jednotek"));
    const std::u16string unused = std::u16string(CountedNoun(rest, u"zbylá ", u"zbylé ", u"zbylých ")) +
                                  DecimalUnsigned(rest) + u" " + units + u" textu " +
                                  std::u16string(CountedNoun(rest, u"se nepoužije", u"se nepoužijí", u"se nepoužije"));
    a.Lines.push_back({u"Převzato", rest == 0 ? u"celý text, jediná kódová jednotka UTF-16"
                                              : u"jen první kódová jednotka UTF-16; " + unused});
    if (IsHigh(unit) && text.size() >= 2 && IsLow(text[1])) {
        std::size_t i = 0;
        const char32_t point = NextCodePoint(text, i);
        a.Lines.push_back({u"Náhradní pár", u"první znak " + ShownCharacter(point) + u" = " + HexNumber(point) +
                                                u" leží mimo základní rovinu Unicode; UTF-16 ho zapisuje náhradním "
                                                u"párem " +
                                                HexNumber(unit) + u" " + HexNumber(text[1]) +
                                                u" a uloží se jen první jednotka " + HexNumber(unit) +
                                                u", která sama o sobě znakem není"});
    } else if (surrogate) {
        a.Lines.push_back(
            {u"Náhradní jednotka", u"text začíná osamocenou náhradní jednotkou, která sama o sobě znakem není"});
    }
    shownByte();
    a.Lines.push_back({u"Editační pole", surrogate
                                             ? u"po zobrazení v něm zůstane jen uložená kódová jednotka"
                                             : u"po zobrazení v něm zůstane jen uložený znak " + ShownCharacter(unit)});
    a.Exact = text.size() == 1 && !surrogate;
    return a;
}

namespace {

std::u16string HeaderText(const std::uint8_t* first, std::uint32_t address, bool wide) {
    const std::uint8_t* bytes = first - THeapStringHeader::Size;
    const THeapStringHeader header = ReadHeapStringHeader(bytes);
    std::u16string out = u"od adresy " + AddressText(address - THeapStringHeader::Size) + u" bajty " +
                         HexBytes(bytes, THeapStringHeader::Size);
    if (header.ElementSize != (wide ? 2u : 1u)) return out;
    const std::u16string length =
        wide ? Counted(header.Length, u"kódová jednotka", u"kódové jednotky", u"kódových jednotek")
             : Bytes(header.Length);
    return out + u", tedy velikost znaku " + Bytes(header.ElementSize) + u" a délka " + length +
           u" bez ukončovací nuly";
}

TValueAnalysis AnalyseReference(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                                const TEncodingEnvironment& env) {
    const bool wide = type.Kind == vkWideRef;
    const std::uint32_t elementSize = wide ? 2 : 1;
    const std::uint32_t address = LoadLittleEndian32(stored);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    if (address == 0) {
        a.Lines.push_back({ReferenceLabel(), u"nulový odkaz (nil), bajty " + HexBytes(stored, kReferenceSize) +
                                                 u"; pro prázdný text program řetězec nevytváří"});
        a.StoredValue = u"nil";
        a.Exact = text.empty();
        return a;
    }
    const std::uint8_t* first = env.Heap.Resolve(address);
    const std::uint32_t length = env.Heap.StringHeader(address).Length;
    const std::size_t byteCount = std::size_t{length} * elementSize;
    a.Lines.push_back({ReferenceLabel(), AddressText(address) + u" (bajty " + HexBytes(stored, kReferenceSize) +
                                             u"), adresa prvního znaku řetězce na haldě"});
    a.Lines.push_back({u"Hlavička řetězce", HeaderText(first, address, wide)});
    a.Lines.push_back(
        {wide ? u"Kódové jednotky UTF-16" : u"Znaky v " + CodePageName(env), CappedHex(first, byteCount)});
    a.Lines.push_back({u"Za posledním znakem", u"ukončovací nula " + HexBytes(first + byteCount, elementSize)});
    std::u16string storedText;
    if (wide) {
        a.Lines.push_back(
            {u"Uložení", u"text beze změny, každá kódová jednotka UTF-16 ve 2 bajtech, nejnižší bajt první"});
        for (std::size_t i = 0; i < length; ++i) storedText += static_cast<char16_t>(LoadLittleEndian16(first + 2 * i));
        a.Exact = storedText == text;
    } else {
        a.Lines.push_back({u"Převod", Counted(CodePointCount(text), u"znak", u"znaky", u"znaků") + u" textu → " +
                                          Bytes(byteCount) + u" v " + CodePageName(env)});
        storedText = DecodedText(first, byteCount, env);
        a.Exact = AddReplacementLine(a, text, storedText, env) && storedText == text;
    }
    const std::uint32_t rows = CatalogueEntryAt(type.Position).RowCount;
    a.Lines.push_back({Capitalized(ByteRun(kReferenceSize, rows - 1)),
                       u"k proměnné nepatří; okno ukazuje " + DecimalUnsigned(rows) + u" řádků bloku paměti"});
    a.StoredValue = TableText(storedText) + u" na adrese " + AddressText(address);
    return a;
}

// What the 255-unit and 255-byte limits and the 511-byte work area took away; nothing if none.
std::optional<std::u16string> CutText(std::size_t units, std::size_t converted) {
    if (converted > kShortTextWorkArea)
        return u"převod by dal " + Bytes(converted) + u", víc než se vejde do pracovní oblasti (" +
               Bytes(kShortTextWorkArea) + u"); převod selhal a délka je 0";
    std::u16string cut;
    if (units > kShortTextMaxUnits)
        cut = u"text má " + Counted(units, u"kódovou jednotku", u"kódové jednotky", u"kódových jednotek") +
              u", vzato prvních " + DecimalUnsigned(kShortTextMaxUnits) + u", zbylých " +
              DecimalUnsigned(units - kShortTextMaxUnits) + u" se zahodilo";
    if (converted > kShortTextMaxBytes)
        cut += (cut.empty() ? u"" : u"; ") +
               (u"převod dal " + Bytes(converted) + u", uloženo prvních " + DecimalUnsigned(kShortTextMaxBytes) +
                u", zbylých " + DecimalUnsigned(converted - kShortTextMaxBytes) +
                u" se zahodilo (poslední znak mohl být rozdělen)");
    if (cut.empty()) return std::nullopt;
    return cut;
}

TValueAnalysis AnalyseShortText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                                const TEncodingEnvironment& env) {
    const std::size_t length = stored[0];
    const std::size_t converted = ConvertShortText(text, env.Ansi).ConvertedBytes;
    const auto cut = CutText(text.size(), converted);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    a.Lines.push_back({u"Bajt délky", DecimalUnsigned(length) + u" (" + HexBytes(stored, 1) +
                                          u"), počet bajtů textu; délka se počítá v bajtech, ne ve znacích"});
    if (length != 0)
        a.Lines.push_back(
            {u"Znaky v " + CodePageName(env) + u" (" + ByteRun(1, length) + u")", CappedHex(stored + 1, length)});
    const std::u16string storedText = DecodedText(stored + 1, length, env);
    const std::u16string_view taken = text.substr(0, std::min(text.size(), kShortTextMaxUnits));
    const bool none = AddReplacementLine(a, taken, storedText, env, converted > kShortTextMaxBytes);
    a.Lines.push_back({u"Zkrácení", cut.value_or(u"žádné, text se vešel celý")});
    if (length < kShortTextMaxBytes) {
        const bool one = length + 1 == kShortTextMaxBytes;
        a.Lines.push_back({u"Zbytek bloku", ByteRun(length + 1, kShortTextMaxBytes) + u" program nezapisuje, " +
                                                (one ? u"jeho obsah není určen" : u"jejich obsah není určen")});
    }
    a.StoredValue = TableText(storedText);
    a.Exact = !cut && none && storedText == text;
    return a;
}

}  // namespace

TValueAnalysis AnalyseText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env) {
    if (type.Kind == vkShortText) return AnalyseShortText(type, text, stored, env);
    return AnalyseReference(type, text, stored, env);
}

}  // namespace bajty::analysis
