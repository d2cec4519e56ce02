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
#include "core/analysis/Utf8Characters.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty::analysis {
namespace {

// Longest run of string bytes written out in hex; CappedHex replaces the rest with the total
// count.
constexpr std::size_t kShownStringBytes = 64;
// Characters of a stored text quoted in the table of all types.
constexpr std::size_t kTableCharacters = 24;

// UTF-16 writes a character above $FFFF as a high unit followed by a low one; the two ranges do
// not overlap, so one unit is enough to tell which half it is.
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point at i, which moves past it; a lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
    // i must be inside the text. It is moved on before the next unit is tested, so the bound check
    // there also covers a high unit at the very end. $D83D $DE00 gives $10000 + ($3D << 10) + $200
    // = $1F600.
    const char16_t unit = text[i++];
    if (IsHigh(unit) && i < text.size() && IsLow(text[i]))
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i++] - 0xDC00);
    return unit;
}

// Takes the index by value, so the caller's own position stays where it was.
char32_t NextCodePointAt(std::u16string_view text, std::size_t i) { return NextCodePoint(text, i); }

std::size_t CodePointCount(std::u16string_view text) {
    std::size_t count = 0;
    // The loop header counts while the body moves i by one or two units, so a surrogate pair
    // counts once.
    for (std::size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
    return count;
}

// Changes just the letters A to Z, which is enough for the comparison with "true".
std::u16string Lowered(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

// Removes spaces alone; tabs and other blanks stay. The result is a view into the argument and
// must not outlive it.
std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    // An empty text or one of spaces alone has no first character; without this return, substr
    // would throw on npos.
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string ShownText(std::u16string_view text) { return text.empty() ? u"prázdný text" : Quoted(text); }

// A stored text for the table: quoted, cut after a few characters.
std::u16string TableText(std::u16string_view text) {
    if (text.empty()) return u"prázdný text";
    std::size_t end = 0;
    // Moves by whole characters, so the cut cannot divide a surrogate pair, and a text of exactly
    // 24 characters gets no ellipsis.
    for (std::size_t count = 0; end < text.size() && count < kTableCharacters; ++count) NextCodePoint(text, end);
    return Quoted(text.substr(0, end)) + (end < text.size() ? u" …" : u"");
}

// The total is written just when bytes were left out; up to 64 bytes are shown whole.
std::u16string CappedHex(const std::uint8_t* bytes, std::size_t count) {
    if (count <= kShownStringBytes) return HexBytes(bytes, count);
    return HexBytes(bytes, kShownStringBytes) + u" … (celkem " + Bytes(count) + u")";
}

// "Odkaz (bajty 0 až 3)"
std::u16string ReferenceLabel() { return u"Odkaz (" + ByteRun(0, kReferenceSize - 1) + u")"; }

// "TRUE, True, true a 1"
std::u16string TrueTextList() {
    // Built from kTrueTexts, so a change of that table shows in the explanation without editing
    // it.
    std::u16string out;
    for (std::size_t i = 0; i < kTrueTexts.size(); ++i)
        out += (i == 0 ? u"" : i + 1 == kTrueTexts.size() ? u" a " : u", ") + std::u16string(kTrueTexts[i]);
    return out;
}

// A whole number other than zero written in digits ("01", "2", "+1"), which a pupil may take
// for True although only the text 1 is.
bool IsNonZeroNumberText(std::u16string_view text) {
    // This is the position of the first digit: 1 after a sign, otherwise 0. A lone sign or an
    // empty text has nothing after it and is no number.
    const std::size_t digits = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (text.size() == digits) return false;
    bool nonZero = false;
    for (const char16_t c : text.substr(digits)) {
        if (c < u'0' || c > u'9') return false;
        // Digits are collected without forming a value, so length cannot overflow it: "007" is
        // non-zero and "00" is not.
        nonZero = nonZero || c != u'0';
    }
    return nonZero;
}

std::u16string CodePageName(const TEncodingEnvironment& env) {
    return u"kódové stránce " + DecimalUnsigned(env.Ansi.CodePage());
}

// One character the code page lacked, what it became and how often.
struct TReplacement {
    // Typed and Stored are whole code points. Together they are the key: the same typed character
    // with a different result gets an entry of its own.
    char32_t Typed;
    char32_t Stored;
    std::size_t Count;
};

// The typed text against the text the stored bytes stand for, character by character, up to
// the end of the shorter one; after a cut at the last byte (splitAtEnd) the last stored
// character, which the cut may have split, is left out.
std::vector<TReplacement> Replacements(std::u16string_view typed, std::u16string_view decoded, bool splitAtEnd) {
    // Entries keep the order of first appearance in the text, and repeats raise the count.
    std::vector<TReplacement> found;
    std::size_t i = 0;
    std::size_t j = 0;
    // Both texts advance by one character per step, so the comparison relies on each typed
    // character becoming one stored character. What the longer text has left over is not reported.
    while (i < typed.size() && j < decoded.size()) {
        const char32_t want = NextCodePoint(typed, i);
        const char32_t got = NextCodePoint(decoded, j);
        // Tested after the stored character is read: j at the end means it was the last one, whose
        // bytes may be incomplete, so it must not be listed as a replacement.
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

// "ñ → n (podobný znak), Ł → ? (v kódové stránce 1252 chybí a program pro něj náhradu nemá)": the
// program replaces only a letter whose marks it can take off (ñ is n with a tilde); Ł and æ have
// none to take off, though a reader might find L or a similar.
std::u16string ReplacementText(const std::vector<TReplacement>& replacements, const TEncodingEnvironment& env) {
    std::u16string out;
    for (const TReplacement& r : replacements) {
        if (!out.empty()) out += u", ";
        out += ShownCharacter(r.Typed) + u" → " + ShownCharacter(r.Stored) + u" (";
        // A stored question mark is taken as the sign that no similar letter was found. A typed
        // "?" does not get here, because equal characters are not listed.
        out += r.Stored == u'?' ? u"v kódové stránce " + DecimalUnsigned(env.Ansi.CodePage()) +
                                      u" chybí a program pro něj náhradu nemá"
                                : std::u16string(u"podobný znak");
        if (r.Count > 1) out += u", " + DecimalUnsigned(r.Count) + u"×";
        out += u")";
    }
    return out;
}

// Adds the line of the characters replaced on the way into the code page, and splitPair, the
// entry of a character whose surrogate pair the cut divided; tells whether none was replaced.
bool AddReplacementLine(TValueAnalysis& a, std::u16string_view typed, std::u16string_view decoded,
                        const TEncodingEnvironment& env, bool splitAtEnd = false, std::u16string_view splitPair = {}) {
    const auto replacements = Replacements(typed, decoded, splitAtEnd);
    // A divided pair counts as a loss even when no other character changed. For an empty text the
    // answer is true and no line is added, since there was nothing to replace.
    if (replacements.empty() && splitPair.empty()) {
        if (!typed.empty())
            a.Lines.push_back({u"Nahrazené znaky", u"žádné, kódová stránka " + DecimalUnsigned(env.Ansi.CodePage()) +
                                                       u" má všechny znaky textu"});
        return true;
    }
    std::u16string text = ReplacementText(replacements, env);
    if (!splitPair.empty()) text += (text.empty() ? u"" : u", ") + std::u16string(splitPair);
    a.Lines.push_back({u"Nahrazené znaky", text});
    return false;
}

// Decodes by the same code page that the stored text was encoded with, so the result can be
// compared with the typed text.
std::u16string DecodedText(const std::uint8_t* bytes, std::size_t count, const TEncodingEnvironment& env) {
    return env.Ansi.ToUnicode(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

// Fills the type, the kind and the first line, which the analyses in this part share; the caller
// adds its own lines after it.
TValueAnalysis Begin(const TTypeFacts& type) {
    TValueAnalysis a;
    a.Type = type;
    a.Kind = type.Kind;
    a.Lines.push_back({u"Typ", TypeLine(type)});
    return a;
}

}  // namespace

// The verdict is worked out from the text, while the stored byte alone decides the value shown at
// the end.
TValueAnalysis AnalyseBoolean(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored) {
    const bool isTrue = IsTrueText(text);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    const std::u16string which = u" z textů " + TrueTextList();
    a.Lines.push_back({u"Vyhodnocení", isTrue ? u"text se přesně shoduje s jedním" + which + u", proto se uloží True"
                                              : u"text se neshoduje přesně s žádným" + which +
                                                    u", proto se uloží False (bez hlášení)"});
    // The three warnings exclude each other: this one needs a text of four letters, the next needs
    // outer spaces and the last a text of digits with an optional sign. "tRuE" is caught here, "
    // 1" next and "01" last.
    if (!isTrue && Lowered(text) == u"true")
        a.Lines.push_back(
            {u"Pozor", u"od textu true se liší jen velikostí písmen; program velká a malá písmena rozlišuje"});
    const std::u16string_view trimmed = Trimmed(text);
    if (!isTrue && trimmed.size() != text.size() && IsTrueText(trimmed))
        a.Lines.push_back({u"Pozor", std::u16string(u"text má na začátku nebo na konci ") +
                                         (text.size() - trimmed.size() == 1 ? u"mezeru" : u"mezery") +
                                         u"; program mezery neodstraňuje, a proto se True neuloží"});
    // The text "1" is in the list of true texts, so isTrue keeps it out of this warning; "+1" and
    // "2" get it.
    if (!isTrue && IsNonZeroNumberText(text))
        a.Lines.push_back(
            {u"Pozor", u"program porovnává text, ne číslo; True dá jen přesně text 1, ne " + std::u16string(text)});
    // Any non-zero byte is shown as True, not just $01, and the bits next to it let the reader see
    // which value it was.
    a.Lines.push_back({u"Uložený bajt", HexBytes(stored, 1) + u" (" + Binary(stored[0], 8) + u"), " +
                                            (stored[0] != 0 ? u"True" : u"False")});
    a.StoredValue = stored[0] != 0 ? u"True" : u"False";
    return a;
}

TValueAnalysis AnalyseChar16(const TTypeFacts& type, TTypedText typed, const std::uint8_t* stored) {
    // The unit comes from the stored bytes, so the lines up to the missing-text return below need
    // no typed text.
    const auto unit = static_cast<char16_t>(LoadLittleEndian16(stored));
    const bool surrogate = IsHigh(unit) || IsLow(unit);
    TValueAnalysis a = Begin(type);
    const std::u16string code = HexNumber(unit) + u" (" + DecimalUnsigned(unit) + u")";
    const std::u16string character = NamedCharacter(unit);
    // Half of a surrogate pair has no character to show, so its number stands alone.
    const std::u16string shown = surrogate ? code : character + u" = " + code;
    a.Lines.push_back({u"Uložená kódová jednotka", shown + u", bajty " + HexBytes(stored, 2)});
    a.StoredValue = shown;
    // A lambda because the line is wanted at two places: as the last one without a text, and after
    // the surrogate lines with one.
    const auto shownByte = [&] {
        a.Lines.push_back({u"Okno ukazuje", u"jen bajt 0, nejnižší bajt kódu (" + HexBytes(stored, 1) + u"); bajt 1 (" +
                                                HexBytes(stored + 1, 1) + u") leží na další adrese"});
    };
    if (!typed) {
        shownByte();
        return a;
    }
    const std::u16string_view text = *typed;
    // Guards the subtraction: size() is unsigned, and 0 - 1 would wrap to a huge count.
    const std::size_t rest = text.empty() ? 0 : text.size() - 1;
    a.Lines.push_back({u"Co se uložilo",
                       rest == 0
                           ? u"celý text, protože má jedinou kódovou jednotku UTF-16"
                           : u"jen první kódová jednotka UTF-16; " +
                                 Remaining(rest, kCodeUnitNoun, {u"se nepoužije", u"se nepoužijí", u"se nepoužije"})});
    // The typed text supplies the second half, which was not stored. The size test must come
    // before text[1] is read.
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
        // Left for a low unit at the start or a high unit with no low one after it: the typed text
        // itself begins with half a pair.
        a.Lines.push_back(
            {u"Náhradní jednotka", u"text začíná osamocenou náhradní jednotkou, která sama o sobě znakem není"});
    }
    shownByte();
    a.Lines.push_back({u"Editační pole", surrogate ? u"po zobrazení v něm zůstane jen uložená kódová jednotka"
                                         : unit == u' ' ? u"po zobrazení v něm zůstane jen mezera"
                                                        : u"po zobrazení v něm zůstane jen uložený znak " + character});
    // One unit is not enough for exactness: a lone surrogate is kept unchanged but does not count
    // as a character.
    a.Exact = text.size() == 1 && !surrogate;
    return a;
}

namespace {

// The code units of a UTF-16 string as numbers: "$10D $61 $75", cut after a few dozen.
std::u16string UnitList(const std::uint8_t* first, std::size_t length) {
    // The length is in code units, and each is loaded from two bytes, so unit i starts at byte 2 *
    // i. Past 32 units the rest is given as a total.
    constexpr std::size_t kShownUnits = 32;
    std::u16string out;
    for (std::size_t i = 0; i < std::min(length, kShownUnits); ++i)
        out += (i == 0 ? u"" : u" ") + HexNumber(LoadLittleEndian16(first + 2 * i));
    if (length > kShownUnits)
        out += u" … (celkem " + Counted(length, kCodeUnitNoun.One, kCodeUnitNoun.Few, kCodeUnitNoun.Many) + u")";
    return out;
}

// "😀 = $1F600 se zapíše jako $D83D $DE00" for each character outside the basic plane, the first few.
void AddSurrogatePairLine(TValueAnalysis& a, std::u16string_view text) {
    constexpr std::size_t kShownPairs = 4;
    std::vector<char32_t> seen;
    std::u16string pairs;
    // The step is missing from the header because NextCodePoint moves i by one or two units; at
    // keeps where the character began.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t point = NextCodePoint(text, i);
        // A move by two units marks a real pair. Characters of the basic plane and lone surrogates
        // move by one, and a character already listed is not repeated.
        if (i - at != 2 || std::find(seen.begin(), seen.end(), point) != seen.end()) continue;
        seen.push_back(point);
        // The character is recorded before this test, so seen grows past four and the ending "a
        // další" can tell that some were left out.
        if (seen.size() > kShownPairs) continue;
        pairs += (pairs.empty() ? u"" : u", ") + ShownCharacter(point) + u" = " + HexNumber(point) +
                 u" se zapíše jako " + HexNumber(text[at]) + u" " + HexNumber(text[at + 1]);
    }
    if (seen.empty()) return;
    if (seen.size() > kShownPairs) pairs += u" a další";
    a.Lines.push_back({seen.size() == 1 ? u"Náhradní pár" : u"Náhradní páry", pairs});
}

// The header lies directly before the first character, so both the pointer and the shown address
// go back by the same size. first must therefore point at a heap string's first character, not at
// an arbitrary byte.
std::u16string HeaderText(const std::uint8_t* first, std::uint32_t address, bool wide) {
    const std::uint8_t* bytes = first - THeapStringHeader::Size;
    const THeapStringHeader header = ReadHeapStringHeader(bytes);
    std::u16string out = u"od adresy " + AddressText(address - THeapStringHeader::Size) + u" bajty " +
                         HexBytes(bytes, THeapStringHeader::Size);
    // The bytes are explained just when the element size fits the kind, 2 for wide and 1 for the
    // other; otherwise they are listed without a reading.
    if (header.ElementSize != (wide ? 2u : 1u)) return out;
    const std::u16string length =
        wide ? Counted(header.Length, u"kódová jednotka", u"kódové jednotky", u"kódových jednotek")
             : Bytes(header.Length);
    return out + u", tedy velikost znaku " + Bytes(header.ElementSize) + u" a délka " + length +
           u" bez ukončovací nuly";
}

// Follows the reference from the variable to the heap: address, header, characters, terminator,
// and then back to text for the comparison with what was typed. The heap in env must still hold
// the string.
TValueAnalysis AnalyseReference(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                                const TEncodingEnvironment& env) {
    const bool wide = type.Kind == vkWideRef;
    const std::uint32_t elementSize = wide ? 2 : 1;
    const std::uint32_t address = LoadLittleEndian32(stored);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    // A zero address names no string, so this must return before the heap is asked for one. It is
    // exact just when the typed text was empty.
    if (address == 0) {
        a.Lines.push_back({ReferenceLabel(), u"nulový odkaz (nil), bajty " + HexBytes(stored, kReferenceSize) +
                                                 u"; pro prázdný text program řetězec nevytváří"});
        a.StoredValue = u"nulový odkaz (nil)";
        a.Exact = text.empty();
        return a;
    }
    const std::uint8_t* first = env.Heap.Resolve(address);
    const std::uint32_t length = env.Heap.StringHeader(address).Length;
    // The header counts elements, not bytes: a wide string of length 5 takes 10. The length is
    // widened to size_t before the product is formed.
    const std::size_t byteCount = std::size_t{length} * elementSize;
    a.Lines.push_back({ReferenceLabel(), AddressText(address) + u" (bajty " + HexBytes(stored, kReferenceSize) +
                                             u"), adresa prvního znaku řetězce na haldě"});
    a.Lines.push_back({u"Hlavička řetězce", HeaderText(first, address, wide)});
    if (wide)
        a.Lines.push_back(
            {u"Kódové jednotky UTF-16", UnitList(first, length) + u"; bajty " + CappedHex(first, byteCount)});
    else
        a.Lines.push_back({u"Znaky v " + CodePageName(env), CappedHex(first, byteCount)});
    // The terminator is not part of the length, so it starts right at byteCount and has the size
    // of one element: two bytes for a wide string, one otherwise.
    a.Lines.push_back({u"Za posledním znakem", u"ukončovací nula " + HexBytes(first + byteCount, elementSize)});
    std::u16string storedText;
    if (wide) {
        a.Lines.push_back(
            {u"Uložení", u"text beze změny, každá kódová jednotka UTF-16 ve 2 bajtech, nejnižší bajt první"});
        // Units are assembled from bytes with the lowest first, so neither the alignment of the
        // pointer nor the byte order of the host matters.
        for (std::size_t i = 0; i < length; ++i) storedText += static_cast<char16_t>(LoadLittleEndian16(first + 2 * i));
        AddSurrogatePairLine(a, storedText);
        a.Exact = storedText == text;
    } else {
        // Characters and bytes are counted separately, since a code page may use several bytes for
        // one character.
        a.Lines.push_back({u"Převod", Counted(CodePointCount(text), u"znak", u"znaky", u"znaků") + u" textu → " +
                                          Bytes(byteCount) + u" v " + CodePageName(env)});
        storedText = DecodedText(first, byteCount, env);
        // The call must stay on the left of &&, because it also adds the replacement line; after a
        // failed comparison it would be skipped. The comparison is still needed, as the character
        // check stops at the shorter text.
        a.Exact = AddReplacementLine(a, text, storedText, env) && storedText == text;
        if (env.Ansi.CodePage() == kUtf8CodePage) AddUtf8CharacterLines(a.Lines, first, byteCount);
    }
    // The rows shown come from the type's catalogue entry and go on past the reference, so the
    // line names the bytes from kReferenceSize to the last row.
    const std::uint32_t rows = CatalogueEntryAt(type.Position).RowCount;
    a.Lines.push_back({Capitalized(ByteRun(kReferenceSize, rows - 1)),
                       u"k proměnné nepatří; okno ukazuje " + DecimalUnsigned(rows) + u" řádků bloku paměti"});
    a.StoredValue = TableText(storedText) + u" na adrese " + AddressText(address);
    return a;
}

// Where the cut at the last byte fell inside a character of several bytes: that character and
// the part of it kept, as "poslední znak あ ($82 $A0) se tím rozdělil a bajt 255 ($82) sám o sobě
// znakem není"; nothing where the cut fell between characters.
std::u16string SplitCharacterText(std::u16string_view taken, const TEncodingEnvironment& env) {
    // Encodes the text one character at a time and adds up the sizes to find the character that
    // crosses byte 255. With 254 bytes before it, a two-byte character reaches 256: one byte is
    // kept and the character is reported as divided.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < taken.size();) {
        const std::size_t at = i;
        NextCodePoint(taken, i);
        const std::string encoded = env.Ansi.FromUnicode(taken.substr(at, i - at));
        if (bytes + encoded.size() > kShortTextMaxBytes) {
            const std::size_t kept = kShortTextMaxBytes - bytes;
            // The bytes before it fill the limit exactly, so the cut fell between two characters.
            if (kept == 0) return {};
            const auto* raw = reinterpret_cast<const std::uint8_t*>(encoded.data());
            const bool one = kept == 1;
            // i already points past this character, so it is read again from at.
            return u"; poslední znak " + ShownCharacter(NextCodePointAt(taken, at)) + u" (" +
                   HexBytes(raw, encoded.size()) + u") se tím rozdělil a " +
                   ByteRun(kShortTextMaxBytes - kept + 1, kShortTextMaxBytes) + u" (" + HexBytes(raw, kept) +
                   (one ? u") sám o sobě znakem není" : u") samy o sobě znakem nejsou");
        }
        bytes += encoded.size();
    }
    return {};
}

// What the 255-unit and 255-byte limits and the 511-byte work area took away; nothing if none.
std::optional<std::u16string> CutText(std::u16string_view text, std::size_t converted,
                                      const TEncodingEnvironment& env) {
    // Tested first, because after a failed conversion nothing is stored and the other two limits
    // no longer apply. Exactly 511 bytes still pass.
    if (converted > kShortTextWorkArea)
        return u"převod by dal " + Bytes(converted) + u", víc než se vejde do pracovní oblasti (" +
               Bytes(kShortTextWorkArea) + u"); převod selhal a délka je 0";
    std::u16string cut;
    // Units are limited before the conversion and bytes after it, so both sentences can apply and
    // are joined by a semicolon. For a text of 300 units, 255 are taken and 45 dropped.
    if (text.size() > kShortTextMaxUnits)
        cut = u"text má " + Counted(text.size(), kCodeUnitNoun.One, kCodeUnitNoun.Few, kCodeUnitNoun.Many) +
              u" UTF-16; program vzal prvních " + DecimalUnsigned(kShortTextMaxUnits) + u", " +
              Remaining(text.size() - kShortTextMaxUnits, kCodeUnitNoun,
                        {u"se zahodila", u"se zahodily", u"se zahodilo"});
    // 200 characters of two bytes convert to 400: 255 bytes are stored, 145 are dropped, and the
    // odd limit divides a character. The split is looked for in the units taken, not in the whole
    // text.
    if (converted > kShortTextMaxBytes)
        cut += (cut.empty() ? u"" : u"; ") +
               (u"převod dal " + Bytes(converted) + u", program uložil prvních " + Bytes(kShortTextMaxBytes) + u", " +
                Remaining(converted - kShortTextMaxBytes, kByteNoun, {u"se zahodil", u"se zahodily", u"se zahodilo"}) +
                SplitCharacterText(text.substr(0, std::min(text.size(), kShortTextMaxUnits)), env));
    if (cut.empty()) return std::nullopt;
    return cut;
}

// The entry of the replacement list for a surrogate pair the cut at 255 code units divided: the
// character is lost and its first unit, which is no character, becomes "?".
std::u16string SplitPairText(std::u16string_view text) {
    // The size test comes first, since the last condition reads the unit just past the limit. A
    // pair is divided when its high half is the last unit taken and its low half the first one
    // dropped.
    if (text.size() <= kShortTextMaxUnits || !IsHigh(text[kShortTextMaxUnits - 1]) || !IsLow(text[kShortTextMaxUnits]))
        return {};
    return ShownCharacter(NextCodePointAt(text, kShortTextMaxUnits - 1)) + u" → ? (zkrácení na " +
           DecimalUnsigned(kShortTextMaxUnits) +
           u" kódových jednotek rozdělilo náhradní pár; zbyla jen první "
           u"jednotka " +
           HexNumber(text[kShortTextMaxUnits - 1]) + u", která sama o sobě znakem není)";
}

// Combines the stored bytes, which show the result, with a second conversion of the text, which
// shows what was lost on the way.
TValueAnalysis AnalyseShortText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                                const TEncodingEnvironment& env) {
    const std::size_t length = stored[0];
    // The stored bytes cannot tell how long the text was before the cut, so it is converted again
    // for the full byte count.
    const std::size_t converted = ConvertShortText(text, env.Ansi).ConvertedBytes;
    const auto cut = CutText(text, converted, env);
    TValueAnalysis a = Begin(type);
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    a.Lines.push_back({u"Bajt délky", DecimalUnsigned(length) + u" (" + HexBytes(stored, 1) +
                                          u"), počet bajtů textu; délka se počítá v bajtech, ne ve znacích"});
    if (length != 0)
        a.Lines.push_back(
            {u"Znaky v " + CodePageName(env) + u" (" + ByteRun(1, length) + u")", CappedHex(stored + 1, length)});
    const std::u16string storedText = DecodedText(stored + 1, length, env);
    const std::u16string splitPair = SplitPairText(text);
    // A divided pair's first unit is listed on its own, not as a replaced character.
    const std::u16string_view taken =
        text.substr(0, std::min(text.size(), kShortTextMaxUnits) - (splitPair.empty() ? 0 : 1));
    // Once the bytes were cut, the last stored character may be incomplete and is left out of the
    // comparison; CutText reports it instead.
    const bool none = AddReplacementLine(a, taken, storedText, env, converted > kShortTextMaxBytes, splitPair);
    a.Lines.push_back({u"Zkrácení", cut.value_or(u"žádné, text se vešel celý")});
    if (env.Ansi.CodePage() == kUtf8CodePage) AddUtf8CharacterLines(a.Lines, stored + 1, length);
    // A full text of 255 bytes leaves nothing over. With a length of 254 a single byte remains,
    // and the wording changes to the singular.
    if (length < kShortTextMaxBytes) {
        const bool one = length + 1 == kShortTextMaxBytes;
        a.Lines.push_back(
            {u"Nevyužité bajty proměnné", ByteRun(length + 1, kShortTextMaxBytes) + u" program nezapisuje, " +
                                              (one ? u"jeho obsah není určen" : u"jejich obsah není určen")});
    }
    a.StoredValue = TableText(storedText);
    // All three are needed: cut covers the limits, none covers replaced characters, and the
    // comparison covers what the character check leaves out, such as a tail past the shorter text.
    a.Exact = !cut && none && storedText == text;
    return a;
}

}  // namespace

TValueAnalysis AnalyseText(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env) {
    // The short text holds its characters in the variable itself; the other two kinds hold a
    // reference, so their characters are read from the heap.
    if (type.Kind == vkShortText) return AnalyseShortText(type, text, stored, env);
    return AnalyseReference(type, text, stored, env);
}

}  // namespace bajty::analysis
