// Whole numbers: the number typed, the 32-bit value the program reads, whether the number lies
// in the type's range, which bytes are kept and what the type makes of them.
#include <cassert>
#include <cstdint>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/whole/WholeNumber.h"

namespace bajty::analysis {
namespace {

// The number the text stands for: its digits in their base, with its sign. Only called for a
// text the reader accepted, so there are at most eight significant hexadecimal digits or a
// decimal magnitude of at most 2^31.
std::int64_t TypedNumber(std::u16string_view text) {
    const TScannedWhole scanned = ScanWholeNumber(text);
    const unsigned base = scanned.Hex ? 16 : 10;
    std::int64_t magnitude = 0;
    for (const char16_t digit : scanned.Digits) {
        const int value = digit <= u'9' ? digit - u'0' : (digit | 0x20) - u'a' + 10;
        magnitude = magnitude * base + value;
    }
    return scanned.Negative ? -magnitude : magnitude;
}

// "31 (šestnáctkově $1F)", "-16 (šestnáctkově -$10)", "300".
std::u16string TypedText(std::u16string_view text, std::int64_t typed) {
    if (!ScanWholeNumber(text).Hex) return Decimal(typed);
    const auto magnitude = static_cast<std::uint64_t>(typed < 0 ? -typed : typed);
    return Decimal(typed) + u" (šestnáctkově " + (typed < 0 ? u"-" : u"") + HexNumber(magnitude) + u")";
}

std::u16string ReadText(std::u16string_view text, std::int64_t typed, std::int32_t read) {
    const std::u16string reading = u"; program čte každý text jako 32bitové celé číslo se znaménkem";
    if (typed == read) return Decimal(read) + reading;
    const auto magnitude = static_cast<std::uint32_t>(typed < 0 ? -typed : typed);
    const std::u16string pattern = u"; šestnáctkové číslice dávají 32bitový vzor bitů " + HexNumber(magnitude);
    const std::u16string asSigned = u" a program ho čte jako číslo se znaménkem, ve dvojkovém doplňku";
    if (!ScanWholeNumber(text).Negative) return Decimal(read) + pattern + asSigned;
    return Decimal(read) + pattern + u", znaménko minus ho změní na " + HexNumber(static_cast<std::uint32_t>(read)) +
           u" (0 - vzor, modulo 2^32)" + asSigned;
}

std::u16string InRangeText(const TTypeFacts& type, std::int64_t typed) {
    if (type.Range->Holds(typed)) return u"ano";
    const std::u16string bound = typed > type.Range->Highest ? u" je větší než " + Decimal(type.Range->Highest)
                                                             : u" je menší než " + Decimal(type.Range->Lowest);
    return u"ne, " + Decimal(typed) + bound + u"; program rozsah nekontroluje a nic nehlásí";
}

// The 4 bytes of the 32-bit value in address order, and which of them the width keeps.
std::u16string KeptText(std::int32_t read, unsigned bytes) {
    std::uint8_t all[4];
    StoreLittleEndian(static_cast<std::uint32_t>(read), 4, all);
    if (bytes == 1)
        return u"nejnižší bajt přečtené hodnoty, " + HexBytes(all, 1) + u"; zbylé 3 bajty " + HexBytes(all + 1, 3) +
               u" se zahodí";
    if (bytes < 4)
        return DecimalUnsigned(bytes) + u" nejnižší bajty přečtené hodnoty, " + HexBytes(all, bytes) + u"; zbylé " +
               Bytes(4 - bytes) + u" " + HexBytes(all + bytes, 4 - bytes) + u" se zahodí";
    if (bytes == 4) return u"všechny 4 bajty přečtené hodnoty, " + HexBytes(all, 4);
    return u"4 bajty přečtené hodnoty, " + HexBytes(all, 4) + u", a za nimi 4 bajty rozšíření znaménka";
}

std::u16string ExtensionText(std::int32_t read) {
    const bool negative = read < 0;
    return std::u16string(u"program čte text jen jako 32bitové číslo; aby mělo 64bitové číslo stejnou hodnotu, ") +
           u"vyplní bajty 4 až 7 (bity 32 až 63) kopiemi znaménkového bitu přečtené hodnoty, a ten je " +
           (negative ? u"1 (číslo je záporné), proto čtyřikrát $FF" : u"0 (číslo není záporné), proto čtyřikrát $0");
}

// "-25536 = 40000 - 65536 (2^16); SmallInt uchová ze zadaného čísla jen 16 bitů a čte je se
// znaménkem": the stored value differs from the typed one by a multiple of 2^bits.
std::u16string DifferenceText(const TTypeFacts& type, std::int64_t typed, std::int64_t stored) {
    const unsigned bits = KindFacts(type.Kind).WidthBits();
    // Int64 receives the 32-bit reading, whose value the sign extension keeps.
    const unsigned modulusBits = bits < kWholeNumberReadBits ? bits : kWholeNumberReadBits;
    const std::int64_t modulus = std::int64_t{1} << modulusBits;
    const std::int64_t times = (typed - stored) / modulus;
    assert(typed - stored == times * modulus);
    const std::u16string step =
        (times > 1 || times < -1 ? Decimal(times > 0 ? times : -times) + u" × " : u"") + Decimal(modulus);
    std::u16string out = Decimal(stored) + u" = " + Decimal(typed) + (times > 0 ? u" - " : u" + ") + step + u" (2^" +
                         DecimalUnsigned(modulusBits) + u"); ";
    if (type.Kind == vkInt64)
        return out + u"program čte text jako 32bitové číslo se znaménkem a Int64 dostane jeho hodnotu";
    return out + std::u16string(type.Name) + u" uchová ze zadaného čísla jen " + Bits(bits) + u" a čte je " +
           (type.Unsigned() ? u"bez znaménka" : u"se znaménkem");
}

// The value of the stored bytes as the type reads them.
std::int64_t StoredValue(const TTypeFacts& type, const std::uint8_t* stored) {
    const unsigned bits = KindFacts(type.Kind).WidthBits();
    const std::uint64_t pattern = LoadLittleEndian(stored, bits / 8);
    if (bits == 64) return static_cast<std::int64_t>(pattern);
    const bool negative = !type.Unsigned() && (pattern >> (bits - 1)) != 0;
    return static_cast<std::int64_t>(pattern) - (negative ? std::int64_t{1} << bits : 0);
}

// The lines about the text typed and what the program made of it.
void AddTypedLines(TValueAnalysis& a, const TTypeFacts& type, std::u16string_view text, std::int64_t value) {
    const std::int32_t read = ReadWholeNumber(text);
    const std::int64_t typed = TypedNumber(text);
    a.Lines.push_back({u"Zadané číslo", TypedText(text, typed), TLineRole::Typed});
    a.Lines.push_back({u"Přečtená hodnota", ReadText(text, typed, read)});
    a.Lines.push_back({u"Dvojkově (32 bitů)", BinaryGroups(static_cast<std::uint32_t>(read), kWholeNumberReadBits) +
                                                  u" = " + HexNumber(static_cast<std::uint32_t>(read))});
    a.Lines.push_back({u"Leží v rozsahu typu", InRangeText(type, typed)});
    a.Lines.push_back({u"Uloží se", KeptText(read, KindFacts(type.Kind).StorageSize)});
    if (type.Kind == vkInt64) a.Lines.push_back({u"Rozšíření znaménka", ExtensionText(read)});
    a.Lines.push_back({u"Uložená hodnota",
                       value == typed ? Decimal(value) + u", přesně zadané číslo" : DifferenceText(type, typed, value),
                       TLineRole::Stored});
    a.Exact = value == typed;
}

}  // namespace

TValueAnalysis AnalyseWholeNumber(const TTypeFacts& type, TTypedText text, const std::uint8_t* stored) {
    const std::int64_t value = StoredValue(type, stored);
    TValueAnalysis a;
    a.Type = type;
    a.Kind = type.Kind;
    a.Lines.push_back({u"Typ", TypeLine(type)});
    a.Lines.push_back({u"Rozsah typu", Decimal(type.Range->Lowest) + u" až " + Decimal(type.Range->Highest)});
    if (text)
        AddTypedLines(a, type, *text, value);
    else
        a.Lines.push_back({u"Uložená hodnota", Decimal(value), TLineRole::Stored});
    if (const auto other = CounterpartOf(type))
        a.Lines.push_back({u"Tytéž bajty jako " + std::u16string(other->Name), Decimal(StoredValue(*other, stored))});
    a.StoredValue = Decimal(value);
    return a;
}

}  // namespace bajty::analysis
