// Whole numbers: the 32-bit value read, what the kind's width keeps of it and what it drops.
#include <cstdint>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/whole/WholeNumber.h"

namespace bajty::analysis {
namespace {

std::u16string ReadNote(std::u16string_view text, std::int32_t value) {
    if (ScanWholeNumber(text).Hex)
        return Decimal(value) + u" (šestnáctkový zápis dává 32bitový vzor bitů " +
               HexDigits(static_cast<std::uint32_t>(value), 8) + u", čtený ve dvojkovém doplňku)";
    return Decimal(value) + u" (text se čte jako 32bitové celé číslo se znaménkem)";
}

std::u16string RangeText(unsigned bits) {
    if (bits >= kWholeNumberReadBits) return u"";
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return u"se znaménkem " + Decimal(-half) + u" až " + Decimal(half - 1) + u", bez znaménka 0 až " +
           Decimal(2 * half - 1);
}

std::u16string FitText(std::int32_t value, unsigned bits, std::uint64_t kept) {
    // After "do" the count takes the genitive: do 1 bajtu, do 4 bajtů.
    const std::u16string width = DecimalUnsigned(bits / 8) + (bits == 8 ? u" bajtu" : u" bajtů");
    if (bits >= kWholeNumberReadBits) return u"ano, 32bitová hodnota se do " + width + u" vejde vždy";
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    if (value >= -half && value < 2 * half) return u"ano (" + RangeText(bits) + u")";
    const auto pattern = static_cast<std::uint32_t>(value);
    const unsigned dropped = kWholeNumberReadBits - bits;
    return u"ne (" + RangeText(bits) + u"): zahozeno horních " + Bits(dropped) + u" " +
           BinaryGroups(pattern >> bits, dropped) + u", zůstalo dolních " + Bits(bits) + u" " +
           BinaryGroups(kept, bits) + u" = " + DecimalUnsigned(kept);
}

}  // namespace

TValueAnalysis AnalyseWholeNumber(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored) {
    const std::int32_t value = ReadWholeNumber(text);
    const unsigned bits = KindFacts(kind).WidthBits();
    const std::uint64_t unsignedValue = LoadLittleEndian(stored, bits / 8);
    // Two's complement in the kind's width: the top bit weighs minus its place.
    const bool negative = (unsignedValue >> (bits - 1)) != 0;
    const std::int64_t signedValue =
        bits == 64 ? static_cast<std::int64_t>(unsignedValue)
                   : static_cast<std::int64_t>(unsignedValue) - (negative ? std::int64_t{1} << bits : 0);

    TValueAnalysis a;
    a.Kind = kind;
    a.Lines.push_back({u"Přečtená hodnota", ReadNote(text, value), TLineRole::Typed});
    a.Lines.push_back({u"Dvojkově (32 bitů)", BinaryGroups(static_cast<std::uint32_t>(value), kWholeNumberReadBits)});
    a.Lines.push_back({u"Šířka typu", Bytes(bits / 8) + u" (" + Bits(bits) + u")"});
    a.Lines.push_back({u"Vejde se do šířky", FitText(value, bits, unsignedValue), TLineRole::Deviation});
    if (kind == vkInt64)
        a.Lines.push_back(
            {u"Rozšíření na 64 bitů", value < 0 ? u"znaménkové: číslo je záporné, proto jsou horní 4 bajty FF"
                                                : u"znaménkové: číslo není záporné, proto jsou horní 4 bajty 00"});
    a.Lines.push_back({u"Uloženo jako číslo se znaménkem", Decimal(signedValue), TLineRole::Stored});
    a.Lines.push_back({u"Uloženo jako číslo bez znaménka", DecimalUnsigned(unsignedValue), TLineRole::Stored});
    a.StoredValue = Decimal(signedValue);
    if (negative) a.StoredValue += u" (bez znaménka " + DecimalUnsigned(unsignedValue) + u")";
    a.Exact = signedValue == value || static_cast<std::int64_t>(unsignedValue) == value;
    return a;
}

}  // namespace bajty::analysis
