// Decoding the truth value, the character and the three text kinds. A reference's bytes are an
// address and nothing else: nothing here reads the memory it names.
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/DecodingFamilies.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty::analysis {
namespace {

// The surrogate ranges do not overlap each other or the control characters, so the order of the
// tests in DecodeChar16 does not affect the result.
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
// Covers C0, DEL at $7F and C1 up to $9F. The no-break space $A0 is outside and is decoded as an
// ordinary character.
bool IsControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F); }

// The text may be longer than one unit: for a high surrogate the caller passes a whole pair, and
// the match then depends on the encoder storing its first unit.
bool StoresTheCharacter(const std::u16string& text, const std::uint8_t* bytes) {
    std::uint8_t stored[2] = {};
    return EncodeChar16(text, stored).Ok() && std::memcmp(stored, bytes, 2) == 0;
}

// ShortString's bytes past its text: the variable's own, though the text does not use them. Storing
// a text writes none of them, so they keep what the memory held before.
TAnalysisLine UnusedBytesLine(std::span<const std::uint8_t> bytes, std::size_t length) {
    // The 1 is the length byte. The caller must have checked that bytes.size() > length + 1,
    // because the unsigned subtraction would wrap round otherwise. With 10 bytes and length 3
    // there are 6 unused bytes, 4 to 9.
    const std::size_t count = bytes.size() - length - 1;
    const std::u16string what = count == 1 ? u" je nevyužitý bajt proměnné, k textu nepatří; program ho při uložení "
                                             u"textu nezapisuje, a tak v něm zůstane, co v paměti bylo předtím"
                                           : u" jsou nevyužité bajty proměnné, k textu nepatří; program je při uložení "
                                             u"textu nezapisuje, a tak v nich zůstane, co v paměti bylo předtím";
    return {u"Za textem (" + ByteRun(length + 1, bytes.size() - 1) + u")",
            HexBytes(bytes.data() + length + 1, count) + what};
}

}  // namespace

// Only $0 and $1 have a name. Any other byte returns early with a reason and without a read-back
// text; a named one is encoded again to confirm that the name stores it.
TDecodedValue DecodeBoolean(const TTypeFacts& type, const std::uint8_t* bytes) {
    TDecodedValue d;
    d.Lines.push_back({u"Typ", TypeLine(type)});
    const std::uint8_t byte = bytes[0];
    if (byte > 1) {
        d.ClassName = u"bajt, který logická hodnota nemá";
        d.Value = u"ani False, ani True (bajt " + HexNumber(byte) + u")";
        d.Unreachable =
            u"logická hodnota má jen bajty $0 (False) a $1 (True); jiný bajt program neuloží, žádný text proto tento "
            u"bajt nedá";
        d.Lines.push_back({u"Uložený bajt", HexNumber(byte) + u", logická hodnota je jen $0 (False) nebo $1 (True)"});
        return d;
    }
    const std::u16string name = byte == 1 ? u"True" : u"False";
    d.ClassName = byte == 1 ? u"logická hodnota True (pravda)" : u"logická hodnota False (nepravda)";
    d.Value = name;
    // Starts at a byte that is neither False nor True, so if the encoder wrote nothing the
    // comparison below would fail and no text would be claimed.
    std::uint8_t stored = 0xFF;
    EncodeBoolean(name, &stored);
    if (stored == byte) d.ReadBackText = name;
    d.Lines.push_back({u"Uložený bajt", HexNumber(byte) + u" = " + name});
    return d;
}

// Sorts the unit into control character, half of a surrogate pair or ordinary character, and
// prepares in text what might store it. All branches but the low surrogate's meet at the final
// check, which encodes that text and compares the bytes.
TDecodedValue DecodeChar16(const TTypeFacts& type, const std::uint8_t* bytes) {
    const auto unit = static_cast<char16_t>(LoadLittleEndian16(bytes));
    TDecodedValue d;
    d.Lines = AnalyseChar16(type, std::nullopt, bytes).Lines;
    std::u16string text(1, unit);
    if (IsControl(unit)) {
        d.Class = TDecodedClass::ControlCharacter;
        d.ClassName = u"řídicí znak (nemá obraz)";
        d.Value = u"řídicí znak " + HexNumber(unit);
    } else if (IsHigh(unit)) {
        d.Class = TDecodedClass::SurrogateHalf;
        d.ClassName = u"horní náhradní jednotka (první polovina náhradního páru)";
        d.Value = u"horní náhradní jednotka " + HexNumber(unit);
        // Any character whose pair starts with this unit stores it; the one with the lowest second unit.
        text += u'\xDC00';
        // Code point of the pair whose second unit is $DC00, the first of the 1024 characters that
        // share this high unit. For $D83D it is $10000 + ($3D << 10) = $1F400.
        const char32_t point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10);
        d.Lines.push_back({u"Zpět na text",
                           u"sama znakem není; uloží ji každý znak mimo základní rovinu Unicode, jehož "
                           u"náhradní pár jí začíná, třeba " +
                               Quoted(text) + u" (U+" + HexDigits(point, 5) + u")"});
    } else if (IsLow(unit)) {
        d.Class = TDecodedClass::SurrogateHalf;
        d.ClassName = u"dolní náhradní jednotka (druhá polovina náhradního páru)";
        d.Value = u"dolní náhradní jednotka " + HexNumber(unit);
        d.Unreachable =
            u"dolní náhradní jednotka stojí v UTF-16 vždy za horní; text jí nezačíná, a proto ji do "
            u"proměnné Char žádný text neuloží";
        // Leaves before the final check, since a lone low unit in text must not be offered as a
        // text to type.
        return d;
    } else {
        d.ClassName = u"znak (kódová jednotka UTF-16)";
        d.Value = NamedCharacter(unit) + u" = " + HexNumber(unit);
    }
    if (StoresTheCharacter(text, bytes)) d.ReadBackText = text;
    return d;
}

// Shows the four bytes as a number. The kind only changes the wording, and the class is Reference
// for nil as well, so a caller tells nil by its read-back text.
TDecodedValue DecodeReference(const TTypeFacts& type, const std::uint8_t* bytes) {
    const TVariableKind kind = type.Kind;
    const std::uint32_t address = LoadLittleEndian32(bytes);
    const std::u16string label = u"Odkaz (" + ByteRun(0, kReferenceSize - 1) + u")";
    TDecodedValue d;
    d.Lines.push_back({u"Typ", TypeLine(type)});
    d.Class = TDecodedClass::Reference;
    if (address == 0) {
        d.ClassName = u"nulový odkaz (nil)";
        // An empty string, not an absent one: ShownReadBackText names it as the empty text, while
        // a missing value is shown as no text at all.
        d.Value = u"nil";
        // The empty text stores no string and leaves the reference null.
        d.ReadBackText = std::u16string();
        d.Lines.push_back({label, u"0, nulový odkaz (nil); tak program ukládá prázdný text"});
        return d;
    }
    const std::u16string where = AddressText(address);
    d.ClassName = kind == vkWideRef ? u"odkaz na řetězec UTF-16" : u"odkaz na řetězec v kódové stránce systému";
    d.Value = u"odkaz " + where;
    d.Lines.push_back({label, where + u", adresa, na které by ležel první znak řetězce na haldě"});
    d.Lines.push_back({u"Co leží na adrese",
                       u"z bajtů se to nepozná; odkaz je jen číslo, řetězec leží v paměti "
                       u"programu, který ho vytvořil, a zvenčí se z ní nic přečíst nedá"});
    // Holds for every address other than 0, so no search for a text is made.
    d.Unreachable = u"každý zadaný text dostane nový řetězec na nové adrese, a tak tuto adresu žádný text neuloží";
    return d;
}

// Why the characters read do not store their bytes again: a byte without a character in the code
// page (read as U+FFFD), or a character the code page has at several codes, of which the program
// writes another one.
std::u16string ShortTextUnreachable(std::u16string_view text, std::span<const std::uint8_t> stored,
                                    std::uint32_t codePage) {
    // Tested first because a replacement character means that the original byte is already lost.
    // The re-encoded bytes would differ too, but blaming a second code for the same character
    // would be the wrong reason.
    if (text.find(u'\uFFFD') != std::u16string_view::npos)
        return u"kódová stránka " + DecimalUnsigned(codePage) +
               u" nemá pro některý z bajtů znak, a tak tyto bajty žádný text neuloží";
    return u"text " + Quoted(text) + u" se v kódové stránce " + DecimalUnsigned(codePage) + u" uloží jako " +
           HexBytes(stored.data(), stored.size()) +
           u", ne jako tyto bajty; některý jeho znak má v této kódové stránce víc zápisů a program píše jen jeden z "
           u"nich";
}

// The text is converted to UTF-16 and back to bytes, and it reads back only if the same bytes
// return. The caller must supply at least bytes[0] + 1 bytes, as the length byte is used here
// without a check against the span.
TDecodedValue DecodeShortText(const TTypeFacts& type, std::span<const std::uint8_t> bytes,
                              const TAnsiConversion& ansi) {
    const std::size_t length = bytes[0];
    // Skips the length byte and passes the length explicitly, so a zero byte inside the text does
    // not end it.
    const std::string characters(reinterpret_cast<const char*>(bytes.data()) + 1, length);
    const std::u16string text = ansi.ToUnicode(characters);
    TDecodedValue d;
    d.Lines.push_back({u"Typ", TypeLine(type)});
    d.ClassName = u"text s bajtem délky";
    d.Value = Quoted(text);
    d.Lines.push_back({u"Bajt délky", DecimalUnsigned(length) + u" (" + HexNumber(length) +
                                          u"), tolik bajtů znaků následuje; délka se počítá v bajtech, ne ve znacích"});
    // An empty text has no run of characters; the line would otherwise name bytes 1 to 0.
    if (length != 0)
        d.Lines.push_back({u"Znaky (" + ByteRun(1, length) + u")", HexBytes(bytes.data() + 1, length) + u" = " +
                                                                       Quoted(text) + u" v kódové stránce " +
                                                                       DecimalUnsigned(ansi.CodePage())});
    if (bytes.size() > length + 1) d.Lines.push_back(UnusedBytesLine(bytes, length));
    // Left uninitialised on purpose of the conversion filling it: only the first keptBytes bytes
    // are read afterwards.
    std::uint8_t kept[kShortTextMaxBytes];
    const std::size_t keptBytes = ConvertShortText(text, ansi, kept).KeptBytes;
    // Compares length as well as content, so a conversion that kept fewer bytes also counts as a
    // mismatch. Bytes after the text take no part, because storing a text does not write them.
    if (std::string_view(reinterpret_cast<const char*>(kept), keptBytes) == characters)
        d.ReadBackText = text;
    else
        d.Unreachable = ShortTextUnreachable(text, {kept, keptBytes}, ansi.CodePage());
    return d;
}

}  // namespace bajty::analysis
