// Binary real layouts: the fields of the stored bytes, the exact value they hold, its error
// against the typed decimal text and its neighbours in the layout.
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"

namespace bajty::analysis {
namespace {

// Digits kept in the table of all kinds; the analysis itself shows far more.
constexpr std::size_t kTableDigits = 70;

std::u16string ClassName(const TRealFields& f) {
    switch (f.Class) {
    case TRealClass::Zero:
        return f.Negative ? u"nula (záporná)" : u"nula";
    case TRealClass::Denormal:
        return u"denormalizované číslo";
    case TRealClass::Normal:
        return u"normalizované číslo";
    case TRealClass::Unnormal:
        return u"nenormalizované číslo (jednotka x87 je jako operand odmítne)";
    case TRealClass::Infinity:
        return f.Negative ? u"záporné nekonečno" : u"kladné nekonečno";
    case TRealClass::NaN:
        return u"NaN (není číslo)";
    }
    return u"";
}

std::u16string ExponentText(const TRealFormat& layout, const TRealFields& f) {
    std::u16string out = u"uloženo " + DecimalUnsigned(f.StoredExponent) + u" (" +
                         Binary(f.StoredExponent, layout.Exponent.Bits) + u"), posun " + Decimal(layout.Bias);
    switch (f.Class) {
    case TRealClass::Zero:
        return out + (&layout == &kReal48 ? u"; exponent 0 znamená nulu, ostatní bajty se nečtou"
                                          : u"; s nulovým zlomkem je to nula");
    case TRealClass::Denormal:
        return out + u"; nulový exponent znamená denormalizované číslo, skutečný exponent je 1 - " +
               Decimal(layout.Bias) + u" = " + Decimal(f.UnbiasedExponent);
    case TRealClass::Infinity:
    case TRealClass::NaN:
        return out + u"; samé jedničky jsou vyhrazeny pro nekonečno a NaN";
    default:
        return out + u", skutečný exponent " + DecimalUnsigned(f.StoredExponent) + u" - " + Decimal(layout.Bias) +
               u" = " + Decimal(f.UnbiasedExponent);
    }
}

std::u16string IntegerBitText(const TRealFormat& layout, const TRealFields& f) {
    const std::u16string bit = f.IntegerBit ? u"1" : u"0";
    if (layout.ExplicitIntegerBit())
        return bit + u", uložený (bit " + DecimalUnsigned(layout.IntegerBit.Low % 8) + u" bajtu " +
               DecimalUnsigned(layout.IntegerBit.Low / 8) + u": tento formát celočíselný bit ukládá)";
    if (f.Class == TRealClass::Zero) return bit + u", skrytý (neukládá se)";
    if (f.Class == TRealClass::Denormal) return bit + u", skrytý (neukládá se; u denormalizovaných čísel je 0)";
    return bit + u", skrytý (neukládá se; u normalizovaných čísel je vždy 1)";
}

// +1,10011001100110011001101 (dvojkově) × 2^-4
std::u16string BinaryForm(const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    std::u16string fraction = Binary(f.Fraction, layout.Fraction.Bits);
    while (fraction.size() > 1 && fraction.back() == u'0') fraction.pop_back();
    return std::u16string(f.Negative ? u"-" : u"+") + (f.IntegerBit ? u"1" : u"0") + separator + fraction +
           u" (dvojkově) × 2^" + Decimal(f.UnbiasedExponent);
}

std::u16string ValueText(const TRealFields& f, char16_t separator, std::size_t digits) {
    if (f.Class == TRealClass::Zero) return f.Negative ? u"-0" : u"0";
    return ExactDecimalText(f.Value, separator, digits);
}

std::u16string Difference(const mpq_class& stored, const mpq_class& typed, char16_t separator) {
    const mpq_class difference = stored - typed;
    if (sgn(difference) == 0) return u"0, uložená hodnota je přesně zadané číslo";
    return (sgn(difference) > 0 ? u"+" : u"") + ExactDecimalText(difference, separator) +
           (sgn(difference) > 0 ? u" (uloženo je víc, než bylo zadáno)" : u" (uloženo je méně, než bylo zadáno)");
}

std::u16string NeighbourText(const std::optional<mpq_class>& value, char16_t separator, bool larger) {
    if (!value)
        return larger ? u"žádná, větší konečnou hodnotu formát nemá" : u"žádná, menší konečnou hodnotu formát nemá";
    return ExactDecimalText(*value, separator);
}

// Where the stored value is not the layout's value nearest to the typed number, says why:
// the reading rounds after every digit and power of ten, and the narrower layouts round
// that 80-bit value once more.
void AddNearestLine(TValueAnalysis& a, const TRealFormat& layout, const TRealFields& f, const mpq_class& typed,
                    char16_t separator) {
    const auto nearest = NearestInLayout(layout, typed);
    if (!nearest || *nearest == f.Value) return;
    std::u16string label = u"Dvojí zaokrouhlení";
    std::u16string why = u"zaokrouhlovala se už zaokrouhlená 80bitová hodnota";
    if (&layout == &kExtended80) {
        label = u"Vícenásobné zaokrouhlení";
        why = u"čtení textu zaokrouhluje po každé číslici a po každém násobení či dělení mocninou deseti";
    } else if (&layout == &kReal48 && f.Class == TRealClass::Zero && abs(typed) < SmallestPositive(layout)) {
        label = u"Podtečení";
        why = u"6bajtový real nemá denormalizovaná čísla, co je menší než jeho nejmenší hodnota, uloží jako nulu";
    } else if (&layout == &kReal48) {
        why = u"6bajtový real zaokrouhluje 80bitovou hodnotu, a to polovinu od nuly";
    }
    a.Lines.push_back({label, u"zadanému číslu je nejblíž " + ExactDecimalText(*nearest, separator) +
                                  u", uloženo je však " + ExactDecimalText(f.Value, separator) + u": " + why});
}

// The layout after "do": the IEEE names do not decline, the 6-byte real does.
std::u16string TargetName(TVariableKind kind) {
    return kind == vkFloat48 ? std::u16string(u"6bajtového realu") : std::u16string(LayoutName(kind));
}

void AddIntermediateLine(TValueAnalysis& a, TVariableKind kind, const std::uint8_t* extended, char16_t separator) {
    const mpq_class read = DecodeReal(kExtended80, extended).Value;
    a.Lines.push_back({u"80bitová mezihodnota", ExactDecimalText(read, separator) +
                                                    u" (text se nejdřív přečte do 80bitového formátu a teprve tato "
                                                    u"hodnota se zaokrouhlí do " +
                                                    TargetName(kind) + u")"});
}

}  // namespace

TValueAnalysis AnalyseBinaryReal(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                                 char16_t separator, const std::uint8_t* extended) {
    const TRealFormat& layout = RealLayoutOf(kind);
    const TRealFields f = DecodeReal(layout, stored);
    TValueAnalysis a;
    a.Kind = kind;
    a.Lines.push_back({u"Znaménko", f.Negative ? u"1 (záporné)" : u"0 (kladné)"});
    a.Lines.push_back({u"Exponent", ExponentText(layout, f)});
    a.Lines.push_back({u"Celočíselný bit", IntegerBitText(layout, f)});
    a.Lines.push_back({u"Zlomek (" + Bits(layout.Fraction.Bits) + u")", Binary(f.Fraction, layout.Fraction.Bits)});
    a.Lines.push_back({u"Třída", ClassName(f)});
    const bool finite = f.Class != TRealClass::Infinity && f.Class != TRealClass::NaN;
    if (!finite) {
        a.StoredValue = ClassName(f);
        a.Exact = false;
        return a;
    }
    if (f.Class != TRealClass::Zero) a.Lines.push_back({u"Rozpis", BinaryForm(layout, f, separator)});
    a.Lines.push_back({u"Uložená hodnota přesně", ValueText(f, separator, 800), TLineRole::Stored});
    a.StoredValue = ValueText(f, separator, kTableDigits);
    if (const auto typed = ReadTypedDecimal(text, separator)) {
        a.Lines.push_back({u"Zadaný text přesně",
                           (typed->Negative ? u"-" : u"") + ExactDecimalText(typed->Magnitude, separator),
                           TLineRole::Typed});
        a.Lines.push_back(
            {u"Chyba (uloženo - zadáno)", Difference(f.Value, typed->Value(), separator), TLineRole::Deviation});
        a.Exact = f.Value == typed->Value();
        if (extended != nullptr && kind != vkFloat80) AddIntermediateLine(a, kind, extended, separator);
        AddNearestLine(a, layout, f, typed->Value(), separator);
        if (&layout == &kReal48 && typed->Negative && f.Class == TRealClass::Zero)
            a.Lines.push_back({u"Poznámka", u"6bajtový real nemá zápornou nulu, ukládá se šest nulových bajtů"});
    }
    a.Lines.push_back({u"Nejbližší menší hodnota formátu", NeighbourText(NextSmaller(layout, f), separator, false)});
    a.Lines.push_back({u"Nejbližší větší hodnota formátu", NeighbourText(NextLarger(layout, f), separator, true)});
    return a;
}

}  // namespace bajty::analysis
