// The truth value, the character and the three text kinds: which text was taken and why,
// and where a reference's heap string lies with its bookkeeping.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty::analysis {
namespace {

constexpr std::size_t kShownStringBytes = 64;

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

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

std::u16string CappedHex(const std::uint8_t* bytes, std::size_t count) {
    if (count <= kShownStringBytes) return HexBytes(bytes, count);
    return HexBytes(bytes, kShownStringBytes) + u" … (celkem " + Bytes(count) + u")";
}

std::u16string Address(std::uint32_t address) { return u"$" + HexDigits(address, 8); }

// "Odkaz (bajty 0 až 3)"
std::u16string ReferenceLabel() { return u"Odkaz (bajty 0 až " + DecimalUnsigned(kReferenceSize - 1) + u")"; }

// "TRUE, True, true, 1"
std::u16string TrueTextList() {
    std::u16string out;
    for (const std::u16string_view candidate : kTrueTexts)
        out += (out.empty() ? u"" : u", ") + std::u16string(candidate);
    return out;
}

}  // namespace

TValueAnalysis AnalyseBoolean(std::u16string_view text, const std::uint8_t* stored) {
    const bool isTrue = IsTrueText(text);
    TValueAnalysis a;
    a.Kind = vkBoolean;
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    a.Lines.push_back({u"Vyhodnocení", isTrue ? u"text je přesně jeden z pravdivých textů " + TrueTextList() +
                                                    u"; uloží se bajt 01 (true)"
                                              : u"text se neshoduje přesně s žádným z pravdivých textů " +
                                                    TrueTextList() + u"; uloží se bajt 00 (false)"});
    if (!isTrue && Lowered(text) == u"true")
        a.Lines.push_back(
            {u"Pozor", u"od pravdivého textu se liší jen velikostí písmen; porovnání velká a malá písmena rozlišuje"});
    const std::u16string_view trimmed = Trimmed(text);
    if (!isTrue && trimmed.size() != text.size() && IsTrueText(trimmed))
        a.Lines.push_back(
            {u"Pozor", u"text má mezery na začátku nebo na konci; nic se neořezává, proto nejde o pravdivý text"});
    a.Lines.push_back({u"Uložený bajt", HexBytes(stored, 1)});
    a.StoredValue = stored[0] != 0 ? u"true" : u"false";
    return a;
}

TValueAnalysis AnalyseChar16(TTypedText typed, const std::uint8_t* stored) {
    const auto unit = static_cast<char16_t>(LoadLittleEndian16(stored));
    const bool surrogate = IsHigh(unit) || IsLow(unit);
    TValueAnalysis a;
    a.Kind = vkChar16;
    const std::u16string shown =
        surrogate ? CodeUnitName(unit) : CodeUnitName(unit) + u" " + Quoted(std::u16string(1, unit));
    a.Lines.push_back({u"Uložená kódová jednotka", shown + u", bajty " + HexBytes(stored, 2)});
    a.StoredValue = shown;
    const auto shownByte = [&] {
        a.Lines.push_back({u"Okno ukazuje", u"jen bajt 0, dolní bajt " + HexBytes(stored, 1) + u"; horní bajt " +
                                                HexBytes(stored + 1, 1) + u" leží na další adrese"});
    };
    if (!typed) {
        shownByte();
        return a;
    }
    const std::u16string_view text = *typed;
    const std::size_t rest = text.empty() ? 0 : text.size() - 1;
    a.Lines.push_back({u"Převzato", rest == 0 ? u"celý text: je to jediná kódová jednotka UTF-16"
                                              : u"jen první kódová jednotka UTF-16; zbytek textu (" +
                                                    Counted(rest, u"jednotka", u"jednotky", u"jednotek") +
                                                    u") se nepoužije"});
    if (IsHigh(unit) && text.size() >= 2 && IsLow(text[1])) {
        const char32_t point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[1] - 0xDC00);
        a.Lines.push_back(
            {u"Náhradní dvojice", u"první znak " + Quoted(text.substr(0, 2)) + u" (U+" + HexDigits(point, 5) +
                                      u") leží mimo základní rovinu Unicode; UTF-16 jej zapisuje dvojicí " +
                                      HexDigits(unit, 4) + u" " + HexDigits(text[1], 4) +
                                      u", uloží se jen první, horní náhradní jednotka, "
                                      u"která sama o sobě znakem není"});
    } else if (surrogate) {
        a.Lines.push_back(
            {u"Náhradní jednotka", u"text začíná osamocenou náhradní jednotkou, která sama o sobě znakem není"});
    }
    shownByte();
    a.Lines.push_back({u"Editační pole", u"po zobrazení v něm zůstane jen uložená kódová jednotka"});
    a.Exact = text.size() == 1 && !surrogate;
    return a;
}

namespace {

std::u16string Bookkeeping(const std::uint8_t* first, std::uint32_t address, std::uint32_t elementSize) {
    const std::uint8_t* bytes = first - THeapStringHeader::Size;
    const THeapStringHeader header = ReadHeapStringHeader(bytes);
    std::u16string out =
        u"od adresy " + Address(address - THeapStringHeader::Size) + u": " + HexBytes(bytes, THeapStringHeader::Size);
    if (header.ElementSize != elementSize) return out;
    return out + u" = velikost prvku " + Bytes(header.ElementSize) + u", délka " +
           Counted(header.Length, u"prvek", u"prvky", u"prvků") + u" (bez ukončovací nuly)";
}

TValueAnalysis AnalyseReference(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                                const TEncodingEnvironment& env) {
    const bool wide = kind == vkWideRef;
    const std::uint32_t elementSize = wide ? 2 : 1;
    const std::uint32_t address = LoadLittleEndian32(stored);
    TValueAnalysis a;
    a.Kind = kind;
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    if (address == 0) {
        a.Lines.push_back({ReferenceLabel(), u"0, prázdný odkaz (nil): pro prázdný text se žádný řetězec nevytváří"});
        a.StoredValue = u"nil";
        a.Exact = wide ? std::optional<bool>(text.empty()) : std::nullopt;
        return a;
    }
    const std::uint8_t* first = env.Heap.Resolve(address);
    const std::uint32_t length = env.Heap.StringHeader(address).Length;
    const std::size_t byteCount = std::size_t{length} * elementSize;
    a.Lines.push_back({ReferenceLabel(), Address(address) + u", adresa prvního znaku řetězce na haldě, "
                                                            u"ne jeho správních údajů"});
    a.Lines.push_back({u"Správní údaje před prvním znakem", Bookkeeping(first, address, elementSize)});
    a.Lines.push_back({wide ? u"Kódové jednotky UTF-16" : u"Znaky v kódové stránce ANSI", CappedHex(first, byteCount)});
    a.Lines.push_back({u"Za posledním znakem", u"ukončovací nula " + HexBytes(first + byteCount, elementSize)});
    a.Lines.push_back({u"Proč právě tyto bajty",
                       wide
                           ? u"text se ukládá beze změny, každá kódová jednotka ve 2 bajtech, dolní bajt první"
                           : u"text převedený do kódové stránky ANSI: " +
                                 Counted(text.size(), u"kódová jednotka", u"kódové jednotky", u"kódových jednotek") +
                                 u" → " + Bytes(byteCount) + u"; znak, který kódová stránka nemá, se nahrazuje jiným"});
    const std::uint32_t rows = CatalogueEntryAt(FirstPositionOf(kind)).RowCount;
    a.Lines.push_back({u"Bajty " + DecimalUnsigned(kReferenceSize) + u" až " + DecimalUnsigned(rows - 1) + u" bloku",
                       u"proměnné nepatří, okno je ukazuje, protože zobrazuje " + DecimalUnsigned(rows) + u" řádků"});
    a.StoredValue = u"odkaz " + Address(address) + u" na " +
                    (wide ? Counted(length, u"jednotku", u"jednotky", u"jednotek") : Bytes(byteCount));
    if (wide) a.Exact = true;
    return a;
}

// What the 255-unit and 255-byte limits and the 511-byte work area took away; nothing if none.
std::optional<std::u16string> CutText(std::size_t units, std::size_t converted) {
    if (converted > kShortTextWorkArea)
        return u"převod by dal " + Bytes(converted) + u", víc než pracovních " + Bytes(kShortTextWorkArea) +
               u"; převod selhal, délka je 0";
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

TValueAnalysis AnalyseShortText(std::u16string_view text, const std::uint8_t* stored, const TEncodingEnvironment& env) {
    const std::size_t length = stored[0];
    const auto cut = CutText(text.size(), ConvertShortText(text, env.Ansi).ConvertedBytes);
    TValueAnalysis a;
    a.Kind = vkShortText;
    a.Lines.push_back({u"Zadaný text", ShownText(text)});
    a.Lines.push_back({u"Bajt délky", DecimalUnsigned(length) + u" (" + HexBytes(stored, 1) +
                                          u"): tolik bajtů znaků následuje; délka se počítá v bajtech, ne ve znacích"});
    if (length != 0)
        a.Lines.push_back({u"Znaky v kódové stránce ANSI (bajty 1 až " + DecimalUnsigned(length) + u")",
                           CappedHex(stored + 1, length)});
    a.Lines.push_back({u"Zkrácení", cut.value_or(u"nic se nezkrátilo")});
    if (length < kShortTextMaxBytes)
        a.Lines.push_back({u"Zbytek bloku", u"bajty " + DecimalUnsigned(length + 1) + u" až " +
                                                DecimalUnsigned(kShortTextMaxBytes) +
                                                u" se nezapisují, drží to, co v bloku bylo předtím"});
    a.StoredValue = u"délka " + DecimalUnsigned(length);
    if (cut) a.Exact = false;
    return a;
}

}  // namespace

TValueAnalysis AnalyseText(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env) {
    if (kind == vkShortText) return AnalyseShortText(text, stored, env);
    return AnalyseReference(kind, text, stored, env);
}

}  // namespace bajty::analysis
