// The analysis of a described format: a float through the analysis of every binary real layout,
// a whole number through its code's recipe.
#include "core/formats/FormatAnalysis.h"

#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RowFieldNames.h"
#include "core/formats/FormatExact.h"
#include "core/formats/FormatValues.h"

namespace bajty::formats {
namespace {

using analysis::Binary;
using analysis::DecimalUnsigned;
using analysis::Widen;

std::u16string IntegerText(const mpz_class& value) { return Widen(value.get_str()); }

// The rule a text is stored by, said once under the number typed.
std::u16string RoundingRule(const TNumberFormat& format) {
    // The ending follows HasSpecials, the same flag by which StoreText turns an overflow into an
    // infinity or refuses the text, so the two must change together.
    return u"text se přečte přesně a zaokrouhlí jednou, k nejbližší hodnotě formátu, polovina k sudé mantise; " +
           std::u16string(format.Real.HasSpecials
                              ? u"číslo, které se zaokrouhlí za největší hodnotu, přeteče na nekonečno (IEEE 754)"
                              : u"číslo, které se zaokrouhlí za největší hodnotu, formát odmítne (nekonečno nemá)");
}

// Puts the line behind the first one whose label is exactly the given text. With no such label the
// line goes to the end, so it is not lost, only placed elsewhere.
void InsertAfter(std::vector<TAnalysisLine>& lines, std::u16string_view label, TAnalysisLine line) {
    for (auto at = lines.begin(); at != lines.end(); ++at)
        if (at->Label == label) {
            // The insertion may move the vector's elements and invalidate the iterator, so the
            // loop has to be left right here.
            lines.insert(at + 1, std::move(line));
            return;
        }
    lines.push_back(std::move(line));
}

// Lets the shared real-layout analysis explain the pattern's bytes, then adds what only a
// described format has: the overflow lines and the rounding rule. The pattern is taken as the one
// StoreText made from the text, since the overflow lines are concluded from the pattern alone.
TValueAnalysis AnalyseFloat(const TNumberFormat& format, std::uint64_t pattern, std::optional<std::u16string_view> text,
                            char16_t separator) {
    const std::vector<std::uint8_t> bytes = PatternBytes(format, pattern);
    const analysis::TRealSubject subject{format.Name, u"formát", u"formátu", FormatLine(format), false};
    TValueAnalysis a = analysis::AnalyseRealLayout(format.Real, subject, text, bytes.data(), separator);
    const auto typed = text ? analysis::ReadTypedDecimal(*text, separator) : std::nullopt;
    // Without a text, or with one that reads as no number, nothing was rounded, so the lines about
    // the pattern stand alone.
    if (!typed) return a;
    // An empty value means an infinity or a NaN. Typing 70000 into binary16, whose largest finite
    // value is 65504, stores 0x7C00, which has no value, and so this branch runs.
    if (!PatternValue(format, pattern)) {
        // Only an overflow stores an infinity from a number.
        a.Lines.push_back({u"Zadané číslo", analysis::TypedNumberText(*typed, separator), TLineRole::Typed});
        a.Lines.push_back({u"Přetečení", u"zadané číslo se zaokrouhlí za největší hodnotu formátu (" +
                                             analysis::ShortNumber(analysis::LargestFinite(format.Real), separator) +
                                             u"), a tak se uloží nekonečno"});
    }
    // Must come after the block above: for an infinity that block adds the line with this label,
    // and the rule then lands between the typed number and the overflow.
    InsertAfter(a.Lines, u"Zadané číslo", {u"Zaokrouhlení", RoundingRule(format)});
    return a;
}

// How the number's bits are made, as a pupil makes them by hand.
std::u16string Recipe(const TNumberFormat& format, std::uint64_t pattern, const mpz_class& value, bool negative) {
    const unsigned n = format.Bits;
    // ToUint64 takes no negative number, hence the absolute value. It still fits n bits at the
    // bottom of the two's complement range: -8 in 4 bits has the magnitude 1000.
    const std::uint64_t magnitude = ToUint64(abs(value));
    const std::u16string plain = Binary(magnitude, n);
    // The sign comes as a parameter because the value can't tell it for a negative zero, which is
    // plain 0 here.
    if (!negative) return u"číslo " + IntegerText(value) + u" dvojkově (" + analysis::Bits(n) + u") je " + plain;
    const std::u16string absolute = IntegerText(abs(value));
    switch (format.Whole) {
    case TWholeCode::TwosComplement:
        // The complement also sets the bits above the width and the mask cuts them off. For -5 in
        // 4 bits: 0101 is inverted to 1010, and adding 1 gives 1011, the pattern itself.
        return u"obrátíme všechny bity čísla " + absolute + u" (" + plain + u" na " +
               Binary(~magnitude & format.Mask(), n) + u") a přičteme 1, vyjde " + Binary(pattern, n);
    case TWholeCode::OnesComplement:
        // For -5 in 4 bits 0101 turns into 1010; for the negative zero 0000 turns into 1111.
        return u"obrátíme všechny bity čísla " + absolute + u", z " + plain + u" vyjde " + Binary(pattern, n);
    case TWholeCode::SignMagnitude:
        // The magnitude is at most 2^(n-1) - 1 in this code, so n - 1 digits hold it: -5 in 4 bits
        // is 1 | 101.
        return u"znaménkový bit 1 a za ním " + analysis::Bits(n - 1) + u" absolutní hodnoty " + absolute +
               u", tedy 1 | " + Binary(magnitude, n - 1);
    // Not reached from AnalyseWhole: an unsigned pattern has neither a negative value nor a
    // negative zero.
    case TWholeCode::Unsigned:
        break;
    }
    return plain;
}

std::u16string WholeRange(const TNumberFormat& format) {
    // The one's complement and sign-magnitude ranges are symmetric and lose one value to the
    // second zero: 4 bits give -7 to 7, with zeros 0000 and 1111 in the first code, 0000 and 1000
    // in the second.
    std::u16string range = IntegerText(WholeMinimum(format)) + u" až " + IntegerText(WholeMaximum(format));
    if (format.Whole == TWholeCode::OnesComplement)
        range += u"; nula má dva vzory bitů, " + Binary(0, format.Bits) + u" a " + Binary(format.Mask(), format.Bits) +
                 u" (záporná nula)";
    if (format.Whole == TWholeCode::SignMagnitude)
        range += u"; nula má dva vzory bitů, " + Binary(0, format.Bits) + u" a " +
                 Binary(std::uint64_t{1} << (format.Bits - 1), format.Bits) + u" (záporná nula)";
    return range;
}

// The same bits read in each of the four codes.
std::u16string OtherCodes(const TNumberFormat& format, std::uint64_t pattern) {
    std::u16string out;
    for (const TWholeCodeFacts& code : kWholeCodes) {
        // Only the code changes in the copy; the width stays, so the same bits get another
        // reading. The 4-bit pattern 1011 is 11 unsigned, -5 in two's complement, -4 in one's
        // complement and -3 in sign-magnitude.
        TNumberFormat other = format;
        other.Whole = code.Code;
        // The negative zero is tested first because PatternValue returns a plain 0 for it. The
        // result is dereferenced unchecked since PatternValue comes back empty only for floats,
        // and its denominator is 1, so the numerator is the whole value.
        out += (out.empty() ? u"" : u", ") + std::u16string(code.Name) + u" " +
               (IsNegativeZero(other, pattern) ? std::u16string(u"-0")
                                               : IntegerText(PatternValue(other, pattern)->get_num()));
    }
    return out;
}

void AddWholeNeighbour(TValueAnalysis& a, const TNumberFormat& format, const mpz_class& value, bool larger) {
    const std::u16string label =
        (larger ? u"Nejbližší větší hodnota formátu " : u"Nejbližší menší hodnota formátu ") + format.Name;
    // Whole values lie 1 apart, and GMP's integers can step past either end of a 64-bit range
    // without wrapping. The explicit mpz_class is needed because the sum and the difference are
    // different expression types, which the conditional can't join.
    const mpz_class next = larger ? mpz_class(value + 1) : mpz_class(value - 1);
    // At 7 in a 4-bit two's complement format the larger neighbour would be 8, above the maximum,
    // so the line says there is none.
    if (next < WholeMinimum(format) || next > WholeMaximum(format))
        a.Lines.push_back({label, larger ? u"žádná, větší hodnotu formát nemá" : u"žádná, menší hodnotu formát nemá"});
    else
        a.Lines.push_back({label, IntegerText(next)});
}

TValueAnalysis AnalyseWhole(const TNumberFormat& format, std::uint64_t pattern, std::optional<std::u16string_view> text,
                            char16_t separator) {
    TValueAnalysis a;
    const mpz_class value = PatternValue(format, pattern)->get_num();
    const bool negativeZero = IsNegativeZero(format, pattern);
    a.Lines.push_back({u"Formát", FormatLine(format)});
    a.Lines.push_back({u"Rozsah formátu", WholeRange(format)});
    a.Lines.push_back({u"Dvojkově (" + analysis::Bits(format.Bits) + u", od nejvyššího bitu)",
                       analysis::BinaryGroups(pattern, format.Bits) + u" = " + analysis::HexNumber(pattern)});
    if (format.Whole != TWholeCode::Unsigned)
        a.Lines.push_back({u"Znaménkový bit", std::u16string((pattern >> (format.Bits - 1)) & 1 ? u"1" : u"0") +
                                                  u", nejvyšší bit je znaménkový (1 = záporné číslo)"});
    // A negative zero has the sign 0, so it has to be added to the test, otherwise the recipe
    // would show the bits of plain zero.
    a.Lines.push_back({u"Zápis", Recipe(format, pattern, value, sgn(value) < 0 || negativeZero)});
    // The sign of a negative zero is lost in the value, so the text is chosen from the pattern.
    // This field keeps the bare "-0"; the line below adds the explanation.
    a.StoredValue = negativeZero ? u"-0" : IntegerText(value);
    a.Lines.push_back({u"Uložená hodnota", negativeZero ? u"-0 (záporná nula)" : a.StoredValue, TLineRole::Stored});
    if (const auto typed = text ? analysis::ReadTypedDecimal(*text, separator) : std::nullopt) {
        a.Lines.push_back({u"Zadané číslo", analysis::TypedNumberText(*typed, separator), TLineRole::Typed});
        // The error is stored minus typed, both exact rationals, so no rounding of its own gets
        // into the difference.
        analysis::AddErrorLines(a.Lines, mpq_class(value) - typed->Value(), separator);
        a.Exact = mpq_class(value) == typed->Value();
    }
    a.Lines.push_back({u"Tytéž bity v ostatních kódech", OtherCodes(format, pattern)});
    AddWholeNeighbour(a, format, value, false);
    AddWholeNeighbour(a, format, value, true);
    return a;
}

// "; horní 3 bity bajtu formát nepoužívá (jsou 0)"
std::u16string UnusedBits(unsigned count) {
    if (count == 0) return {};
    if (count == 1) return u"; nejvyšší bit bajtu formát nepoužívá (je 0)";
    // One bit is handled above, so the empty singular form is not used. Two to four bits take the
    // second form, five and more the third.
    return u"; " + std::u16string(analysis::CountedNoun(count, u"", u"horní", u"horních")) + u" " +
           analysis::Bits(count) + u" bajtu formát nepoužívá (jsou 0)";
}

}  // namespace

std::u16string FormatLine(const TNumberFormat& format) {
    return format.Name + u" (" + analysis::Bytes(format.Size()) + u", " + analysis::Bits(format.Bits) + u"), " +
           FormatDescription(format);
}

TValueAnalysis AnalyseFormat(const TNumberFormat& format, std::uint64_t pattern,
                             std::optional<std::u16string_view> text, char16_t separator) {
    return format.IsFloat ? AnalyseFloat(format, pattern, text, separator)
                          : AnalyseWhole(format, pattern, text, separator);
}

std::vector<std::u16string> FormatByteFields(const TNumberFormat& format) {
    // A whole number is described as a single field from bit 0 to its top bit, so both kinds of
    // format go through the same FieldsInByte.
    const std::vector<TLayoutField> fields = format.IsFloat
                                                 ? RealLayoutFields(format.Real)
                                                 : std::vector<TLayoutField>{{u"číslo", u"čísla", 0, format.Bits - 1}};
    std::vector<std::u16string> out;
    for (std::uint32_t i = 0; i < format.Size(); ++i) {
        std::u16string text = FieldsInByte(fields, i);
        const bool top = i + 1 == format.Size();
        // Byte 0 is the lowest because PatternBytes writes little-endian. A single byte is both
        // ends at once and gets neither note.
        if (!format.IsFloat && format.Size() > 1 && i == 0) text += u" (nejnižší bajt)";
        if (!format.IsFloat && format.Size() > 1 && top) text += u" (nejvyšší bajt)";
        // The unused bits are the top ones of the last byte: 13 bits in 2 bytes leave 16 - 13 = 3.
        if (top) text += UnusedBits(8 * format.Size() - format.Bits);
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace bajty::formats
