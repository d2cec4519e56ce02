// Whole numbers: the number typed, the 32-bit value the program reads, whether the number lies
// in the type's range, which bytes are kept and what the type makes of them.
#include <cassert>
#include <cstdint>
#include <limits>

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

// A hexadecimal text whose digits reach the sign bit ("$FFFFFFFF", "$80000000") is a 32-bit
// pattern: the program reads it as a signed number, so it names no number beyond 2^31.
bool IsBitPattern(std::u16string_view text, std::int64_t typed) {
    return ScanWholeNumber(text).Hex && typed > std::numeric_limits<std::int32_t>::max();
}

// What the text stands for in the type, against which the range and the stored value are
// measured: the number typed, or what the type makes of a bit pattern's 32 bits (Cardinal reads
// them without a sign, as the help text teaches; the others take the value the program reads).
std::int64_t MeantNumber(const TTypeFacts& type, std::int64_t typed, std::int32_t read, bool pattern) {
    if (!pattern) return typed;
    if (type.Unsigned() && KindFacts(type.Kind).WidthBits() == kWholeNumberReadBits)
        return static_cast<std::uint32_t>(read);
    return read;
}

std::u16string ReadText(std::int64_t typed, std::int32_t read, bool pattern) {
    if (pattern)
        return Decimal(read) + u"; program čte 32bitový vzor bitů jako číslo se znaménkem, ve dvojkovém doplňku";
    if (typed == read) return Decimal(read) + u"; program čte každý text jako 32bitové celé číslo se znaménkem";
    // A minus before digits beyond 2^31: the pattern's two's complement, within 32 bits.
    const auto magnitude = static_cast<std::uint32_t>(typed < 0 ? -typed : typed);
    return Decimal(read) + u"; šestnáctkové číslice dávají 32bitový vzor bitů " + HexNumber(magnitude) +
           u", znaménko minus z něj udělá dvojkový doplněk " + HexNumber(static_cast<std::uint32_t>(read)) +
           u" (obrácené bity a +1; co přeteče za 32 bitů, se zahodí) a program ho čte jako číslo se znaménkem";
}

std::u16string InRangeText(const TTypeFacts& type, std::int64_t meant, bool pattern) {
    if (type.Range->Holds(meant)) {
        const std::u16string yes = pattern ? u"ano (" + Decimal(meant) + u")" : u"ano";
        // Only Int64 holds a typed number beyond the 32 bits the program reads.
        if (pattern ||
            (meant >= std::numeric_limits<std::int32_t>::min() && meant <= std::numeric_limits<std::int32_t>::max()))
            return yes;
        return yes +
               u"; program ale čte text jen jako 32bitové číslo se znaménkem, -2147483648 až 2147483647, a v "
               u"tomto rozsahu zadané číslo neleží";
    }
    const std::u16string bound = meant > type.Range->Highest ? u" je větší než " + Decimal(type.Range->Highest)
                                                             : u" je menší než " + Decimal(type.Range->Lowest);
    return u"ne, " + Decimal(meant) + bound + u"; program rozsah nekontroluje a nic nehlásí";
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
// znaménkem": the stored value differs from the value read by a multiple of 2^bits, where the
// type drops bits or, at 32 bits, reads them without a sign.
std::u16string DifferenceText(const TTypeFacts& type, std::int64_t typed, std::int32_t read, std::int64_t stored) {
    const unsigned bits = KindFacts(type.Kind).WidthBits();
    const unsigned modulusBits = bits < kWholeNumberReadBits ? bits : kWholeNumberReadBits;
    const std::int64_t modulus = std::int64_t{1} << modulusBits;
    const std::int64_t times = (read - stored) / modulus;
    assert(read - stored == times * modulus);
    const std::u16string step =
        (times > 1 || times < -1 ? Decimal(times > 0 ? times : -times) + u" × " : u"") + Decimal(modulus);
    const std::u16string out = Decimal(stored) + u" = " + Decimal(read) + (times > 0 ? u" - " : u" + ") + step +
                               u" (2^" + DecimalUnsigned(modulusBits) + u"); " + std::u16string(type.Name);
    if (bits >= kWholeNumberReadBits) return out + u" čte týchž 32 bitů bez znaménka";
    return out + (typed == read ? u" uchová ze zadaného čísla jen " : u" uchová z přečtené hodnoty jen ") + Bits(bits) +
           u" a čte je " + (type.Unsigned() ? u"bez znaménka" : u"se znaménkem");
}

std::u16string StoredText(const TTypeFacts& type, std::int64_t meant, std::int64_t typed, std::int32_t read,
                          std::int64_t stored, bool pattern) {
    if (stored == meant) {
        if (!pattern) return Decimal(stored) + u", tedy přesně zadané číslo";
        if (meant != read) return Decimal(stored) + u", tedy zadaný vzor bitů čtený bez znaménka";
        return Decimal(stored) + u", tedy přesně přečtená hodnota";
    }
    if (stored == read)
        return Decimal(stored) + u", stejná jako přečtená hodnota; zadané číslo se změnilo už při čtení";
    return DifferenceText(type, typed, read, stored);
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
    const bool pattern = IsBitPattern(text, typed);
    const std::int64_t meant = MeantNumber(type, typed, read, pattern);
    const auto read32 = static_cast<std::uint32_t>(read);
    if (pattern)
        a.Lines.push_back(
            {u"Zadaný vzor bitů",
             HexNumber(static_cast<std::uint64_t>(typed)) + u" (jako číslo bez znaménka " + Decimal(typed) + u")",
             TLineRole::Typed});
    else
        a.Lines.push_back({u"Zadané číslo", TypedText(text, typed), TLineRole::Typed});
    a.Lines.push_back({u"Přečtená hodnota", ReadText(typed, read, pattern)});
    a.Lines.push_back({u"Dvojkově (32 bitů, od nejvyššího bitu)",
                       BinaryGroups(read32, kWholeNumberReadBits) + u" = " + HexNumber(read32) +
                           u"; v paměti leží bajty v opačném pořadí, nejnižší první"});
    a.Lines.push_back({u"Leží v rozsahu typu", InRangeText(type, meant, pattern)});
    a.Lines.push_back({u"Uloží se", KeptText(read, KindFacts(type.Kind).StorageSize)});
    if (type.Kind == vkInt64) a.Lines.push_back({u"Rozšíření znaménka", ExtensionText(read)});
    a.Lines.push_back({u"Uložená hodnota", StoredText(type, meant, typed, read, value, pattern), TLineRole::Stored});
    a.Exact = value == meant;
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
        a.Lines.push_back(
            {u"Tytéž bajty čtené jako " + std::u16string(other->Name), Decimal(StoredValue(*other, stored))});
    a.StoredValue = Decimal(value);
    return a;
}

}  // namespace bajty::analysis
