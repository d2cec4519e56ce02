// The two 8-byte integer kinds of a real value: the 80-bit value before rounding, the
// rounding to a whole number (halves to even) and what the stored integer means.
#include <cstring>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/RealLayouts.h"

namespace bajty::analysis {
namespace {

constexpr long kScale = kScaledFactor;

// The 80-bit format: 64 significant bits, denormals down to 2^-16445.
mpq_class RoundToExtended(const mpq_class& value) {
    return RoundToPrecision(value, kExtended80.Precision(), kExtended80.LowestQuantum());
}

std::int64_t StoredInteger(const std::uint8_t* stored) {
    const std::uint64_t bits = LoadLittleEndian(stored, 8);
    std::int64_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

mpq_class Exact(std::int64_t value) {
    mpz_class z(static_cast<long>(value));
    return mpq_class(z);
}

std::u16string RoundingText(const mpq_class& before, const mpz_class& result) {
    const mpz_class below = Floor(before);
    const mpq_class rest = before - below;
    const std::u16string resultText = Widen(result.get_str());
    if (sgn(rest) == 0) return u"hodnota je už celé číslo, zaokrouhlení ji nemění";
    const std::u16string between =
        u"leží mezi " + Widen(below.get_str()) + u" a " + Widen(mpz_class(below + 1).get_str());
    if (rest == mpq_class(1, 2))
        return u"přesně uprostřed: " + between + u"; polovina se zaokrouhluje k sudému číslu, tedy " + resultText;
    return between + u"; zaokrouhleno k bližšímu, tedy " + resultText + (result == below ? u" (dolů)" : u" (nahoru)");
}

std::u16string ErrorText(const mpq_class& difference, char16_t separator) {
    if (sgn(difference) == 0) return u"0, uložená hodnota je přesně zadané číslo";
    return (sgn(difference) > 0 ? u"+" : u"") + ExactDecimalText(difference, separator);
}

std::u16string DiffersText(const mpq_class& value, const mpq_class& reference, char16_t separator) {
    const std::u16string shown = ExactDecimalText(value, separator);
    if (value == reference) return shown + u" (přesně)";
    const mpq_class difference = value - reference;
    return shown + u" (liší se o " + (sgn(difference) > 0 ? u"+" : u"") + ExactDecimalText(difference, separator) +
           u")";
}

}  // namespace

TValueAnalysis AnalyseRoundedInteger(TVariableKind kind, std::u16string_view text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator) {
    const bool scaled = kind == vkScaled64;
    const mpq_class unit = scaled ? mpq_class(1, kScale) : mpq_class(1);
    const TRealFields readFields = DecodeReal(kExtended80, extended);
    const mpq_class read = readFields.Value;
    const std::int64_t integer = StoredInteger(stored);
    const mpq_class meaning = Exact(integer) * unit;
    const auto typed = ReadTypedDecimal(text, separator);
    const mpq_class typedValue = typed ? typed->Value() : read;

    TValueAnalysis a;
    a.Kind = kind;
    if (typed)
        a.Lines.push_back({u"Zadaný text přesně",
                           (typed->Negative ? u"-" : u"") + ExactDecimalText(typed->Magnitude, separator),
                           TLineRole::Typed});
    a.Lines.push_back(
        {u"80bitová hodnota po přečtení textu", readFields.Negative && sgn(read) == 0
                                                    ? u"-0 (záporná nula; celé číslo zápornou nulu nemá, uloží se 0)"
                                                    : DiffersText(read, typedValue, separator)});
    mpq_class before = read;
    if (scaled) {
        const mpq_class product = read * kScale;
        before = RoundToExtended(product);
        a.Lines.push_back({u"Krát " + DecimalUnsigned(kScaledFactor) + u", zaokrouhleno na 80 bitů",
                           DiffersText(before, product, separator)});
    }
    a.Lines.push_back({u"Hodnota před zaokrouhlením", ExactDecimalText(before, separator)});
    a.Lines.push_back({u"Zaokrouhlení na celé číslo", RoundingText(before, RoundHalfEven(before))});
    a.Lines.push_back({u"Uložené celé číslo (64 bitů se znaménkem)", Decimal(integer),
                       scaled ? TLineRole::Other : TLineRole::Stored});
    if (scaled)
        a.Lines.push_back(
            {u"Význam uloženého čísla",
             Decimal(integer) + u" / " + DecimalUnsigned(kScaledFactor) + u" = " + ExactDecimalText(meaning, separator),
             TLineRole::Stored});
    a.Lines.push_back({u"Chyba (uloženo - zadáno)", ErrorText(meaning - typedValue, separator), TLineRole::Deviation});
    const std::u16string none = u"žádná, 64bitové celé číslo dál nesahá";
    a.Lines.push_back({u"Nejbližší menší hodnota formátu",
                       integer == INT64_MIN ? none : ExactDecimalText(meaning - unit, separator)});
    a.Lines.push_back({u"Nejbližší větší hodnota formátu",
                       integer == INT64_MAX ? none : ExactDecimalText(meaning + unit, separator)});
    a.StoredValue = scaled ? ExactDecimalText(meaning, separator) : Decimal(integer);
    a.Exact = meaning == typedValue;
    return a;
}

}  // namespace bajty::analysis
