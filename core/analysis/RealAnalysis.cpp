// Binary real layouts: the fields of the stored bytes, the exact value they hold, its error
// against the typed decimal text and its neighbours in the layout.
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"

namespace bajty::analysis {
namespace {

// Digits kept in the table of all types; longer values are rounded there.
constexpr std::size_t kTableDigits = 70;

// Splits the fraction the way IsQuietNaN and NaNPayload do: its top bit chooses between quiet and
// signalling, and the bits below it are the payload. A Single fraction with only its top and
// bottom bits set is thus a quiet NaN with payload 1. RealClassName calls this for class NaN
// alone; a pseudo-NaN has a wording of its own.
std::u16string NaNName(const TRealFormat& layout, const TRealFields& f) {
    return std::u16string(IsQuietNaN(layout, f) ? u"tichý NaN (quiet NaN)" : u"signalizační NaN (signalling NaN)") +
           u", obsah (payload) " + HexNumber(NaNPayload(layout, f));
}

// Words the sign bit according to the class DecodeReal found, because the same bit means a
// negative zero, a negative number or nothing at all. Real48 is recognised by the address of its
// layout object, here and in the rest of the file, so a copy of kReal48 would be treated as an
// ordinary layout.
std::u16string SignText(const TRealFormat& layout, const TRealFields& f) {
    const std::u16string bit = f.Negative ? u"1" : u"0";
    switch (f.Class) {
    case TRealClass::Zero:
        // Real48 has one zero; its sign bit says nothing then.
        if (&layout == &kReal48) return bit + u" (Real48 má jen jednu nulu, znaménkový bit u ní nemá význam)";
        return bit + (f.Negative ? u" (záporná nula)" : u" (kladná nula)");
    case TRealClass::Infinity:
        return bit + (f.Negative ? u" (záporné nekonečno)" : u" (kladné nekonečno)");
    case TRealClass::NaN:
    case TRealClass::PseudoNaN:
        return bit + u" (u NaN nemá znaménko význam)";
    case TRealClass::PseudoInfinity:
        return bit + (f.Negative ? u" (záporné pseudonekonečno)" : u" (kladné pseudonekonečno)");
    // Normal, denormal, pseudo-denormal and unnormal values come here, the classes in which the
    // sign belongs to a finite number.
    default:
        return bit + (f.Negative ? u" (záporné číslo)" : u" (kladné číslo)");
    }
}

// Shows how the stored exponent becomes the real one. For 0,1 as a Single the stored 123
// (01111011) less the bias 127 gives -4. Zeros, denormals and the all-ones exponent are explained
// separately, since plain subtraction does not describe them.
std::u16string ExponentText(const TRealFormat& layout, const TRealFields& f) {
    const std::u16string stored =
        u"uložený " + DecimalUnsigned(f.StoredExponent) + u" (" + Binary(f.StoredExponent, layout.Exponent.Bits) + u")";
    const std::u16string bias = Decimal(layout.Bias);
    // Subtracted, a negative bias is bracketed, as on paper: 4 - (-2), not 4 - -2.
    const std::u16string subtrahend = layout.Bias < 0 ? u"(" + bias + u")" : bias;
    switch (f.Class) {
    case TRealClass::Zero:
        // Asked before HasDenormals, so that Real48 gets its own sentence about the other bytes
        // being ignored and not the general one about the mantissa.
        if (&layout == &kReal48) return stored + u" znamená nulu, ostatní bajty se nečtou";
        if (!layout.HasDenormals)
            return stored + u" znamená nulu (denormalizovaná čísla formát nemá), mantisa se nečte";
        return stored + u" a mantisa ze samých nul znamenají nulu";
    case TRealClass::Denormal:
    // The 1 stands in for the stored 0, just as in DecodeReal, so the printed subtraction agrees
    // with UnbiasedExponent: for Single 1 - 127 = -126, not -127.
    case TRealClass::PseudoDenormal:
        return stored + u" znamená denormalizované číslo; skutečný exponent je pak 1 - posun = 1 - " + subtrahend +
               u" = " + Decimal(f.UnbiasedExponent);
    case TRealClass::Infinity:
    case TRealClass::NaN:
    case TRealClass::PseudoInfinity:
    case TRealClass::PseudoNaN:
        return stored + u"; exponent ze samých jedniček znamená nekonečno nebo NaN";
    default:
        return stored + u", posun (bias) " + bias + u", skutečný exponent " + DecimalUnsigned(f.StoredExponent) +
               u" - " + subtrahend + u" = " + Decimal(f.UnbiasedExponent);
    }
}

// The hidden bit of Single, Double and Real48, or Extended's explicit one. A value of 0 is named
// as the bit it is, not as a "one" that is zero.
TAnalysisLine IntegerBitLine(const TRealFormat& layout, const TRealFields& f) {
    if (layout.ExplicitIntegerBit()) {
        // Picks the reason to go with the bit's value. Where the bit contradicts the exponent
        // (pseudo-denormal, unnormal, pseudo-infinity and pseudo-NaN) the wording is conditional
        // and says what the regular encoding would hold; elsewhere it confirms the bit. The last
        // text is left for normal values.
        const std::u16string_view why = f.Class == TRealClass::Zero             ? u"nula ho má 0"
                                        : f.Class == TRealClass::Denormal       ? u"denormalizované číslo ho má 0"
                                        : f.Class == TRealClass::PseudoDenormal ? u"u denormalizovaného čísla by byl 0"
                                        : f.Class == TRealClass::Unnormal       ? u"u normalizovaného čísla by byl 1"
                                        : f.Class == TRealClass::Infinity || f.Class == TRealClass::NaN
                                            ? u"nekonečno a NaN ho mají 1"
                                        : f.Class == TRealClass::PseudoInfinity || f.Class == TRealClass::PseudoNaN
                                            ? u"u nekonečna a NaN by byl 1"
                                            : u"normalizované číslo ho má vždy 1";
        // The position in the layout is turned into a byte and a bit in it, both counted from 0 at
        // the low end: bit 63 is bit 7 of byte 7.
        return {u"Bit celé části (explicitní jednička)",
                std::u16string(f.IntegerBit ? u"1" : u"0") + u", uložený jako bit " +
                    DecimalUnsigned(layout.IntegerBit.Low % 8) + u" bajtu " +
                    DecimalUnsigned(layout.IntegerBit.Low / 8) + u" (" + std::u16string(why) + u")"};
    }
    // Must come before the test of IntegerBit. Without a stored bit, DecodeReal sets IntegerBit
    // for every nonzero exponent, the all-ones one included, so an infinity would otherwise be
    // described as having a hidden one.
    if (f.Class == TRealClass::Infinity || f.Class == TRealClass::NaN)
        return {u"Skrytá jednička", u"u nekonečna a NaN nemá význam (exponent ze samých jedniček)"};
    if (f.IntegerBit) return {u"Skrytá jednička", u"1 (neukládá se; normalizované číslo ji má vždy)"};
    return {u"Skrytá jednička", f.Class == TRealClass::Zero
                                    ? u"není (neukládá se a nula ji nemá)"
                                    : u"není (neukládá se; denormalizované číslo ji nemá a jeho rozpis začíná nulou)"};
}

// Fraction never includes the integer bit, whether hidden or stored. The label says so only where
// the bit is hidden; a stored one is reported by IntegerBitLine and stands apart in FieldsLine.
TAnalysisLine FractionLine(const TRealFormat& layout, const TRealFields& f) {
    const std::u16string label = layout.ExplicitIntegerBit() ? u"Mantisa" : u"Mantisa bez skryté jedničky";
    return {label + u" (" + Bits(layout.Fraction.Bits) + u")", Binary(f.Fraction, layout.Fraction.Bits)};
}

// "0 | 01111011 | 10011001100110011001101 = $3DCCCCCD", the fields from the top bit down as
// the help text writes them, then the whole layout as one number.
TAnalysisLine FieldsLine(const TRealFormat& layout, const TRealFields& f, const std::uint8_t* stored) {
    const std::u16string sign = f.Negative ? u"1" : u"0";
    const std::u16string exponent = Binary(f.StoredExponent, layout.Exponent.Bits);
    const std::u16string fraction = Binary(f.Fraction, layout.Fraction.Bits);
    std::u16string label;
    std::u16string fields;
    // Real48 keeps its exponent below the mantissa, so the fields swap places to stay in order
    // from the top bit down.
    if (&layout == &kReal48) {
        label = u"Pole (znaménko | mantisa | exponent)";
        fields = sign + u" | " + fraction + u" | " + exponent;
    } else if (layout.ExplicitIntegerBit()) {
        label = u"Pole (znaménko | exponent | jednička | mantisa)";
        fields = sign + u" | " + exponent + u" | " + (f.IntegerBit ? u"1" : u"0") + u" | " + fraction;
    } else {
        label = u"Pole (znaménko | exponent | mantisa)";
        fields = sign + u" | " + exponent + u" | " + fraction;
    }
    std::u16string number;
    // The bytes are stored lowest first, so they are written from the last to the first: CD CC CC
    // 3D becomes 3DCCCCCD. The test comes before the decrement, which lets the unsigned index
    // reach 0 and stop there.
    for (unsigned i = layout.Size; i-- > 0;) number += HexDigits(stored[i], 2);
    // Leading zeros are dropped but one digit is kept. For all-zero bytes find_first_not_of
    // returns npos, the largest size_t, and the minimum then points at the last digit, giving $0.
    const std::size_t first = std::min(number.find_first_not_of(u'0'), number.size() - 1);
    return {label, fields + u" = $" + number.substr(first)};
}

// 1,10011001100110011001101 (dvojkově) × 2^-4
std::u16string BinaryForm(const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    // Trailing zeros are cut down to a single digit, so there is always something after the
    // separator: the value 1 reads 1,0 × 2^0. A denormal has IntegerBit 0 and therefore starts
    // with 0 before the separator.
    std::u16string fraction = Binary(f.Fraction, layout.Fraction.Bits);
    while (fraction.size() > 1 && fraction.back() == u'0') fraction.pop_back();
    return std::u16string(f.Negative ? u"-" : u"") + (f.IntegerBit ? u"1" : u"0") + separator + fraction +
           u" (dvojkově) × 2^" + Decimal(f.UnbiasedExponent);
}

std::u16string ValueText(const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    // The rational f.Value has no signed zero, so the minus of -0 has to come from the sign bit.
    if (f.Class == TRealClass::Zero) return f.Negative ? u"-0" : u"0";
    // A value of up to 70 significant digits is given exactly. A longer one is shortened to the
    // digits that tell the layout's values apart, which keeps the table narrow; the full detail
    // goes to the lines AddStoredValue adds.
    if (SignificantDigits(f.Value) <= kTableDigits) return ExactDecimalText(f.Value, separator);
    return ShortNumber(f.Value, separator, false, DistinguishingDigits(layout));
}

TNumberStyle ValueStyle(const TRealFormat& layout) { return {false, {}, DistinguishingDigits(layout)}; }

void AddStoredValue(TValueAnalysis& a, const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    // Zero bypasses AddNumberLines because f.Value holds a plain 0 and the sign would be lost.
    if (f.Class == TRealClass::Zero) {
        a.Lines.push_back({u"Uložená hodnota", f.Negative ? u"-0 (záporná nula)" : u"0", TLineRole::Stored});
        return;
    }
    AddNumberLines(a.Lines, u"Uložená hodnota", f.Value, separator, ValueStyle(layout), {}, TLineRole::Stored);
}

// Adds one line for a neighbour computed by NextLarger or NextSmaller. An empty value means that
// the stored number is already the largest finite one, or the most negative one when the smaller
// neighbour is wanted; this is then stated in words, since there is no number to print.
void AddNeighbour(TValueAnalysis& a, const TRealSubject& subject, const TRealFormat& layout,
                  const std::optional<mpq_class>& value, char16_t separator, bool larger) {
    const std::u16string label =
        (larger ? u"Nejbližší větší hodnota " : u"Nejbližší menší hodnota ") + subject.OfName();
    if (!value) {
        a.Lines.push_back({label, (larger ? u"žádná, větší konečnou hodnotu " : u"žádná, menší konečnou hodnotu ") +
                                      subject.Noun + u" nemá"});
        return;
    }
    AddNumberLines(a.Lines, label, *value, separator, ValueStyle(layout));
}

// The largest value and the smallest positive ones, rounded.
std::u16string RangeText(const TRealSubject& subject, const TRealFormat& layout, char16_t separator) {
    // Only positive limits are printed, because the sign is a separate bit and each magnitude
    // exists with both signs.
    const std::u16string negative = u"; záporné hodnoty jsou tytéž se znaménkem minus";
    const std::u16string largest = u"největší hodnota " + ShortNumber(LargestFinite(layout), separator);
    if (!layout.HasDenormals)
        return largest + u", nejmenší kladná " + ShortNumber(SmallestPositive(layout), separator) +
               u" (denormalizovaná čísla " + subject.Name + u" nemá)" + negative;
    // The smallest normalized value has stored exponent 1 and an empty fraction, hence 2^(1 -
    // bias), for Single 2^-126. Denormals go on below it by as many powers of two as the fraction
    // has bits, down to 2^-149.
    return largest + u", nejmenší kladná normalizovaná " + ShortNumber(PowerOfTwo(1 - layout.Bias), separator) +
           u", nejmenší kladná denormalizovaná " + ShortNumber(SmallestPositive(layout), separator) + negative;
}

// Whether a number lies exactly halfway between the stored value and its neighbour on that side.
bool IsHalfway(const TRealFormat& layout, const TRealFields& f, const mpq_class& value) {
    // An exactly stored number is not a half, and it has no side on which to look for a neighbour.
    if (value == f.Value) return false;
    const auto neighbour = value > f.Value ? NextLarger(layout, f) : NextSmaller(layout, f);
    // Doubling the number avoids a division, and the rational comparison is exact. For 16777217
    // stored in a Single as 16777216 the neighbour is 16777218, and 33554434 equals their sum.
    // Beyond the largest finite value there is no neighbour, so the answer is false.
    return neighbour && value * 2 == f.Value + *neighbour;
}

// The stored value's neighbour on the side of value; value lies halfway to it.
mpq_class NeighbourToward(const TRealFormat& layout, const TRealFields& f, const mpq_class& value) {
    // Dereferences without a test, so it may be called only after IsHalfway has returned true for
    // the same arguments, which proves that the neighbour exists. BetweenText has the same
    // precondition through this call.
    return *(value > f.Value ? NextLarger(layout, f) : NextSmaller(layout, f));
}

// Gives Real48's choice for a half between two adjacent values. It compares magnitudes, so it
// works for both signs: of -2 and -3 it takes -3.
mpq_class AwayFromZero(const mpq_class& a, const mpq_class& b) { return abs(a) > abs(b) ? a : b; }

// "leží přesně uprostřed mezi 16777216 a 16777218": the stored value and its neighbour toward value.
std::u16string BetweenText(const TRealFormat& layout, const TRealFields& f, const mpq_class& value,
                           char16_t separator) {
    const mpq_class neighbour = NeighbourToward(layout, f, value);
    const unsigned digits = DistinguishingDigits(layout);
    // The neighbour can lie on either side of the stored value, so the pair is sorted to read from
    // the lower to the higher. The references bind to neighbour and f.Value without a copy and are
    // used only while both live.
    const mpq_class& low = neighbour < f.Value ? neighbour : f.Value;
    const mpq_class& high = neighbour < f.Value ? f.Value : neighbour;
    return u"leží přesně uprostřed mezi " + ShortNumber(low, separator, false, digits) + u" a " +
           ShortNumber(high, separator, false, digits);
}

std::u16string HalfRuleText(const TRealFormat& layout, const std::u16string& name) {
    if (&layout == &kReal48) return u"Real48 zaokrouhluje polovinu od nuly (Single, Double a Extended k sudé mantise)";
    return name + u" zaokrouhluje polovinu k sudé mantise";
}

// Where the stored value is not the layout's value nearest to the typed number, says why: the
// reading rounds after every digit and power of ten, and the narrower layouts round that 80-bit
// value once more. A typed number exactly halfway between two values of the layout, read exactly,
// is decided by the layout's rule for halves.
void AddNearestLine(TValueAnalysis& a, const TRealSubject& subject, const TRealFormat& layout, const TRealFields& f,
                    const TTypedDecimal& typedDecimal, const std::optional<mpq_class>& read, char16_t separator) {
    const mpq_class typed = typedDecimal.Value();
    // Empty when the typed number rounds past the largest finite value; there is then no nearest
    // value to compare with, and the function ends below without a line.
    const auto nearest = NearestInLayout(layout, typed);
    const std::u16string& name = subject.Name;
    const unsigned digits = DistinguishingDigits(layout);
    const std::u16string storedText = ShortNumber(f.Value, separator, false, digits);
    const bool flushed = &layout == &kReal48 && f.Class == TRealClass::Zero;  // an underflow, which AddSmallLine tells
    // With an 80-bit value at hand, exact reading is checked directly. Without one it can only be
    // inferred: if the stored value is the nearest one, the reading did no visible harm.
    const bool readExactly = read ? *read == typed : nearest && *nearest == f.Value;
    // The plain half is settled first, because here the rule for halves explains the result and no
    // earlier rounding took part. Typing 16777217 for a Single ends here: the 80 bits hold it
    // exactly, and the even mantissa wins, 16777216.
    if (!flushed && readExactly && IsHalfway(layout, f, typed)) {
        a.Lines.push_back({u"Zaokrouhlení poloviny", TypedNumberText(typedDecimal, separator) + u" " +
                                                         BetweenText(layout, f, typed, separator) + u"; " +
                                                         HalfRuleText(layout, name) + u", proto uloží " + storedText});
        return;
    }
    const std::u16string readingRounds =
        u"už čtení textu zaokrouhluje po každé číslici a po každém násobení či dělení mocninou deseti";
    if (!nearest || flushed) return;
    // A typed number halfway between the stored value and its neighbour has no nearer value: the
    // rule for halves decides, and Real48's rule is not the one of NearestInLayout.
    const bool halfway = IsHalfway(layout, f, typed);
    // The value that a single rounding of the typed number would store. For Real48 with its 40
    // significant bits, 2^40 + 1 lies halfway between 2^40 and 2^40 + 2; rounding to even would
    // give 2^40, away from zero gives 2^40 + 2.
    const mpq_class expected =
        halfway && &layout == &kReal48 ? AwayFromZero(f.Value, NeighbourToward(layout, f, typed)) : *nearest;
    const std::u16string rightValue =
        halfway ? u"hodnotu, kterou dává pravidlo pro polovinu" : u"hodnotu nejbližší zadanému číslu";
    // The 80-bit value a single exact rounding would have read. Comparing it with the value really
    // read separates an error of the reading from an error of the later narrowing.
    const auto nearestRead = NearestInLayout(kExtended80, typed);
    // The right value was stored. A line is still added if the reading missed its own nearest
    // 80-bit value, because the intermediate value shown above it would otherwise look
    // unexplained. Both optionals must be filled here, as nearestRead is dereferenced.
    if (expected == f.Value) {
        if (read && nearestRead && nearestRead != read)
            a.Lines.push_back({u"Vícenásobné zaokrouhlení",
                               u"hodnota po přečtení (80 bitů) není 80bitová hodnota nejbližší zadanému číslu (ta je " +
                                   ShortNumber(*nearestRead, separator, false, DistinguishingDigits(kExtended80)) +
                                   u"), protože " + readingRounds + u"; zaokrouhlení na " + name + u" přesto dalo " +
                                   rightValue});
        return;
    }
    // From here on the stored value differs from the expected one, and the branches below look for
    // the step that caused it.
    const std::u16string expectedText = ShortNumber(expected, separator, false, digits);
    const std::u16string differs =
        halfway ? u"uloženo je " + storedText + u", ačkoli zadané číslo " + BetweenText(layout, f, typed, separator) +
                      u" a " + HalfRuleText(layout, name) + u", podle čehož by se uložilo " + expectedText
                : u"uloženo je " + storedText + u", ačkoli zadanému číslu je nejblíž " + expectedText;
    // No separate 80-bit value was passed, as for vkFloat80, so there is no narrowing to blame and
    // the roundings during reading remain the explanation.
    if (!read) {
        a.Lines.push_back({u"Vícenásobné zaokrouhlení", differs + u"; " + readingRounds});
        return;
    }
    // The reading had already missed, so the narrowing started from a wrong value. An empty
    // nearestRead also counts as different from a filled read.
    if (nearestRead != read) {
        a.Lines.push_back({u"Vícenásobné zaokrouhlení", differs + u"; " + readingRounds +
                                                            u", takže hodnota po přečtení není 80bitová hodnota "
                                                            u"nejbližší zadanému číslu, a její zaokrouhlení na " +
                                                            name + u" pak nedalo " + rightValue});
        return;
    }
    // The reading was as good as 80 bits allow, so the second rounding is the cause. Typing 1 +
    // 2^-24 + 2^-70 for a Single shows it: 80 bits keep 1 + 2^-24, which is exactly halfway, and
    // the even rule gives 1, although 1 + 2^-23 is nearer to the typed number.
    const std::u16string why = IsHalfway(layout, f, *read)
                                   ? u"hodnota po přečtení (80 bitů) " + BetweenText(layout, f, *read, separator) +
                                         u" a " + HalfRuleText(layout, name)
                                   : std::u16string(u"zaokrouhlovala se už zaokrouhlená hodnota po přečtení (80 bitů)");
    a.Lines.push_back({u"Dvojí zaokrouhlení", differs + u"; " + why});
}

// What became of a number too small for the layout's normal values; nothing where the typed
// number was not simply nearer zero (a half, which AddNearestLine tells, or a double rounding).
void AddSmallLine(TValueAnalysis& a, const TRealSubject& subject, const TRealFormat& layout, const TRealFields& f,
                  const mpq_class& typed, char16_t separator) {
    // A typed zero is stored as zero by right and is no underflow.
    if (sgn(typed) == 0) return;
    const std::u16string& name = subject.Name;
    const bool negative = sgn(typed) < 0;
    if (f.Class == TRealClass::Zero && !layout.HasDenormals && !subject.ReadThrough80) {
        // A described format rounds the exact number once among all its values, the zero too: it
        // stores zero where the zero is nearer than the smallest value (a half AddNearestLine tells).
        if (IsHalfway(layout, f, typed)) return;
        const mpq_class smallest = SmallestPositive(layout);
        const std::u16string value = ShortNumber(negative ? mpq_class(-smallest) : smallest, separator);
        a.Lines.push_back(
            {u"Podtečení",
             name + u" nemá denormalizovaná čísla; " +
                 (negative ? u"zadané číslo je blíž nule než záporné hodnotě " + subject.OfName() +
                                 u" nejbližší nule (" + value + u"), a tak se uloží záporná nula (bez hlášení)"
                           : u"zadané číslo je blíž nule než nejmenší kladné hodnotě " + subject.OfName() + u" (" +
                                 value + u"), a tak se uloží nula (bez hlášení)")});
    } else if (f.Class == TRealClass::Zero && !layout.HasDenormals) {
        // The value read is rounded to the layout's bits first, in its own binary order of magnitude,
        // and only then compared with the smallest value: above half the smallest value, the
        // smallest one is nearer than the zero stored.
        const mpq_class smallest = SmallestPositive(layout);
        // With S as the smallest value, a typed 0,75 S doubled is 1,5 S and so exceeds S: S is
        // nearer than the stored zero, and the line says so. At exactly half neither is nearer and
        // nothing is added.
        const std::u16string nearer = abs(typed) * 2 > smallest
                                          ? u", ačkoli zadanému číslu je nejblíž " +
                                                ShortNumber(negative ? mpq_class(-smallest) : smallest, separator)
                                          : u"";
        a.Lines.push_back(
            {u"Podtečení", name + u" nemá denormalizovaná čísla; " +
                               (subject.ReadThrough80 ? u"hodnota po přečtení (80 bitů) zaokrouhlená"
                                                      : u"zadané číslo zaokrouhlené") +
                               u" na " + Counted(layout.Precision(), u"platný bit", u"platné bity", u"platných bitů") +
                               u" je v absolutní hodnotě menší než nejmenší kladná hodnota " + subject.OfName() +
                               u" (" + ShortNumber(smallest, separator) + u"), a tak se uloží nula (bez hlášení)" +
                               nearer});
    } else if (f.Class == TRealClass::Zero) {
        // With denormals, zero is reported as an underflow only when it really is the nearest
        // value: 1E-46 in a Single lies well below half of the smallest 2^-149. Halves, and zeros
        // produced by an earlier rounding, are left to AddNearestLine.
        if (IsHalfway(layout, f, typed) || NearestInLayout(layout, typed) != f.Value) return;
        const mpq_class smallest = SmallestPositive(layout);
        const std::u16string value = ShortNumber(negative ? mpq_class(-smallest) : smallest, separator);
        a.Lines.push_back(
            {u"Podtečení", negative ? u"zadané číslo je blíž nule než záporné hodnotě " + subject.OfName() +
                                          u" nejbližší nule (" + value + u"), a tak se uloží záporná nula (bez hlášení)"
                                    : u"zadané číslo je blíž nule než nejmenší kladné hodnotě " + subject.OfName() +
                                          u" (" + value + u"), a tak se uloží nula (bez hlášení)"});
    } else if (f.Class == TRealClass::Denormal) {
        // Precision shrinks here with the magnitude, because the leading zeros of the fraction
        // take up its places: a Single holds 2^-127 with 23 significant bits and 2^-149 with just
        // one.
        a.Lines.push_back({u"Denormalizované číslo",
                           u"zadané číslo je v absolutní hodnotě menší než nejmenší normalizované číslo " +
                               subject.OfName() + u" (" + ShortNumber(PowerOfTwo(1 - layout.Bias), separator) +
                               u"), uloží se s menším počtem platných bitů"});
    }
}

// Decodes the bytes of the intermediate Extended value and shows it before AddNearestLine refers
// to it. Zero is again written by hand to keep its sign.
void AddIntermediateLines(TValueAnalysis& a, const TRealSubject& subject, const std::uint8_t* extended,
                          char16_t separator) {
    const TRealFields read = DecodeReal(kExtended80, extended);
    a.Lines.push_back({u"Postup",
                       u"text se nejdřív přečte do 80 bitů (formát Extended) a teprve tato hodnota se "
                       u"zaokrouhlí na " +
                           subject.Name});
    if (read.Class == TRealClass::Zero)
        a.Lines.push_back({u"Hodnota po přečtení (80 bitů)", read.Negative ? u"-0 (záporná nula)" : u"0"});
    else
        AddNumberLines(a.Lines, u"Hodnota po přečtení (80 bitů)", read.Value, separator, ValueStyle(kExtended80),
                       u"Hodnota po přečtení přesně");
}

}  // namespace

// Names the class for its own line; AnalyseRealLayout also uses the name as the stored value when
// there is no number to show. The negative zero is not named for Real48, which has a single zero.
std::u16string RealClassName(const TRealFormat& layout, const TRealFields& f) {
    switch (f.Class) {
    case TRealClass::Zero:
        return f.Negative && &layout != &kReal48 ? u"záporná nula" : u"nula";
    case TRealClass::Denormal:
        return u"denormalizované číslo";
    case TRealClass::Normal:
        return u"normalizované číslo";
    case TRealClass::Unnormal:
        return u"nenormalizované číslo, jednotka x87 ho jako operand odmítne";
    case TRealClass::Infinity:
        return f.Negative ? u"záporné nekonečno" : u"kladné nekonečno";
    case TRealClass::NaN:
        return NaNName(layout, f);
    case TRealClass::PseudoDenormal:
        return u"pseudodenormalizované číslo, exponent 0 a přece explicitní jednička 1";
    case TRealClass::PseudoInfinity:
        return u"pseudonekonečno, exponent ze samých jedniček bez explicitní jedničky; jednotka x87 ho jako operand "
               u"odmítne";
    case TRealClass::PseudoNaN:
        return u"pseudo-NaN, exponent ze samých jedniček bez explicitní jedničky; jednotka x87 ho jako operand "
               u"odmítne";
    }
    // The switch has no default, so a class without a case of its own would end here with an empty
    // name.
    return u"";
}

// Adapts a built-in real type to AnalyseRealLayout, which knows nothing of kinds, and fills in
// Type and Kind afterwards. For vkFloat80 the 80-bit value is the stored form itself, so no
// intermediate value is passed on and the lines about a second rounding do not appear.
TValueAnalysis AnalyseBinaryReal(const TTypeFacts& type, TTypedText text, const std::uint8_t* stored,
                                 char16_t separator, const std::uint8_t* extended) {
    const TRealSubject subject{std::u16string(type.Name), u"typ", u"typu", TypeLine(type)};
    TValueAnalysis a = AnalyseRealLayout(RealLayoutOf(type.Kind), subject, text, stored, separator,
                                         type.Kind != vkFloat80 ? extended : nullptr);
    a.Type = type;
    a.Kind = type.Kind;
    return a;
}

// Builds the lines for any layout: first the fields as stored, then the value, then the comparison
// with the typed text, and last the neighbours. stored must hold layout.Size bytes. extended, when
// not null, holds the value as read to 80 bits and switches on the lines about that step.
TValueAnalysis AnalyseRealLayout(const TRealFormat& layout, const TRealSubject& subject, TTypedText text,
                                 const std::uint8_t* stored, char16_t separator, const std::uint8_t* extended) {
    const TRealFields f = DecodeReal(layout, stored);
    TValueAnalysis a;
    a.Lines.push_back({Capitalized(subject.Noun), subject.Line});
    a.Lines.push_back({u"Rozsah " + subject.OfNoun, RangeText(subject, layout, separator)});
    a.Lines.push_back(FieldsLine(layout, f, stored));
    a.Lines.push_back({u"Znaménkový bit", SignText(layout, f)});
    a.Lines.push_back({u"Exponent", ExponentText(layout, f)});
    a.Lines.push_back(IntegerBitLine(layout, f));
    a.Lines.push_back(FractionLine(layout, f));
    a.Lines.push_back({u"Druh čísla", RealClassName(layout, f)});
    // Infinities and NaNs stop here. DecodeReal leaves Value at 0 for them, so going on would
    // print a false zero and measure an error against it.
    if (!HasNumericValue(f.Class)) {
        a.StoredValue = RealClassName(layout, f);
        a.Exact = false;
        return a;
    }
    // A zero has no leading one and no exponent of its own to write out.
    if (f.Class != TRealClass::Zero) a.Lines.push_back({u"Rozpis hodnoty", BinaryForm(layout, f, separator)});
    AddStoredValue(a, layout, f, separator);
    a.StoredValue = ValueText(layout, f, separator);
    // Without a text, or with one that does not read as a decimal number, the comparison is
    // skipped; the neighbours below are still listed.
    if (const auto typed = text ? ReadTypedDecimal(*text, separator) : std::nullopt) {
        a.Lines.push_back({u"Zadané číslo", TypedNumberText(*typed, separator), TLineRole::Typed});
        // The error is stored minus typed, so it is positive when the stored value is too large,
        // as for 0,1 in a Single. Both are rationals, which makes the error and the test for Exact
        // free of rounding.
        AddErrorLines(a.Lines, f.Value - typed->Value(), separator);
        a.Exact = f.Value == typed->Value();
        if (extended != nullptr) AddIntermediateLines(a, subject, extended, separator);
        // Stays empty when there was no 80-bit step; AddNearestLine chooses its explanation by
        // that.
        std::optional<mpq_class> read;
        if (extended != nullptr) read = DecodeReal(kExtended80, extended).Value;
        AddNearestLine(a, subject, layout, f, *typed, read, separator);
        AddSmallLine(a, subject, layout, f, typed->Value(), separator);
        // The sign is taken from the typed text, as the rational value of -0 has none.
        // AddSmallLine is silent for a typed zero, so for -0 this note tells where the minus went.
        if (&layout == &kReal48 && typed->Negative && f.Class == TRealClass::Zero)
            a.Lines.push_back({u"Poznámka", u"Real48 nemá zápornou nulu, uloží se šest bajtů $0"});
    }
    // The unit's own encodings have neighbours; the pseudo forms and unnormals stand outside them.
    if (f.Class != TRealClass::Zero && f.Class != TRealClass::Normal && f.Class != TRealClass::Denormal) return a;
    AddNeighbour(a, subject, layout, NextSmaller(layout, f), separator, false);
    AddNeighbour(a, subject, layout, NextLarger(layout, f), separator, true);
    return a;
}

}  // namespace bajty::analysis
