// The binary reals by hand: the typed number exactly, its whole part and fraction in binary, the
// normalised form, the exponent with its bias, the rounding to the mantissa's width, the fields
// and the bytes; then what the program, which reads the text into 80 bits first, stored.
#include <cassert>

#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealNumber.h"
#include "core/steps/BinaryRounding.h"
#include "core/steps/StepFamilies.h"

namespace bajty::steps {
namespace {

using analysis::Decimal;
using analysis::DecimalUnsigned;
using analysis::FloorLog2;
using analysis::PowerOfTwo;
using analysis::Widen;

// A fraction of more significant digits than this is not doubled line by line.
constexpr std::size_t kDoubledDigits = 40;
// An exact value of more digits than this is left to the rounded one, which tells the values apart.
constexpr std::size_t kExactDigitsShown = 60;
// A whole part of more bits than this is not divided line by line.
constexpr std::size_t kDividedBits = 64;
// A repeating pattern is written in brackets while it and the bits before it are this short.
constexpr std::size_t kShownPeriodBits = 40;

std::u16string Number(const mpq_class& value, char16_t separator) {
    return analysis::ExactDecimalText(value, separator);
}

// The first `count` bits of a fraction (0 <= fraction < 1) after the binary point.
std::u16string FractionBits(mpq_class fraction, std::size_t count) {
    std::u16string bits;
    for (std::size_t i = 0; i < count; ++i) {
        fraction *= 2;
        const bool one = fraction >= 1;
        bits += one ? u'1' : u'0';
        if (one) fraction -= 1;
    }
    return bits;
}

// Where a fraction's bits start repeating and how long the repeating group is: the denominator
// in lowest terms is 2^s × 5^t; s bits come first, then a group of 4 × 5^(t-1) bits repeats
// (2 generates the units modulo every power of 5). Period 0: the bits end after s of them.
struct TRepetition {
    mpz_class Before;
    mpz_class Period;
};

TRepetition RepetitionOf(const mpq_class& fraction) {
    mpz_class d = fraction.get_den();
    TRepetition r{0, 0};
    const auto removed = [&d](unsigned long factor) {
        mpz_class rest;
        const mp_bitcnt_t count = mpz_remove(rest.get_mpz_t(), d.get_mpz_t(), mpz_class(factor).get_mpz_t());
        d = rest;
        return static_cast<unsigned long>(count);
    };
    r.Before = removed(2);
    const unsigned long fives = removed(5);
    assert(d == 1 && "a typed decimal has a denominator of 2s and 5s only");
    if (fives > 0) {
        mpz_pow_ui(r.Period.get_mpz_t(), mpz_class(5).get_mpz_t(), fives - 1);
        r.Period *= 4;
    }
    return r;
}

// The doublings of the fraction, line by line, until it ends, repeats or the lines run out.
void WriteDoublings(TStepWriter& writer, const mpq_class& fraction, char16_t separator) {
    std::vector<mpq_class> seen{fraction};
    mpq_class f = fraction;
    for (std::size_t k = 1; k <= kShownRepeatedLines; ++k) {
        const mpq_class doubled = f * 2;
        const bool one = doubled >= 1;
        f = one ? mpq_class(doubled - 1) : doubled;
        std::u16string line = Number(seen.back(), separator) + u" × 2 = " + Number(doubled, separator) +
                              (one ? u" → bit 1" : u" → bit 0");
        if (one && f != 0) line += u", dál " + Number(f, separator);
        for (std::size_t j = 0; j < seen.size() && f != 0; ++j)
            if (seen[j] == f) {
                writer.Calculation(line + u"; " + Number(f, separator) + u" už bylo (po " + DecimalUnsigned(j) +
                                   u". kroku), odtud se bity opakují");
                return;
            }
        writer.Calculation(line);
        if (f == 0) {
            writer.More(u"Desetinná část je 0, převod končí");
            return;
        }
        seen.push_back(f);
    }
    writer.Calculation(u"… (násobení pokračuje stejně)");
}

// The fraction's bits after "0,": "0(0011)" with the repeating group in brackets, or the first
// bits and "…" where the pattern is too long to write; a long run of leading zeros is shortened.
struct TFractionNotation {
    std::u16string Digits;
    bool Cut = false;  // the digits go on past the "…"
    long LeadingZeros = 0;
};

TFractionNotation FractionNotation(const mpq_class& fraction, const TRepetition& r) {
    if (r.Period == 0 && r.Before <= 64) return {FractionBits(fraction, r.Before.get_ui())};
    if (r.Period != 0 && r.Before + r.Period <= kShownPeriodBits) {
        const std::size_t before = r.Before.get_ui();
        const std::u16string bits = FractionBits(fraction, before + r.Period.get_ui());
        return {bits.substr(0, before) + u"(" + bits.substr(before) + u")"};
    }
    const long zeros = -1 - FloorLog2(fraction);
    if (zeros > 16) return {u"000…0" + FractionBits(fraction * PowerOfTwo(zeros), 16) + u"…", true, zeros};
    return {FractionBits(fraction, static_cast<std::size_t>(zeros) + 24) + u"…", true};
}

std::u16string FractionText(const TFractionNotation& notation) {
    if (notation.LeadingZeros == 0) return notation.Digits + u" (dvojkově)";
    return notation.Digits + u" (dvojkově; za čárkou je " +
           analysis::Counted(static_cast<std::uint64_t>(notation.LeadingZeros), u"nula", u"nuly", u"nul") +
           u", pak první jednička)";
}

// The number in decimal digits where it is short, else as a power: 4 × 5^39.
std::u16string PeriodText(const mpz_class& period) {
    if (period < 1000000) return analysis::Widen(period.get_str()) + u" bitů";
    long fives = 0;
    for (mpz_class p = period / 4; p > 1; p /= 5) ++fives;
    return u"4 × 5^" + Decimal(fives) + u" bitů (přes " + analysis::Widen(mpz_class(period).get_str().substr(0, 1)) +
           u" × 10^" + DecimalUnsigned(period.get_str().size() - 1) + u")";
}

std::u16string RepetitionText(const TRepetition& r) {
    if (r.Period == 0) return u"zápis je konečný, má " + analysis::Bits(r.Before.get_ui());
    const std::u16string group = u"stále opakuje skupina " + PeriodText(r.Period) + u", zápis je nekonečný";
    if (r.Before == 0) return u"od první číslice za čárkou se " + group;
    // Before is a count of bits of the typed text's decimal places, so it fits.
    const std::uint64_t before = r.Before.get_ui();
    return u"za čárkou " + std::u16string(analysis::CountedNoun(before, u"je", u"jsou", u"je")) + u" nejdřív " +
           analysis::Bits(before) + u", pak se " + group;
}

// The integer part's binary digits, cut in the middle where there are very many.
std::u16string IntegerNotation(const mpz_class& value) {
    const std::u16string digits = BinaryDigits(value);
    if (digits.size() <= 80) return digits;
    return digits.substr(0, 24) + u"… (" + DecimalUnsigned(digits.size()) + u" bitů)";
}

void WriteWholeAndFraction(TStepWriter& writer, const mpq_class& x, char16_t separator) {
    const mpz_class whole = analysis::Floor(x);
    const mpq_class fraction = x - whole;
    const std::size_t wholeBits = mpz_sizeinbase(whole.get_mpz_t(), 2);
    if (whole == 0) {
        writer.Step(u"Celá část je 0, dvojkově 0");
    } else if (wholeBits > kDividedBits) {
        writer.Step(u"Celá část se převádí dělením dvěma (zbytky jsou bity od nejnižšího); má " +
                    analysis::Bits(wholeBits) + u", a tak zde jen výsledek");
    } else {
        writer.Step(u"Celá část " + Widen(whole.get_str()) + u" dělením dvěma (zbytky jsou bity od nejnižšího):");
        WriteDivisionByTwo(writer, whole);
    }
    const TRepetition repetition = RepetitionOf(fraction);
    if (fraction == 0) {
        writer.Step(u"Desetinná část je 0");
    } else if (analysis::SignificantDigits(fraction) > kDoubledDigits) {
        writer.Step(u"Desetinná část " + analysis::ShortNumber(fraction, separator) +
                    u" se převádí násobením dvěma (celá část každého součinu je další bit); má příliš mnoho "
                    u"číslic, a tak zde jen výsledek");
    } else {
        writer.Step(u"Desetinná část " + Number(fraction, separator) +
                    u" násobením dvěma (celá část každého součinu je další bit):");
        WriteDoublings(writer, fraction, separator);
    }
    const TFractionNotation notation = FractionNotation(fraction, repetition);
    const std::u16string point = u"0" + std::u16string(1, separator);
    if (fraction != 0)
        writer.More(u"Desetinná část dvojkově: " + point + FractionText(notation) + u"; " + RepetitionText(repetition));
    writer.Step(u"Číslo dvojkově: " + IntegerNotation(whole) +
                (fraction != 0 ? separator + FractionText(notation) : std::u16string(u" (dvojkově)")));
}

// The exact 80-bit value the program read the text as.
mpq_class ValueRead(std::u16string_view text, char16_t separator) {
    const auto read = TryReadRealNumber(text, separator);
    assert(read);
    const auto bytes = Float80Bytes(*read);
    return analysis::DecodeReal(kExtended80, bytes.data()).Value;
}

std::u16string BothWays(const mpq_class& value, const TRealFormat& layout, char16_t separator) {
    const std::u16string exact = analysis::ExactDecimalText(value, separator);
    const std::u16string shortText =
        analysis::ShortNumber(value, separator, false, analysis::DistinguishingDigits(layout));
    if (shortText == exact) return exact;
    return analysis::SignificantDigits(value) <= kExactDigitsShown ? shortText + u" (přesně " + exact + u")"
                                                                   : shortText;
}

// Why the program's bytes are not those of the paper: it reads the text into 80 bits first,
// rounding after every digit and every power of ten, and the narrower types round that value once more.
void WriteProgramsWay(TStepWriter& writer, const TTypeFacts& type, const TRealFormat& layout, std::u16string_view text,
                      const mpq_class& typed, const std::uint8_t* stored, char16_t separator) {
    const mpq_class read = ValueRead(text, separator);
    const auto nearestRead = analysis::NearestInLayout(kExtended80, typed);
    const mpq_class storedValue = analysis::DecodeReal(layout, stored).Value;
    const std::u16string name(type.Name);
    if (type.Kind == vkFloat80) {
        writer.More(
            u"Program čte text po číslicích a po každé číslici a každém násobení či dělení mocninou deseti "
            u"zaokrouhluje na 80 bitů (vícenásobné zaokrouhlení), a tak hodnota po přečtení není 80bitová "
            u"hodnota nejbližší zadanému číslu:");
    } else {
        writer.More(u"Program text nejdřív přečte do 80 bitů (formát Extended) a teprve tuto hodnotu zaokrouhlí na " +
                    name + u"; zaokrouhluje tedy dvakrát (dvojí zaokrouhlení)" +
                    (nearestRead && *nearestRead != read
                         ? u" a už čtení zaokrouhluje po každé číslici (vícenásobné zaokrouhlení):"
                         : u":"));
    }
    writer.Calculation(u"hodnota po přečtení (80 bitů): " + BothWays(read, kExtended80, separator));
    if (nearestRead)
        writer.Calculation(u"80bitová hodnota nejbližší zadanému číslu: " +
                           BothWays(*nearestRead, kExtended80, separator));
    if (type.Kind != vkFloat80) {
        const TRounded again = RoundMagnitude(layout, abs(read));
        writer.Calculation(u"po zaokrouhlení hodnoty po přečtení na " + name + u": " +
                           RoundingReason(layout, again, name));
    }
    writer.Calculation(u"uloženo je " + BothWays(storedValue, layout, separator) +
                       u", postup na papíře dává hodnotu nejbližší zadanému číslu");
}

}  // namespace

void BinaryRealSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                     const std::uint8_t* stored, char16_t separator) {
    const TRealFormat& layout = analysis::RealLayoutOf(type.Kind);
    const auto typed = analysis::ReadTypedDecimal(text, separator);
    assert(typed);
    const std::u16string name(type.Name);
    TStepWriter writer(procedure.Lines);
    const mpq_class& x = typed->Magnitude;
    writer.Step(u"Zadané číslo: " + analysis::TypedNumberText(*typed, separator) +
                (typed->Negative ? u"; je záporné, znaménkový bit je 1, dál počítáme s jeho absolutní hodnotou"
                                 : u"; není záporné, znaménkový bit je 0"));
    procedure.PaperBytes.assign(layout.Size, 0);
    if (x == 0) {
        writer.Step(&layout == &kReal48 ? u"Nula: Real48 ji ukládá jako šest bajtů $0 (exponent 0 znamená nulu)"
                                        : u"Nula: exponent i mantisa jsou samé nuly");
        if (&layout != &kReal48) PutField(procedure.PaperBytes, layout.Sign, typed->Negative ? 1 : 0);
        WriteBytesInMemory(writer, procedure.PaperBytes);
        WriteComparison(writer, procedure, stored, layout.Size);
        return;
    }
    WriteWholeAndFraction(writer, x, separator);
    const long e = FloorLog2(x);
    const unsigned p = layout.Precision();
    const mpq_class m = x / PowerOfTwo(e);
    const mpz_class shownSignificand = analysis::Floor(m * PowerOfTwo(p + 5));
    std::u16string normalised = PointAfterFirst(PaddedBinary(shownSignificand, p + 6), separator);
    const bool endless = m * PowerOfTwo(p + 5) != shownSignificand;
    if (!endless)
        while (normalised.back() == u'0' && normalised[normalised.size() - 2] != separator) normalised.pop_back();
    writer.Step(u"Normalizace (čárku posuneme tak, aby před ní zůstala jen první jednička): " + normalised +
                (endless ? u"…" : u"") + u" × 2^" + Decimal(e) + u" (dvojkově)");
    const long lowestExponent = 1 - layout.Bias;
    const bool belowNormal = e < lowestExponent;
    if (belowNormal && layout.HasDenormals)
        writer.More(u"Skutečný exponent " + Decimal(e) + u" je menší než " + Decimal(lowestExponent) +
                    u", nejmenší exponent normalizovaného čísla " + name +
                    u": číslo se uloží jako denormalizované, s exponentem 2^" + Decimal(lowestExponent) +
                    u", uloženým exponentem 0 a mantisou posunutou o " +
                    analysis::Counted(static_cast<std::uint64_t>(lowestExponent - e), u"místo", u"místa", u"míst") +
                    u" doprava");
    else
        writer.Step(u"Uložený exponent = skutečný exponent + posun (bias): " + Decimal(e) + u" + " +
                    Decimal(layout.Bias) + u" = " + Decimal(e + layout.Bias) +
                    (e + layout.Bias > 0 && e + layout.Bias <= static_cast<long>(layout.LargestFiniteExponent())
                         ? u" = " +
                               analysis::Binary(static_cast<std::uint64_t>(e + layout.Bias), layout.Exponent.Bits) +
                               u" (dvojkově)"
                         : std::u16string()));
    const TRounded r = RoundMagnitude(layout, x);
    const unsigned fractionBits = layout.Fraction.Bits;
    const TKeptBits kept = KeptBits(layout, x, separator);
    writer.Step(u"Zaokrouhlení na " + analysis::Bits(fractionBits) + u" mantisy za čárkou (" + DecimalUnsigned(p) +
                u" platných bitů s jedničkou před čárkou):");
    writer.Calculation(kept.Text);
    writer.More(RoundingReason(layout, r, name));
    if (r.Zero) {
        writer.More(u"Zaokrouhlené číslo je menší než nejmenší kladná hodnota typu " + name +
                    u", a tak se uloží nula (bez hlášení)");
        if (&layout != &kReal48) PutField(procedure.PaperBytes, layout.Sign, typed->Negative ? 1 : 0);
    } else if (r.Overflow) {
        writer.More(u"Zaokrouhlené číslo je větší než největší hodnota typu " + name + u" (přetečení)");
        procedure.PaperBytes.clear();
    } else {
        const mpz_class integerBit = mpz_class(1) << (p - 1);
        if (r.Up && kept.Kept + 1 == (mpz_class(1) << p))
            writer.More(u"Přičtením 1 přeteče mantisa na 10" + std::u16string(1, separator) +
                        u"000…, čárka se posune o místo doleva a exponent se zvětší o 1 na uložený exponent " +
                        Decimal(r.StoredExponent));
        const mpz_class fraction = r.Significand % integerBit;
        writer.More(u"Mantisa (" + analysis::Bits(fractionBits) + u"): " + PaddedBinary(fraction, fractionBits));
        procedure.PaperBytes = RoundedBytes(layout, typed->Negative, r);
        writer.Step(FieldsText(layout, typed->Negative, static_cast<std::uint64_t>(r.StoredExponent), Low64(fraction),
                               r.Significand >= integerBit));
        if (&layout == &kReal48)
            writer.More(
                u"Real48 má vlastní pořadí: exponent je v bajtu 0, mantisa od nejnižšího bitu v bajtech 1 až 5, "
                u"nejvyšší bit bajtu 5 je znaménkový");
    }
    if (!procedure.PaperBytes.empty()) WriteBytesInMemory(writer, procedure.PaperBytes);
    WriteComparison(writer, procedure, stored, layout.Size);
    if (!procedure.SameAsStored) WriteProgramsWay(writer, type, layout, text, typed->Value(), stored, separator);
}

}  // namespace bajty::steps
