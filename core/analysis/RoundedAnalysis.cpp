// The two 8-byte integer kinds of a real value: the 80-bit value before rounding, the
// rounding to a whole number (halves to even) and what the stored integer means.
#include <cstring>

#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"

namespace bajty::analysis {
namespace {

// Held as long, a type that GMP's C++ classes take directly in constructors and products.
constexpr long kScale = kScaledFactor;
const unsigned kExtendedDigits = DistinguishingDigits(kExtended80);

// The 80-bit format: 64 significant bits, denormals down to 2^-16445.
mpq_class RoundToExtended(const mpq_class& value) {
    return RoundToPrecision(value, kExtended80.Precision(), kExtended80.LowestQuantum());
}

// Reads the eight bytes as an unsigned number, then copies the bit pattern, so the sign comes from
// bit 63: eight bytes of $FF give -1.
std::int64_t StoredInteger(const std::uint8_t* stored) {
    const std::uint64_t bits = LoadLittleEndian(stored, 8);
    std::int64_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

mpq_class Exact(std::int64_t value) { return mpq_class(WholeOf(value)); }

// Explains a rounding already made: result must be before rounded half to even, or the words will
// not match the number. All arithmetic is on exact fractions, so the test for one half needs no
// tolerance.
std::u16string RoundingText(const mpq_class& before, const mpz_class& result, char16_t separator) {
    // The floor goes towards minus infinity, which keeps rest from 0 up to but not including 1 for
    // negative values too: -2.5 gives -3 and 1/2, and the text names -3 and -2 with -2 as the even
    // one.
    const mpz_class below = Floor(before);
    const mpq_class rest = before - below;
    const std::u16string resultText = Widen(result.get_str());
    if (sgn(rest) == 0) return u"hodnota už je celé číslo, zaokrouhlení ji nemění";
    // A value of a few dozen digits is shown whole: its fraction decides the rounding.
    const std::u16string value =
        SignificantDigits(before) <= 40 ? ExactDecimalText(before, separator) : ShortNumber(before, separator);
    const std::u16string between = Widen(below.get_str()) + u" a " + Widen(mpz_class(below + 1).get_str());
    if (rest == mpq_class(1, 2))
        return value + u" leží přesně uprostřed mezi " + between +
               u"; polovina se zaokrouhluje k sudému číslu, tedy na " + resultText;
    // Down and up follow the number line, not the magnitude: -2.3 lies between -3 and -2 and goes
    // up to -2.
    return value + u" leží mezi " + between + u"; zaokrouhlí se k bližšímu z nich, tedy " +
           (result == below ? u"dolů na " : u"nahoru na ") + resultText;
}

// "(od zadaného čísla se liší o ≈ -1,037615360E-23)", nothing where the two are equal.
std::u16string DiffersNote(const mpq_class& value, const mpq_class& reference, std::u16string_view from,
                           char16_t separator) {
    if (value == reference) return {};
    return u"(od " + std::u16string(from) + u" se liší o " + ShortNumber(value - reference, separator, true) + u")";
}

// The limits are multiplied as exact fractions, so nothing overflows or rounds: the scaled range
// runs from -922337203685477.5808 to 922337203685477.5807.
std::u16string RangeText(bool scaled, char16_t separator) {
    const mpq_class unit = scaled ? mpq_class(1, kScale) : mpq_class(1);
    return ExactDecimalText(Exact(INT64_MIN) * unit, separator) + u" až " +
           ExactDecimalText(Exact(INT64_MAX) * unit, separator);
}

// The stored integer, what it stands for and its neighbours: the lines that need no typed text.
void AddStoredLines(TValueAnalysis& a, const TTypeFacts& type, const std::uint8_t* stored, char16_t separator,
                    const std::optional<mpq_class>& typedValue) {
    // Everything here is worked out from the stored bytes alone. Without a typed value the error
    // lines are left out and a.Exact keeps its initial state.
    const bool scaled = type.Kind == vkScaled64;
    const mpq_class unit = scaled ? mpq_class(1, kScale) : mpq_class(1);
    const std::int64_t integer = StoredInteger(stored);
    const mpq_class meaning = Exact(integer) * unit;
    const std::u16string name(type.Name);
    // Just one line carries the Stored role. For the scaled kind the integer is a step on the way,
    // so the role moves to the value line below: 12345 / 10000 = 1.2345.
    a.Lines.push_back({u"Uložené celé číslo",
                       Decimal(integer) + u" (64 bitů se znaménkem, bajty " + HexBytes(stored, 8) + u")",
                       scaled ? TLineRole::Other : TLineRole::Stored});
    if (scaled)
        a.Lines.push_back(
            {u"Hodnota typu " + name,
             Decimal(integer) + u" / " + DecimalUnsigned(kScaledFactor) + u" = " + ExactDecimalText(meaning, separator),
             TLineRole::Stored});
    // The difference is stored minus typed, so a positive error means the stored value is too
    // large.
    if (typedValue) AddErrorLines(a.Lines, meaning - *typedValue, separator);
    const std::u16string none = u"žádná, 64bitové celé číslo dál nesahá";
    const std::u16string smaller = u"Nejbližší menší hodnota typu " + name;
    const std::u16string larger = u"Nejbližší větší hodnota typu " + name;
    // The ends are recognised by the integer itself. The fraction meaning - unit has no limit and
    // would show a neighbour that 64 bits cannot hold.
    a.Lines.push_back({smaller, integer == INT64_MIN ? none : ExactDecimalText(meaning - unit, separator)});
    a.Lines.push_back({larger, integer == INT64_MAX ? none : ExactDecimalText(meaning + unit, separator)});
    a.StoredValue = scaled ? ExactDecimalText(meaning, separator) : Decimal(integer);
    // Compares the final meaning with the typed number, across all roundings: 1.23456 scaled is
    // stored as 12346, meaning 1.2346, and is not exact.
    if (typedValue) a.Exact = meaning == *typedValue;
}

}  // namespace

// Follows the value through its stages: typed text, 80-bit value, scaled product where there is
// one, whole number, stored integer. The 80-bit bytes are read just when there is a text; the
// stored bytes are needed in both cases.
TValueAnalysis AnalyseRoundedInteger(const TTypeFacts& type, TTypedText text, const std::uint8_t* extended,
                                     const std::uint8_t* stored, char16_t separator) {
    const bool scaled = type.Kind == vkScaled64;
    TValueAnalysis a;
    a.Type = type;
    a.Kind = type.Kind;
    a.Lines.push_back({u"Typ", TypeLine(type)});
    a.Lines.push_back({u"Rozsah typu", RangeText(scaled, separator)});
    if (!text) {
        AddStoredLines(a, type, stored, separator, std::nullopt);
        return a;
    }
    const TRealFields readFields = DecodeReal(kExtended80, extended);
    const mpq_class read = readFields.Value;
    const auto typed = ReadTypedDecimal(*text, separator);
    // If the text cannot be read as a decimal, the 80-bit value takes its place as the reference,
    // so the difference note is empty and errors are measured from that value.
    const mpq_class typedValue = typed ? typed->Value() : read;
    if (typed) a.Lines.push_back({u"Zadané číslo", TypedNumberText(*typed, separator), TLineRole::Typed});
    // A rational number has no negative zero, so the sign must come from the decoded fields;
    // AddNumberLines would get a plain 0.
    if (readFields.Negative && sgn(read) == 0)
        a.Lines.push_back(
            {u"Hodnota po přečtení (80 bitů)", u"-0 (záporná nula; celé číslo zápornou nulu nemá, uloží se 0)"});
    else
        AddNumberLines(a.Lines, u"Hodnota po přečtení (80 bitů)", read, separator,
                       {false, DiffersNote(read, typedValue, u"zadaného čísla", separator), kExtendedDigits},
                       u"Hodnota po přečtení přesně");
    mpq_class before = read;
    if (scaled) {
        // The product is formed exactly and then rounded once to 64 significant bits, which can
        // change the outcome. The 80-bit 0.1 is about 1.36E-21 too large; times 10000 the excess
        // is 1.36E-17, below half a step there, so the product becomes exactly 1000.
        const mpq_class product = read * kScale;
        before = RoundToExtended(product);
        AddNumberLines(a.Lines, u"Vynásobeno " + DecimalUnsigned(kScaledFactor) + u" a zaokrouhleno na 80 bitů", before,
                       separator,
                       {false, DiffersNote(before, product, u"přesného součinu", separator), kExtendedDigits},
                       u"Součin zaokrouhlený na 80 bitů přesně");
    }
    // Starts from the 80-bit value in before, not from the typed number, so a half seen here may
    // come from the earlier rounding.
    a.Lines.push_back({u"Zaokrouhlení na celé číslo", RoundingText(before, RoundHalfEven(before), separator)});
    AddStoredLines(a, type, stored, separator, typedValue);
    return a;
}

}  // namespace bajty::analysis
