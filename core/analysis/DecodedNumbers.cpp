// Decoding the numeric kinds: the binary real layouts with every class of their encodings, the
// rounded and scaled 64-bit integers, and the whole numbers in their signed and unsigned reading.
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/DecodingFamilies.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/ReadBack.h"
#include "core/whole/WholeEncoders.h"
#include "core/whole/WholeNumber.h"

namespace bajty::analysis {
namespace {

// Gives the common start of two explanations, with no capital and no full stop, because
// UnreachableReal and DecodeRoundedInteger each append their own clause after it.
std::u16string NoTextOfUpToTheDigits() {
    return u"žádný text do " + DecimalUnsigned(kReadBackMaxDigits) +
           u" platných číslic se nepřečte přesně na tuto hodnotu";
}

// Zero, Denormal and Normal have no case of their own and fall to the default as Value, so a
// caller that needs to tell them apart must look at the fields. One layout class, NaN, splits into
// two decoded ones by its quiet bit.
TDecodedClass ClassOf(const TRealFormat& layout, const TRealFields& f) {
    switch (f.Class) {
    case TRealClass::Infinity:
        return TDecodedClass::Infinity;
    case TRealClass::NaN:
        return IsQuietNaN(layout, f) ? TDecodedClass::QuietNaN : TDecodedClass::SignallingNaN;
    case TRealClass::PseudoDenormal:
        return TDecodedClass::PseudoDenormal;
    case TRealClass::Unnormal:
        return TDecodedClass::Unnormal;
    case TRealClass::PseudoInfinity:
        return TDecodedClass::PseudoInfinity;
    case TRealClass::PseudoNaN:
        return TDecodedClass::PseudoNaN;
    default:
        return TDecodedClass::Value;
    }
}

// The value the x87 unit gives for an invalid operation while the exception is masked.
bool IsIndefinite(const TRealFormat& layout, const TRealFields& f) {
    // All four conditions matter: the same NaN with a positive sign, or with a payload other than
    // 0, is an ordinary quiet NaN. In the 80-bit layout the match is sign 1, an exponent of all
    // ones and the mantissa $C000000000000000, the bytes that UnitText spells out from the lowest.
    return f.Class == TRealClass::NaN && f.Negative && IsQuietNaN(layout, f) && NaNPayload(layout, f) == 0;
}

// What the x87 unit does with the encodings that a text never gives.
std::optional<std::u16string> UnitText(const TRealFormat& layout, const TRealFields& f) {
    // Ends the explanation of three classes that the unit refuses alike, so each case below adds
    // only why its own encoding is not valid.
    const std::u16string refused =
        u"jednotka x87 (od procesoru 80387) takové číslo jako operand odmítne, každá operace s ním je neplatná "
        u"(v tomto programu by skončila hlášením „Invalid floating point operation“) a s maskovanou výjimkou dá "
        u"neurčitou hodnotu, tichý NaN $0 $0 $0 $0 $0 $0 $0 $C0 $FF $FF";
    switch (f.Class) {
    case TRealClass::Unnormal:
        return u"exponent není 0, a tak má být explicitní jednička 1; " + refused;
    case TRealClass::PseudoInfinity:
    case TRealClass::PseudoNaN:
        return u"samé jedničky v exponentu platí pro nekonečno a NaN jen s explicitní jedničkou 1; " + refused;
    // Exponent 0 with the explicit one set. The unit scales exponents 0 and 1 alike, by 2^-16382,
    // which is why the value equals that of a normalized number whose stored exponent is 1.
    case TRealClass::PseudoDenormal:
        return u"jednotka x87 takové číslo sama nikdy nevytvoří; jako operand je přijme a počítá s ním jako s "
               u"normalizovaným číslem stejné hodnoty, s uloženým exponentem 1";
    case TRealClass::NaN:
        // The indefinite value is a quiet NaN as well, so it has to be tested before the general
        // quiet case, which would otherwise take it.
        if (IsIndefinite(layout, f))
            return u"neurčitá hodnota, tento tichý NaN dává jednotka x87 jako výsledek neplatné operace, když je "
                   u"výjimka maskovaná";
        if (IsQuietNaN(layout, f)) return u"tichý NaN projde výpočtem bez výjimky a výsledek je opět NaN";
        return u"signalizační NaN jako operand vyvolá neplatnou operaci (v tomto programu hlášení „Invalid floating "
               u"point operation“); s maskovanou výjimkou z něj jednotka x87 udělá tichý NaN nastavením nejvyššího "
               u"bitu mantisy";
    default:
        return std::nullopt;
    }
}

// Called once ShortestReadBackText has found nothing, and picks the reason by class. The special
// classes are handled first, so the last return speaks only of finite normal and denormal numbers,
// for which the limit on digits is the reason.
std::u16string UnreachableReal(TVariableKind kind, const TRealFields& f) {
    if (f.Class == TRealClass::Infinity || f.Class == TRealClass::NaN)
        return u"čtení textu dává jen konečná čísla a text, který by se přečetl jako nekonečno nebo NaN, neexistuje";
    // The wording fits the six-byte layout: zeros with stray bits in the sign or fraction differ
    // from the six zero bytes that the program writes for 0.
    if (f.Class == TRealClass::Zero)
        return u"exponent 0 znamená nulu, ať ostatní bity obsahují cokoli; nulu program ukládá jako šest bajtů $0, "
               u"a tyto bajty proto žádný text neuloží";
    if (f.Class != TRealClass::Normal && f.Class != TRealClass::Denormal)
        return u"tento tvar nevytvoří čtení textu ani jednotka x87";
    // Text is read into the 80-bit format first. For vkFloat80 the reading itself can skip a
    // value, while for the narrower layouts the skip comes from the second rounding, from 80 bits
    // to the layout.
    return NoTextOfUpToTheDigits() +
           (kind == vkFloat80 ? std::u16string(u"; čtení zaokrouhluje po každé číslici a po každém násobení či dělení "
                                               u"mocninou deseti, a tak některé 80bitové hodnoty přeskočí; tato je "
                                               u"jednou z nich")
                              : std::u16string(u"; 80bitová hodnota, na kterou se text přečte, se do tohoto formátu "
                                               u"zaokrouhlí vždy na jinou hodnotu"));
}

std::u16string ExactText(const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    // The layout is recognised by its address, so callers must pass on the reference that
    // RealLayoutOf gives; a copy of kReal48 would compare as different and a zero with its sign
    // bit set would show as -0.
    if (f.Class == TRealClass::Zero) return f.Negative && &layout != &kReal48 ? u"-0" : u"0";
    return ExactDecimalText(f.Value, separator);
}

// The value the bits hold, never the text that reads back as them: 0,1 in Single holds
// ≈ 0,1000000015. Exact while short, else rounded to the digits that tell the layout's values
// apart, after "≈".
std::u16string StoredValueText(const TRealFormat& layout, const TRealFields& f, char16_t separator) {
    // Zero goes through ExactText because the sign of a zero is taken from the Negative field
    // there, which keeps "-0" for the layouts that have it.
    if (f.Class == TRealClass::Zero) return ExactText(layout, f, separator);
    return ExactOrRounded(f.Value, separator, DistinguishingDigits(layout));
}

}  // namespace

// Class, sign, class name and read-back text are worked out for both levels of detail; the
// analysis lines and the written values follow only for the full one. The class steers the rest:
// which value is shown, whether an exact value exists and which reason stands in for a missing
// text.
TDecodedValue DecodeBinaryReal(const TTypeFacts& type, const std::uint8_t* bytes, char16_t separator,
                               TDecodeDetail detail) {
    const TVariableKind kind = type.Kind;
    const TRealFormat& layout = RealLayoutOf(kind);
    const TRealFields f = DecodeReal(layout, bytes);
    TDecodedValue d;
    d.Class = ClassOf(layout, f);
    // In the six-byte layout a set sign bit under exponent 0 does not make a negative zero, so the
    // flag is cleared to agree with ExactText.
    d.Negative = f.Negative && !(&layout == &kReal48 && f.Class == TRealClass::Zero);
    d.ClassName = RealClassName(layout, f);
    d.ReadBackText = ShortestReadBackText(kind, bytes, separator);
    if (!d.ReadBackText) d.Unreachable = UnreachableReal(kind, f);
    // Whatever a batch answer needs must be set above this return. Lines, ExactValue and Value
    // stay empty from here on.
    if (detail == TDecodeDetail::ClassAndText) return d;
    d.Lines = AnalyseBinaryReal(type, std::nullopt, bytes, separator).Lines;
    if (const auto unit = UnitText(layout, f)) d.Lines.push_back({u"Jednotka x87", *unit});
    // Added only when the sign or the fraction holds a set bit that the zero ignores; six zero
    // bytes get no remark.
    if (&layout == &kReal48 && f.Class == TRealClass::Zero && (f.Negative || FieldOf(bytes, layout.Fraction) != 0))
        d.Lines.push_back({u"Poznámka", u"exponent 0 znamená nulu, ať ostatní bity obsahují cokoli"});
    if (HasNumericValue(f.Class)) d.ExactValue = ExactText(layout, f, separator);
    // Infinities, NaNs and the other classes without a number show their class name as the value,
    // and their ExactValue stays empty. An unnormal does have a number by its bits, so it is
    // written out with the remark that the unit refuses it.
    if (!HasNumericValue(f.Class))
        d.Value = d.ClassName;
    else if (f.Class == TRealClass::Unnormal)
        d.Value = StoredValueText(layout, f, separator) + u" (tak by se bity četly, jednotka x87 je odmítne)";
    else
        d.Value = StoredValueText(layout, f, separator);
    return d;
}

// The value is a 64-bit integer in both kinds; the scaled one only reads it divided by
// kScaledFactor. Class keeps its default, Value, since every bit pattern is a number here.
TDecodedValue DecodeRoundedInteger(const TTypeFacts& type, const std::uint8_t* bytes, char16_t separator) {
    const TVariableKind kind = type.Kind;
    const TValueAnalysis a = AnalyseRoundedInteger(type, std::nullopt, nullptr, bytes, separator);
    TDecodedValue d;
    // The bytes are little-endian, so byte 7 is the highest and its top bit is the sign.
    d.Negative = (bytes[7] & 0x80) != 0;
    d.ClassName = kind == vkScaled64 ? u"číslo s pevnou řádovou čárkou (64bitové celé číslo děleno " +
                                           DecimalUnsigned(kScaledFactor) + u")"
                                     : u"celé číslo se znaménkem, 64 bitů";
    d.Lines = a.Lines;
    d.ExactValue = a.StoredValue;
    d.ReadBackText = ShortestReadBackText(kind, bytes, separator);
    // Whole numbers of units: the exact value is short.
    d.Value = d.ExactValue;
    if (!d.ReadBackText)
        d.Unreachable = NoTextOfUpToTheDigits() + u"; text se přečte do 80bitového formátu a součin s " +
                        DecimalUnsigned(kScaledFactor) +
                        u" se zaokrouhlí ještě jednou, a tak některá velká celá čísla přeskočí";
    return d;
}

namespace {

// Encodes the text again and compares the result, so the answer follows the encoder's own rules. A
// refused text counts as no match before any byte is compared, and only the kind's StorageSize
// bytes take part; the buffer has room for the widest, 8 bytes.
bool StoresTheBytes(TVariableKind kind, const std::u16string& text, const std::uint8_t* bytes) {
    std::uint8_t stored[8] = {};
    return EncodeWholeNumber(kind, text, stored).Ok() && std::memcmp(stored, bytes, KindFacts(kind).StorageSize) == 0;
}

// The upper 4 bytes of vkInt64 repeat the sign bit of the lower 4 when a 32-bit reading stored them.
bool SignExtended(std::uint64_t bits) {
    // With the lower half $FFFFFFFE (-2) the upper half must be $FFFFFFFF. The pattern
    // $0000000080000000 fails: its lower half reads as negative, yet its upper half is 0.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return (bits >> 32) == (low < 0 ? 0xFFFFFFFFu : 0u);
}

}  // namespace

TDecodedValue DecodeWholeNumber(const TTypeFacts& type, const std::uint8_t* bytes) {
    const TVariableKind kind = type.Kind;
    const unsigned bits = KindFacts(kind).WidthBits();
    const std::uint64_t pattern = LoadLittleEndian(bytes, bits / 8);
    const bool topBit = (pattern >> (bits - 1)) != 0;
    // Two's complement by hand: the byte $FE is 254 with its top bit set, and 254 - 256 = -2.
    // Width 64 is kept apart because shifting a 64-bit one by 64 is undefined, and there the cast
    // alone gives the signed value.
    const std::int64_t signedValue = bits == 64
                                         ? static_cast<std::int64_t>(pattern)
                                         : static_cast<std::int64_t>(pattern) - (topBit ? std::int64_t{1} << bits : 0);
    TDecodedValue d;
    d.Negative = !type.Unsigned() && topBit;
    d.ClassName = type.Unsigned() ? u"celé číslo bez znaménka" : u"celé číslo se znaménkem";
    d.Lines = AnalyseWholeNumber(type, std::nullopt, bytes).Lines;
    d.Value = d.ExactValue = type.Unsigned() ? DecimalUnsigned(pattern) : Decimal(signedValue);
    if (kind == vkInt64)
        d.Lines.push_back({u"Bajty 4 až 7", SignExtended(pattern)
                                                ? u"kopie znaménkového bitu bajtů 0 až 3, číslo tedy leží v rozsahu "
                                                  u"32bitového čísla se znaménkem"
                                                : u"nejsou kopiemi znaménkového bitu bajtů 0 až 3 (samé $0 "
                                                  u"u nezáporného, samé $FF u záporného 32bitového čísla)"});
    // The program reads every whole number as a signed 32-bit number.
    std::u16string text = d.ExactValue;
    // An unsigned 32-bit value above 2147483647 has no decimal text that the program reads, so its
    // hexadecimal form is tried instead. For 4294967295 that is $FFFFFFFF, and the line also names
    // -1, the signed reading of the same bytes.
    if (type.Unsigned() && pattern > static_cast<std::uint64_t>(INT32_MAX)) {
        text = HexNumber(pattern);
        d.Lines.push_back({u"Zpět na text", d.ExactValue +
                                                u" program nepřečte, čte celá čísla jako 32bitová se znaménkem "
                                                u"(nejvýš 2147483647); stejné bajty uloží " +
                                                text + u" nebo " + Decimal(signedValue)});
    }
    // The candidate text is confirmed by encoding it, not by its range. An Int64 whose upper half
    // is not a copy of the lower half's sign bit ends in the other branch.
    if (StoresTheBytes(kind, text, bytes))
        d.ReadBackText = text;
    else
        d.Unreachable =
            u"program čte celé číslo jen jako 32bitové se znaménkem (-2147483648 až 2147483647) a do bajtů 4 až 7 "
            u"uloží kopie jeho znaménkového bitu; tyto bajty proto žádný text neuloží";
    return d;
}

}  // namespace bajty::analysis
