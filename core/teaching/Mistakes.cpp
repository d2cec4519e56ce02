// The table of mistakes and the small functions that make them.
#include "core/teaching/Mistakes.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstring>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeNumber.h"

namespace bajty::teaching {
namespace {

using analysis::DecimalUnsigned;
using TApply = std::function<std::optional<TBytes>(const TBytes&, const TMistakeContext&)>;

// Bits of the variable's little-endian value: bit 0 is the lowest bit of byte 0.
std::uint64_t GetBits(const TBytes& bytes, unsigned low, unsigned count) {
    std::uint64_t value = 0;
    // The highest bit is taken first and shifted up by the later ones, so bit low ends as bit 0 of
    // the result. Going bit by bit lets a field cross bytes: the binary32 exponent, bits 23 to 30,
    // starts in the top bit of byte 2 and goes on in byte 3. The field must lie inside the bytes
    // and have at most 64 bits.
    for (unsigned i = count; i-- > 0;) {
        const unsigned bit = low + i;
        value = value << 1 | ((bytes[bit / 8] >> (bit % 8)) & 1u);
    }
    return value;
}

// The reverse of GetBits. Bits of the value above count are ignored and bits outside the field
// keep their state, so callers may pass a value wider than the field, even a negative number
// converted to unsigned.
void SetBits(TBytes& bytes, unsigned low, unsigned count, std::uint64_t value) {
    for (unsigned i = 0; i < count; ++i) {
        const unsigned bit = low + i;
        const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
        if ((value >> i) & 1u)
            bytes[bit / 8] = static_cast<std::uint8_t>(bytes[bit / 8] | mask);
        else
            bytes[bit / 8] = static_cast<std::uint8_t>(bytes[bit / 8] & ~mask);
    }
}

// Comp and Currency kinds are whole numbers in storage too, so the sign mistakes apply to them as
// to the whole-number family.
bool IsTwosComplement(TVariableKind kind) {
    return KindFacts(kind).Family == TKindFamily::WholeNumber || kind == vkRounded64 || kind == vkScaled64;
}

// Takes one to eight bytes and extends the sign from their top bit.
std::int64_t SignedValue(const TBytes& bytes) {
    const unsigned bits = static_cast<unsigned>(bytes.size() * 8);
    const std::uint64_t pattern = LoadLittleEndian(bytes.data(), bytes.size());
    // The full width goes its own way because shifting a 64-bit one by 64 places, as the last line
    // would, is undefined.
    if (bits == 64) {
        std::int64_t value;
        std::memcpy(&value, &pattern, sizeof value);
        return value;
    }
    const bool negative = (pattern >> (bits - 1)) & 1u;
    // For the single byte $FF this is 255 - 256 = -1; for $7F nothing is subtracted and 127 stays.
    return static_cast<std::int64_t>(pattern) - (negative ? std::int64_t{1} << bits : 0);
}

// The bytes come in address order, the lowest first, and count may differ from the variable's own
// width: NotCutToWidth asks for more.
TBytes LowBytes(std::uint64_t pattern, std::size_t count) {
    TBytes bytes(count);
    StoreLittleEndian(pattern, count, bytes.data());
    return bytes;
}

// A null result means that the kind has no real layout; the mistakes below then answer that they
// do not apply.
const TRealFormat* LayoutOf(TVariableKind kind) { return KindFacts(kind).RealFormat; }

// A normal number of a binary real layout: an exponent that is neither 0 nor reserved.
bool IsNormal(const TRealFormat& layout, const TBytes& bytes) {
    // Exponent 0 belongs to zero and the denormals, and one above the largest finite exponent to
    // infinities and NaNs. None of them has the leading 1 and the plain biased exponent that the
    // mistakes below change.
    const std::uint64_t exponent = GetBits(bytes, layout.Exponent.Low, layout.Exponent.Bits);
    if (exponent == 0 || exponent > layout.LargestFiniteExponent()) return false;
    // With an explicit integer bit the exponent alone does not make a number normal: the bit
    // itself must be 1.
    return !layout.ExplicitIntegerBit() || GetBits(bytes, layout.IntegerBit.Low, 1) == 1;
}

// --- byte order ---

std::optional<TBytes> Reversed(const TBytes& right, const TMistakeContext& context) {
    // Texts have no single byte order to reverse, a 16-bit character is left to Utf16Swapped, and
    // one byte has no order. Binary32 1 is $0 $0 $80 $3F and becomes $3F $80 $0 $0.
    if (KindFacts(context.Kind).Family == TKindFamily::Text || context.Kind == vkChar16 || right.size() < 2)
        return std::nullopt;
    return TBytes(right.rbegin(), right.rend());
}

// The number's hexadecimal digits copied into the bytes as they are read, from byte 0 on, and
// zeros after them: 1000 = $3E8 as $3 $E8 $0 $0. Where the digits fill every byte, that is the
// reversed order, named by its own mistake.
std::optional<TBytes> HexDigitsFromTheLeft(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    std::size_t used = right.size();
    while (used > 0 && right[used - 1] == 0) --used;
    // 1000 is stored as $E8 $3 $0 $0, so two bytes are used and come out as $3 $E8 $0 $0. A value
    // in one byte looks the same either way. A negative number has a non-zero top byte, fills the
    // whole width and is left to Reversed.
    if (used < 2 || used == right.size()) return std::nullopt;
    TBytes out(right.size(), 0);
    for (std::size_t i = 0; i < used; ++i) out[i] = right[used - 1 - i];
    return out;
}

std::optional<TBytes> Utf16Swapped(const TBytes& right, const TMistakeContext& context) {
    std::size_t first = 0;
    std::size_t end = right.size();
    // In a heap string only the characters are swapped, so the pairs start behind the header; the
    // terminating zero is swapped too but stays zero. A null reference, shorter than a header,
    // falls through to the refusal below.
    if (context.Kind == vkWideRef && right.size() > THeapStringHeader::Size) {
        first = THeapStringHeader::Size;
    } else if (context.Kind != vkChar16) {
        return std::nullopt;
    }
    TBytes out = right;
    // The test on i + 1 keeps the swap inside the bytes even if their number were odd.
    for (std::size_t i = first; i + 1 < end; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

// --- whole numbers ---

std::optional<TBytes> SignAndMagnitude(const TBytes& right, const TMistakeContext& context) {
    // In one byte -1 is $FF; its magnitude 1 with the sign bit $80 gives $81. Numbers from zero up
    // are written alike in both codes, so only negative ones go on.
    if (!IsTwosComplement(context.Kind)) return std::nullopt;
    const std::int64_t value = SignedValue(right);
    if (value >= 0) return std::nullopt;
    const unsigned bits = static_cast<unsigned>(right.size() * 8);
    // The negation is done on unsigned numbers, where it wraps; negating the most negative 64-bit
    // value as a signed one would overflow.
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
    const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
    if (magnitude & signBit) return std::nullopt;  // the most negative value has no magnitude in the width
    return LowBytes(magnitude | signBit, right.size());
}

// The two's complement is the inverted magnitude plus 1, so taking 1 away gives the inverted bits
// alone: -5 is $FB and becomes $FA. A negative pattern is never zero, so the subtraction cannot
// borrow past the width.
std::optional<TBytes> OnesComplement(const TBytes& right, const TMistakeContext& context) {
    if (!IsTwosComplement(context.Kind) || SignedValue(right) >= 0) return std::nullopt;
    return LowBytes(LoadLittleEndian(right.data(), right.size()) - 1, right.size());
}

// All the bytes of the 32-bit value read, as many as it needs, where the width keeps fewer.
std::optional<TBytes> NotCutToWidth(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    const std::size_t width = right.size();
    // A kind at least as wide as the number read loses no bytes, so there is nothing left uncut.
    if (width * 8 >= kWholeNumberReadBits) return std::nullopt;
    // The number is read again from the text because the right bytes have already lost its upper
    // part.
    const std::int64_t value = ReadWholeNumber(context.Text);
    for (std::size_t count = width; count <= kWholeNumberReadBits / 8; ++count) {
        const std::int64_t half = std::int64_t{1} << (8 * count - 1);
        // A count of bytes is enough if the number fits it either signed or unsigned: one byte
        // takes -128 to 255, two take -32768 to 65535. So 300 in one byte goes on to two and gives
        // $2C $1, while 255 fits at the first step and is no mistake. 70000 in a two-byte kind
        // needs three bytes: $70 $11 $1.
        if (value >= -half && value < 2 * half) {
            if (count == width) return std::nullopt;
            return LowBytes(static_cast<std::uint32_t>(value), count);
        }
    }
    return std::nullopt;
}

// --- Currency ---

// The value itself as the whole number, rounded half to even, without the factor 10000.
std::optional<TBytes> CurrencyNotScaled(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkScaled64) return std::nullopt;
    constexpr std::int64_t factor = kScaledFactor;
    const std::int64_t scaled = SignedValue(right);
    // Division cuts toward zero and the remainder keeps the sign of the value, so the correction
    // below steps away from zero on both sides.
    std::int64_t whole = scaled / factor;
    const std::int64_t rest = scaled % factor;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    // For 2,5 the stored number is 25000: whole 2, rest 5000, exactly half, and 2 is even, so it
    // stays 2. For 3,5 the whole 3 is odd and becomes 4. Comparing twice the rest with the factor
    // avoids fractions.
    if (twice > factor || (twice == factor && whole % 2 != 0)) whole += scaled < 0 ? -1 : 1;
    return LowBytes(static_cast<std::uint64_t>(whole), right.size());
}

// --- binary reals ---

std::optional<TBytes> ExponentWithBias(const TBytes& right, const TMistakeContext& context, long bias) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr || !IsNormal(*layout, right)) return std::nullopt;
    const long stored = static_cast<long>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
    // Taking off the layout's own bias gives the real exponent, to which the wrong bias is added.
    // Binary32 1 has 127 stored, so its real exponent is 0. The result is not checked against the
    // field: SetBits keeps only its low bits.
    const long exponent = stored - layout->Bias + bias;
    TBytes out = right;
    SetBits(out, layout->Exponent.Low, layout->Exponent.Bits, static_cast<std::uint64_t>(exponent));
    return out;
}

// Negative exponents are let through: binary32 0,5 has the real exponent -1, whose low eight bits
// fill the field with ones.
std::optional<TBytes> WithoutBias(const TBytes& right, const TMistakeContext& context) {
    return ExponentWithBias(right, context, 0);
}

// Another layout's bias, where the exponent it gives still fits this layout as a normal one.
TApply WithBiasOf(const TRealFormat& other) {
    // The lambda keeps a reference to the other layout, so that layout must live as long as the
    // table of mistakes, which lasts to the end of the program.
    return [&other](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        const TRealFormat* layout = LayoutOf(context.Kind);
        if (layout == nullptr || layout->Bias == other.Bias || !IsNormal(*layout, right)) return std::nullopt;
        const long stored = static_cast<long>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
        const long exponent = stored - layout->Bias + other.Bias;
        // This must be tested before ExponentWithBias, which would cut an exponent too large for
        // the field without notice. Binary32 1 with the binary64 bias would need 1023 in eight
        // bits, so the mistake does not apply; binary64 1 with the binary32 bias gives 127 and
        // fits.
        if (exponent < 1 || exponent > static_cast<long>(layout->LargestFiniteExponent())) return std::nullopt;
        return ExponentWithBias(right, context, other.Bias);
    };
}

// The leading 1 written as the first bit of the fraction, the rest moved one place down.
std::optional<TBytes> HiddenOneStored(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    // Only a layout that hides the leading 1, and only a normal number, has a 1 to write by
    // mistake.
    if (layout == nullptr || layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    const TBitField& fraction = layout->Fraction;
    const std::uint64_t bits = GetBits(right, fraction.Low, fraction.Bits);
    TBytes out = right;
    // Binary32 1,5 has the fraction $400000; moved down it is $200000, and with the written 1 on
    // top $600000. The lowest bit of the fraction falls off, as the field has no room for it.
    SetBits(out, fraction.Low, fraction.Bits, std::uint64_t{1} << (fraction.Bits - 1) | bits >> 1);
    return out;
}

// The 80-bit significand written without its integer bit, as the hidden-one layouts have it.
std::optional<TBytes> ExplicitOneLeftOut(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr || !layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    // The fraction and the integer bit right above it are handled as one field. Shifting it up by
    // one pushes the integer bit out and brings a zero in at the bottom: 1,5 has $C000000000000000
    // and becomes $8000000000000000.
    const unsigned bits = layout->Fraction.Bits + 1;
    TBytes out = right;
    SetBits(out, layout->Fraction.Low, bits, GetBits(right, layout->Fraction.Low, bits) << 1);
    return out;
}

// The next value of the layout toward zero from a finite non-zero one.
TBytes NextTowardZero(const TRealFormat& layout, const TBytes& bytes) {
    // The sign bit is copied and not touched, so the step makes the magnitude smaller for both
    // signs. Zero must not come here: it has nothing to step down to, and the fields would wrap
    // round. Truncated lets only normal and denormal values through.
    TBytes out = bytes;
    std::uint64_t exponent = GetBits(bytes, layout.Exponent.Low, layout.Exponent.Bits);
    if (layout.ExplicitIntegerBit()) {
        const unsigned bits = layout.Fraction.Bits + 1;
        std::uint64_t significand = GetBits(bytes, layout.Fraction.Low, bits);
        const std::uint64_t integerBit = std::uint64_t{1} << layout.Fraction.Bits;
        // The integer bit alone is the smallest significand of its exponent, so the next value
        // down is the largest one of the exponent below. For 1 the exponent 16383 becomes 16382
        // and all 64 bits of the significand become ones.
        if (significand == integerBit && exponent > 1) {
            --exponent;
            significand = ~std::uint64_t{0};
        } else {
            if (significand == integerBit) exponent = 0;  // the smallest normal steps down to the denormals
            --significand;
        }
        SetBits(out, layout.Fraction.Low, bits, significand);
    } else {
        std::uint64_t fraction = GetBits(bytes, layout.Fraction.Low, layout.Fraction.Bits);
        // The same borrow with a hidden 1: binary32 1 is $3F800000 and steps to $3F7FFFFF, the
        // exponent going from 127 to 126. From exponent 1 it reaches 0 with a fraction of ones,
        // which is the largest denormal.
        if (fraction == 0) {
            --exponent;
            fraction = layout.Fraction.AllOnes();
        } else {
            --fraction;
        }
        // Without denormals there is nothing between the smallest normal value and zero, so the
        // step ends at zero, with the sign bit cleared as well.
        if (exponent == 0 && !layout.HasDenormals) return TBytes(bytes.size(), 0);
        SetBits(out, layout.Fraction.Low, layout.Fraction.Bits, fraction);
    }
    SetBits(out, layout.Exponent.Low, layout.Exponent.Bits, exponent);
    return out;
}

// The division drops the fractional part, so 2,5 gives 2 and -2,5 gives -2.
mpz_class TowardZero(const mpq_class& value) {
    mpz_class quotient;
    mpz_tdiv_q(quotient.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return quotient;
}

std::optional<TBytes> Truncated(const TBytes& right, const TMistakeContext& context) {
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed) return std::nullopt;
    if (context.Kind == vkRounded64 || context.Kind == vkScaled64) {
        const mpq_class scale = context.Kind == vkScaled64 ? mpq_class(kScaledFactor) : mpq_class(1);
        const mpz_class whole = TowardZero(typed->Value() * scale);
        const auto integer = analysis::Int64Of(whole);
        if (!integer) return std::nullopt;
        return LowBytes(static_cast<std::uint64_t>(*integer), right.size());
    }
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr) return std::nullopt;
    const analysis::TRealFields stored = analysis::DecodeReal(*layout, right.data());
    if (stored.Class != analysis::TRealClass::Normal && stored.Class != analysis::TRealClass::Denormal)
        return std::nullopt;
    if (abs(stored.Value) <= typed->Magnitude) return std::nullopt;  // already the value toward zero
    return NextTowardZero(*layout, right);
}

// --- texts ---

std::optional<TBytes> LengthByteLeftOut(const TBytes& right, const TMistakeContext& context) {
    // The empty text is its length byte alone; without it no bytes would be left to compare.
    if (context.Kind != vkShortText || right.size() < 2) return std::nullopt;
    return TBytes(right.begin() + 1, right.end());
}

std::optional<TBytes> ZeroAfterShortText(const TBytes& right, const TMistakeContext& context, bool counted) {
    // A text of the greatest length cannot count one more: the length byte has no room for it. The
    // variant that only adds the zero still applies there.
    if (context.Kind != vkShortText || (counted && right[0] == kShortTextMaxBytes)) return std::nullopt;
    TBytes out = right;
    // For "ab" the right bytes $2 $61 $62 become $3 $61 $62 $0 when the zero is counted, and $2
    // $61 $62 $0 when it is not.
    if (counted) ++out[0];
    out.push_back(0);
    return out;
}

// The null reference is four zero bytes, shorter than a header. This test keeps it out, and the
// functions below rely on it before they read or cut the header.
bool IsHeapString(const TBytes& right, const TMistakeContext& context) {
    return IsReferenceKind(context.Kind) && right.size() > THeapStringHeader::Size;
}

std::optional<TBytes> HeaderLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    return TBytes(right.begin() + THeapStringHeader::Size, right.end());
}

std::optional<TBytes> ZeroInLength(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    THeapStringHeader header = ReadHeapStringHeader(right.data());
    // Only the length changes; the characters and the terminating zero stay where they are, so the
    // answer has the same size as the right one.
    ++header.Length;
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

std::optional<TBytes> ZeroLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    // The terminating zero is one character wide, so the number of bytes to cut depends on the
    // element size in the header.
    const std::uint32_t elementSize = ReadHeapStringHeader(right.data()).ElementSize;
    return TBytes(right.begin(), right.end() - elementSize);
}

TBytes HeapStringOf(std::string_view bytes) {
    // The buffer starts as zeros and the characters fill only its middle, so the terminating zero
    // is already in place. The element size is 1, which makes this usable for ANSI strings only.
    TBytes out(HeapStringBytes(bytes.size(), 1), 0);
    WriteHeapStringHeader({1, static_cast<std::uint32_t>(bytes.size())}, out.data());
    std::copy(bytes.begin(), bytes.end(), out.begin() + THeapStringHeader::Size);
    return out;
}

TApply InCodePage(std::uint32_t codePage) {
    return [codePage](const TBytes&, const TMistakeContext& context) -> std::optional<TBytes> {
        if (context.Kind != vkShortText && context.Kind != vkAnsiRef) return std::nullopt;
        // Nothing can differ in the same code page or in an empty text. The function itself is
        // tested too, because calling an empty std::function throws.
        if (context.CodePage == codePage || context.Text.empty() || !context.CodePageConversion) return std::nullopt;
        const TAnsiConversion* conversion = context.CodePageConversion(codePage);
        if (conversion == nullptr) return std::nullopt;
        if (context.Kind == vkAnsiRef) return HeapStringOf(conversion->FromUnicode(context.Text));
        std::uint8_t kept[kShortTextMaxBytes];
        // The conversion may keep only part of a long text, so the length byte is made from the
        // bytes kept and not from the length of the text.
        const std::size_t keptBytes = ConvertShortText(context.Text, *conversion, kept).KeptBytes;
        // Every byte is first filled with the length; the characters then overwrite all but byte
        // 0, which keeps it.
        TBytes out(keptBytes + 1, static_cast<std::uint8_t>(keptBytes));
        std::copy(kept, kept + keptBytes, out.begin() + 1);
        return out;
    };
}

// Every mistake answers only with bytes that differ from the right ones.
TApply OnlyChanges(TApply apply) {
    // Zero reversed is still zero, for example; without this wrapper a mistake could be named for
    // an answer that equals the right one.
    return [apply = std::move(apply)](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        auto out = apply(right, context);
        if (out && *out == right) return std::nullopt;
        return out;
    };
}

std::u16string Bias(const TRealFormat& layout) { return analysis::Decimal(layout.Bias); }

// The numbers in the explanation are taken from the layouts themselves, so the text always agrees
// with the bias that WithBiasOf adds.
TMistake BiasOf(const TRealFormat& other, std::u16string_view name) {
    return {u"exponent s posunem jiného formátu (" + Bias(other) + u")",
            u"K skutečnému exponentu je přičten posun " + Bias(other) + u", který patří formátu " +
                std::u16string(name) + u". Každý formát má svůj posun (bias): binary32 " + Bias(kBinary32) +
                u", binary64 " + Bias(kBinary64) + u", 80bitový formát " + Bias(kExtended80) + u", Real48 " +
                Bias(kReal48) + u"; uložený exponent = skutečný exponent + posun.",
            WithBiasOf(other)};
}

TMistake CodePageMistake(std::uint32_t codePage, std::u16string_view name) {
    const std::u16string number = DecimalUnsigned(codePage);
    return {u"znaky v kódové stránce " + number + u" (" + std::u16string(name) + u")",
            u"Znaky jsou zapsány v kódové stránce " + number + u" (" + std::u16string(name) +
                u"), ne v kódové stránce systému. Znaky mimo ASCII mají v různých kódových stránkách různé bajty; "
                u"AnsiString a ShortString používají kódovou stránku systému.",
            InCodePage(codePage)};
}

std::vector<TMistake> BuildMistakes() {
    using namespace std::placeholders;
    std::vector<TMistake> table = {
        {u"bajty kódové jednotky UTF-16 prohozené",
         u"Kódová jednotka UTF-16 zabírá 2 bajty a ukládá se v pořadí little-endian: nejnižší bajt první "
         u"(č = $10D se uloží jako $D $1).",
         Utf16Swapped},
        {u"hodnota nezkrácená na šířku typu",
         u"Zapsány jsou všechny bajty hodnoty, i ty, které se do proměnné nevejdou. Proměnná má jen tolik bajtů, "
         u"kolik je šířka typu: uloží se dolní bajty, horní se zahodí (300 = $12C, do 1 bajtu se uloží $2C = 44).",
         NotCutToWidth},
        {u"přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku",
         u"Záporné číslo je zapsáno jako absolutní hodnota s nastaveným znaménkovým bitem. Celá čísla se ukládají "
         u"ve dvojkovém doplňku: obrátíme všechny bity absolutní hodnoty (0 na 1, 1 na 0) a přičteme 1.",
         SignAndMagnitude},
        {u"jedničkový doplněk místo dvojkového doplňku",
         u"Bity absolutní hodnoty jsou obrácené, chybí však přičtení 1. Dvojkový doplněk: obrátíme všechny bity "
         u"(0 na 1, 1 na 0) a přičteme 1.",
         OnesComplement},
        {u"exponent bez posunu",
         u"Do exponentu je zapsán skutečný exponent. Ukládá se exponent s posunem (bias): uložený exponent = "
         u"skutečný exponent + posun.",
         WithoutBias},
        BiasOf(kBinary32, u"binary32 (Single)"),
        BiasOf(kBinary64, u"binary64 (Double)"),
        // The 80-bit format's bias fits no narrower exponent field, and the 80-bit format's own
        // field takes the others' biases: it is no mistake of its own.
        BiasOf(kReal48, u"Real48"),
        {u"skrytá jednička uložena",
         u"Do mantisy je zapsána i jednička před řádovou čárkou. U normalizovaného čísla je vždy 1, proto se "
         u"neukládá (skrytá jednička): mantisa obsahuje jen bity za řádovou čárkou.",
         HiddenOneStored},
        {u"explicitní jednička vynechána",
         u"Mantisa je zapsána jako u formátu Double, bez jedničky před řádovou čárkou. 80bitový formát ji ukládá: "
         u"nejvyšší bit bajtu 7 je explicitní jednička (bit celé části).",
         ExplicitOneLeftOut},
        {u"zaokrouhlení k nule místo k nejbližší hodnotě",
         u"V odpovědi je zahozeno, co se do typu nevejde, jako by se zaokrouhlovalo k nule. Program ale ukládá "
         u"hodnotu zaokrouhlenou "
         u"k nejbližší hodnotě typu (polovina k sudé mantise, v Real48 od nuly, v Comp a Currency k sudému číslu); "
         u"tady je zadanému číslu bližší sousední hodnota typu, ta dál od nuly.",
         Truncated},
        {u"chybí bajt délky",
         u"Text s bajtem délky (ShortString) začíná bajtem délky: bajt 0 udává, kolik bajtů znaků následuje.",
         LengthByteLeftOut},
        {u"ukončovací nula započtena do bajtu délky",
         u"Text s bajtem délky nemá ukončovací nulu: za znaky se nic nepíše a bajt délky počítá jen bajty znaků.",
         std::bind(ZeroAfterShortText, _1, _2, true)},
        {u"ukončovací nula připsána za znaky",
         u"Text s bajtem délky nemá ukončovací nulu: jeho konec určuje bajt délky, za znaky se nic nepíše.",
         std::bind(ZeroAfterShortText, _1, _2, false)},
        {u"chybí hlavička řetězce",
         u"Odkaz ukazuje na první znak řetězce na haldě; před ním, na nižších adresách, leží hlavička řetězce: "
         u"4 bajty velikosti znaku a 4 bajty délky.",
         HeaderLeftOut},
        {u"ukončovací nula započtena do délky",
         u"Délka v hlavičce řetězce počítá jen znaky; ukončovací nula za posledním znakem se do ní nepočítá.",
         ZeroInLength},
        {u"chybí ukončovací nula",
         u"Za posledním znakem řetězce na haldě leží ukončovací nula: jeden znak s kódem 0 (o velikosti znaku řetězce).",
         ZeroLeftOut},
        CodePageMistake(1250, u"Windows-1250"),
        CodePageMistake(1252, u"Windows-1252"),
        CodePageMistake(28592, u"ISO 8859-2"),
        CodePageMistake(852, u"DOS Latin 2"),
        CodePageMistake(65001, u"UTF-8"),
        {u"šestnáctkový zápis čísla přepsaný do bajtů zleva",
         u"Šestnáctkové číslice čísla jsou přepsány do bajtů tak, jak se čtou, od nejvyšších: Integer 1000 = $3E8 "
         u"pak dá $3 $E8 $0 $0. Procesor x86 ukládá vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese "
         u"(bajt 0) je nejnižší bajt, 1000 se uloží jako $E8 $3 $0 $0.",
         HexDigitsFromTheLeft},
        {u"Currency bez násobení 10000",
         u"Zapsána je hodnota sama jako celé číslo. Currency ukládá celé číslo hodnota × 10000 (pevná řádová čárka): "
         u"1 se uloží jako 10000 = $2710, tedy bajty $10 $27 $0 $0 $0 $0 $0 $0.",
         CurrencyNotScaled},
        {u"bajty v opačném pořadí (big-endian)",
         u"Bajty jsou zapsány od nejvyššího: nejvyšší bajt stojí na nejnižší adrese. Procesor x86 ukládá "
         u"vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese (bajt 0) je nejnižší bajt.",
         Reversed},
    };
    for (TMistake& mistake : table) mistake.Apply = OnlyChanges(std::move(mistake.Apply));
    return table;
}

}  // namespace

// The table is built at the first call and then kept unchanged to the end of the program, so
// pointers to its entries, such as those in TAnswerCheck::Diagnosis, stay valid.
const std::vector<TMistake>& Mistakes() {
    static const std::vector<TMistake> table = BuildMistakes();
    return table;
}

// Depends on the reversed order being the last entry of BuildMistakes; a new mistake has to be
// added before it.
const TMistake& BigEndianMistake() { return Mistakes().back(); }

TBytes AnswerBytes(TVariableKind kind, const std::uint8_t* stored, const THeap& heap) {
    // Byte 0 holds the number of character bytes, so the answer ends with the last character in
    // use and not with the end of the variable. An empty text gives the single byte $0.
    if (kind == vkShortText) return TBytes(stored, stored + 1 + stored[0]);
    if (!IsReferenceKind(kind)) return TBytes(stored, stored + KindFacts(kind).StorageSize);
    const std::uint32_t address = LoadLittleEndian32(stored);
    // The null reference points at no heap string, so its own bytes are the answer, and the heap
    // must not be asked about it.
    if (address == 0) return TBytes(stored, stored + kReferenceSize);
    const THeapStringHeader header = heap.StringHeader(address);
    // The reference points at the first character and the header lies just below it, so the copy
    // starts one header size lower and runs on through the terminating zero.
    const std::uint8_t* first = heap.Resolve(address) - THeapStringHeader::Size;
    return TBytes(first, first + HeapStringBytes(header.Length, header.ElementSize));
}

}  // namespace bajty::teaching
