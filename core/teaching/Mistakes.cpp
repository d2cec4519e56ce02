// The table of mistakes and the small functions that make them.
#include "core/teaching/Mistakes.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstring>

#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealNumber.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeNumber.h"

namespace bajty::teaching {
namespace {

using analysis::DecimalUnsigned;
constexpr std::uint32_t kUtf8CodePage = 65001;
using TApply = std::function<std::optional<TBytes>(const TBytes&, const TMistakeContext&)>;

// Bits of the variable's little-endian value: bit 0 is the lowest bit of byte 0.
std::uint64_t GetBits(const TBytes& bytes, unsigned low, unsigned count) {
    std::uint64_t value = 0;
    for (unsigned i = count; i-- > 0;) {
        const unsigned bit = low + i;
        value = value << 1 | ((bytes[bit / 8] >> (bit % 8)) & 1u);
    }
    return value;
}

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

bool IsTwosComplement(TVariableKind kind) {
    return KindFacts(kind).Family == TKindFamily::WholeNumber || kind == vkRounded64 || kind == vkScaled64;
}

std::int64_t SignedValue(const TBytes& bytes) {
    const unsigned bits = static_cast<unsigned>(bytes.size() * 8);
    const std::uint64_t pattern = LoadLittleEndian(bytes.data(), bytes.size());
    if (bits == 64) {
        std::int64_t value;
        std::memcpy(&value, &pattern, sizeof value);
        return value;
    }
    const bool negative = (pattern >> (bits - 1)) & 1u;
    return static_cast<std::int64_t>(pattern) - (negative ? std::int64_t{1} << bits : 0);
}

TBytes LowBytes(std::uint64_t pattern, std::size_t count) {
    TBytes bytes(count);
    StoreLittleEndian(pattern, count, bytes.data());
    return bytes;
}

const TRealFormat* LayoutOf(TVariableKind kind) { return KindFacts(kind).RealFormat; }

// A normal number of a binary real layout: an exponent that is neither 0 nor reserved.
bool IsNormal(const TRealFormat& layout, const TBytes& bytes) {
    const std::uint64_t exponent = GetBits(bytes, layout.Exponent.Low, layout.Exponent.Bits);
    if (exponent == 0 || exponent > layout.LargestFiniteExponent()) return false;
    return !layout.ExplicitIntegerBit() || GetBits(bytes, layout.IntegerBit.Low, 1) == 1;
}

// --- byte order ---

std::optional<TBytes> Reversed(const TBytes& right, const TMistakeContext& context) {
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
    if (used < 2 || used == right.size()) return std::nullopt;
    TBytes out(right.size(), 0);
    for (std::size_t i = 0; i < used; ++i) out[i] = right[used - 1 - i];
    return out;
}

std::optional<TBytes> Utf16Swapped(const TBytes& right, const TMistakeContext& context) {
    std::size_t first = 0;
    std::size_t end = right.size();
    if (context.Kind == vkWideRef && right.size() > THeapStringHeader::Size) {
        first = THeapStringHeader::Size;
    } else if (context.Kind != vkChar16) {
        return std::nullopt;
    }
    TBytes out = right;
    for (std::size_t i = first; i + 1 < end; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

// --- whole numbers ---

std::optional<TBytes> SignAndMagnitude(const TBytes& right, const TMistakeContext& context) {
    if (!IsTwosComplement(context.Kind)) return std::nullopt;
    const std::int64_t value = SignedValue(right);
    if (value >= 0) return std::nullopt;
    const unsigned bits = static_cast<unsigned>(right.size() * 8);
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
    const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
    if (magnitude & signBit) return std::nullopt;  // the most negative value has no magnitude in the width
    return LowBytes(magnitude | signBit, right.size());
}

std::optional<TBytes> OnesComplement(const TBytes& right, const TMistakeContext& context) {
    if (!IsTwosComplement(context.Kind) || SignedValue(right) >= 0) return std::nullopt;
    return LowBytes(LoadLittleEndian(right.data(), right.size()) - 1, right.size());
}

// All the bytes of the 32-bit value read, as many as it needs, where the width keeps fewer.
std::optional<TBytes> NotCutToWidth(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    const std::size_t width = right.size();
    if (width * 8 >= kWholeNumberReadBits) return std::nullopt;
    const std::int64_t value = ReadWholeNumber(context.Text);
    for (std::size_t count = width; count <= kWholeNumberReadBits / 8; ++count) {
        const std::int64_t half = std::int64_t{1} << (8 * count - 1);
        if (value >= -half && value < 2 * half) {
            if (count == width) return std::nullopt;
            return LowBytes(static_cast<std::uint32_t>(value), count);
        }
    }
    return std::nullopt;
}

// The decimal digits of the number typed taken for hexadecimal ones: 1234 as $1234.
std::optional<TBytes> DecimalDigitsAsHex(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    const TScannedWhole number = ScanWholeNumber(context.Text);
    std::u16string_view digits = number.Digits;
    while (!digits.empty() && digits.front() == u'0') digits.remove_prefix(1);
    const unsigned bits = static_cast<unsigned>(right.size() * 8);
    if (number.Hex || digits.empty() || digits.size() * 4 > bits) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char16_t digit : digits) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        magnitude = magnitude << 4 | static_cast<std::uint64_t>(digit - u'0');
    }
    if (number.Negative && (magnitude >> (bits - 1)) != 0) return std::nullopt;
    return LowBytes(number.Negative ? 0 - magnitude : magnitude, right.size());
}

// The absolute value where the text is negative: the bytes of the number without its minus.
std::optional<TBytes> MinusLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Kind).Family == TKindFamily::WholeNumber) {
        if (!ScanWholeNumber(context.Text).Negative) return std::nullopt;
        return LowBytes(0 - static_cast<std::uint64_t>(ReadWholeNumber(context.Text)), right.size());
    }
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed || !typed->Negative) return std::nullopt;
    if (IsTwosComplement(context.Kind))
        return LowBytes(0 - static_cast<std::uint64_t>(SignedValue(right)), right.size());
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr) return std::nullopt;
    TBytes out = right;
    SetBits(out, layout->Sign.Low, 1, 0);
    return out;
}

// A negative 32-bit value read into Int64 with zeros above it instead of copies of its sign bit.
std::optional<TBytes> SignNotExtended(const TBytes& right, const TMistakeContext& context) {
    constexpr std::size_t readBytes = kWholeNumberReadBits / 8;
    if (KindFacts(context.Kind).Family != TKindFamily::WholeNumber || right.size() <= readBytes) return std::nullopt;
    if (SignedValue(TBytes(right.begin(), right.begin() + readBytes)) >= 0) return std::nullopt;
    TBytes out = right;
    std::fill(out.begin() + readBytes, out.end(), 0);
    return out;
}

// --- Currency ---

// The value itself as the whole number, rounded half to even, without the factor 10000.
std::optional<TBytes> CurrencyNotScaled(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkScaled64) return std::nullopt;
    constexpr std::int64_t factor = kScaledFactor;
    const std::int64_t scaled = SignedValue(right);
    std::int64_t whole = scaled / factor;
    const std::int64_t rest = scaled % factor;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > factor || (twice == factor && whole % 2 != 0)) whole += scaled < 0 ? -1 : 1;
    return LowBytes(static_cast<std::uint64_t>(whole), right.size());
}

// The value without the factor 10000 and without its decimal places: 1,5 as 1.
std::optional<TBytes> CurrencyNotScaledCut(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkScaled64) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(SignedValue(right) / kScaledFactor), right.size());
}

// The digits as typed, the separator left out: 1,5 as 15, as if the decimal places were only
// those typed.
std::optional<TBytes> CurrencySeparatorLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkScaled64) return std::nullopt;
    const auto number = ScanRealNumber(context.Text, context.Separator);
    if (!number || number->Exponent != 0 || number->FractionDigits.empty()) return std::nullopt;
    const mpz_class digits(Utf16ToUtf8(std::u16string(number->IntegerDigits) + std::u16string(number->FractionDigits)),
                           10);
    const mpz_class whole = number->Negative ? mpz_class(-digits) : digits;
    if (!whole.fits_slong_p()) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(whole.get_si()), right.size());
}

// Comp and Currency: a number halfway between two whole numbers rounded away from zero, as at
// school, where the program rounds it to the even one.
std::optional<TBytes> HalfAwayFromZero(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkRounded64 && context.Kind != vkScaled64) return std::nullopt;
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed) return std::nullopt;
    const mpq_class scaled = typed->Magnitude * (context.Kind == vkScaled64 ? mpq_class(kScaledFactor) : mpq_class(1));
    if (scaled.get_den() != 2) return std::nullopt;
    const mpz_class away = (scaled.get_num() + 1) / 2;
    const mpz_class whole = typed->Negative ? mpz_class(-away) : away;
    if (!whole.fits_slong_p()) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(whole.get_si()), right.size());
}

// --- binary reals ---

std::optional<TBytes> ExponentWithBias(const TBytes& right, const TMistakeContext& context, long bias) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr || !IsNormal(*layout, right)) return std::nullopt;
    const long stored = static_cast<long>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
    const long exponent = stored - layout->Bias + bias;
    TBytes out = right;
    SetBits(out, layout->Exponent.Low, layout->Exponent.Bits, static_cast<std::uint64_t>(exponent));
    return out;
}

std::optional<TBytes> WithoutBias(const TBytes& right, const TMistakeContext& context) {
    return ExponentWithBias(right, context, 0);
}

// Another layout's bias, where the exponent it gives still fits this layout as a normal one.
TApply WithBiasOf(const TRealFormat& other) {
    return [&other](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        const TRealFormat* layout = LayoutOf(context.Kind);
        if (layout == nullptr || layout->Bias == other.Bias || !IsNormal(*layout, right)) return std::nullopt;
        const long stored = static_cast<long>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
        const long exponent = stored - layout->Bias + other.Bias;
        if (exponent < 1 || exponent > static_cast<long>(layout->LargestFiniteExponent())) return std::nullopt;
        return ExponentWithBias(right, context, other.Bias);
    };
}

// The leading 1 written as the first bit of the fraction, the rest moved one place down.
std::optional<TBytes> HiddenOneStored(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr || layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    const TBitField& fraction = layout->Fraction;
    const std::uint64_t bits = GetBits(right, fraction.Low, fraction.Bits);
    TBytes out = right;
    SetBits(out, fraction.Low, fraction.Bits, std::uint64_t{1} << (fraction.Bits - 1) | bits >> 1);
    return out;
}

// The 80-bit significand written without its integer bit, as the hidden-one layouts have it.
std::optional<TBytes> ExplicitOneLeftOut(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Kind);
    if (layout == nullptr || !layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    const unsigned bits = layout->Fraction.Bits + 1;
    TBytes out = right;
    SetBits(out, layout->Fraction.Low, bits, GetBits(right, layout->Fraction.Low, bits) << 1);
    return out;
}

// The next value of the layout toward zero from a finite non-zero one.
TBytes NextTowardZero(const TRealFormat& layout, const TBytes& bytes) {
    TBytes out = bytes;
    std::uint64_t exponent = GetBits(bytes, layout.Exponent.Low, layout.Exponent.Bits);
    if (layout.ExplicitIntegerBit()) {
        const unsigned bits = layout.Fraction.Bits + 1;
        std::uint64_t significand = GetBits(bytes, layout.Fraction.Low, bits);
        const std::uint64_t integerBit = std::uint64_t{1} << layout.Fraction.Bits;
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
        if (fraction == 0) {
            --exponent;
            fraction = layout.Fraction.AllOnes();
        } else {
            --fraction;
        }
        if (exponent == 0 && !layout.HasDenormals) return TBytes(bytes.size(), 0);
        SetBits(out, layout.Fraction.Low, layout.Fraction.Bits, fraction);
    }
    SetBits(out, layout.Exponent.Low, layout.Exponent.Bits, exponent);
    return out;
}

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
        if (!whole.fits_slong_p()) return std::nullopt;
        return LowBytes(static_cast<std::uint64_t>(whole.get_si()), right.size());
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
    if (context.Kind != vkShortText || right.size() < 2) return std::nullopt;
    return TBytes(right.begin() + 1, right.end());
}

std::optional<TBytes> ZeroAfterShortText(const TBytes& right, const TMistakeContext& context, bool counted) {
    if (context.Kind != vkShortText || (counted && right[0] == kShortTextMaxBytes)) return std::nullopt;
    TBytes out = right;
    if (counted) ++out[0];
    out.push_back(0);
    return out;
}

// The characters as C has them: no length byte, a zero after them.
std::optional<TBytes> ShortTextAsCString(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkShortText) return std::nullopt;
    TBytes out(right.begin() + 1, right.end());
    out.push_back(0);
    return out;
}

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
    ++header.Length;
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

std::optional<TBytes> ZeroLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    const std::uint32_t elementSize = ReadHeapStringHeader(right.data()).ElementSize;
    return TBytes(right.begin(), right.end() - elementSize);
}

// UnicodeString's length counted in bytes, two for each code unit.
std::optional<TBytes> LengthInBytes(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkWideRef || !IsHeapString(right, context)) return std::nullopt;
    THeapStringHeader header = ReadHeapStringHeader(right.data());
    header.Length *= header.ElementSize;
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

TBytes HeapStringOf(std::string_view bytes) {
    TBytes out(HeapStringBytes(bytes.size(), 1), 0);
    WriteHeapStringHeader({1, static_cast<std::uint32_t>(bytes.size())}, out.data());
    std::copy(bytes.begin(), bytes.end(), out.begin() + THeapStringHeader::Size);
    return out;
}

TApply InCodePage(std::uint32_t codePage) {
    return [codePage](const TBytes&, const TMistakeContext& context) -> std::optional<TBytes> {
        if (context.Kind != vkShortText && context.Kind != vkAnsiRef) return std::nullopt;
        if (context.CodePage == codePage || context.Text.empty() || !context.CodePageConversion) return std::nullopt;
        const TAnsiConversion* conversion = context.CodePageConversion(codePage);
        if (conversion == nullptr) return std::nullopt;
        if (context.Kind == vkAnsiRef) return HeapStringOf(conversion->FromUnicode(context.Text));
        std::uint8_t kept[kShortTextMaxBytes];
        const std::size_t keptBytes = ConvertShortText(context.Text, *conversion, kept).KeptBytes;
        TBytes out(keptBytes + 1, static_cast<std::uint8_t>(keptBytes));
        std::copy(kept, kept + keptBytes, out.begin() + 1);
        return out;
    };
}

// --- Char and Boolean ---

char16_t CodeUnitOf(const TBytes& right) { return static_cast<char16_t>(right[0] | right[1] << 8); }

std::optional<TBytes> CharAsOneByte(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkChar16) return std::nullopt;
    return TBytes{right[0]};
}

// The character's byte in the code page AnsiString uses, and a zero after it.
std::optional<TBytes> CharInSystemCodePage(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkChar16 || context.CodePage == kUtf8CodePage || !context.CodePageConversion)
        return std::nullopt;
    const std::u16string character(1, CodeUnitOf(right));
    const TAnsiConversion* conversion = context.CodePageConversion(context.CodePage);
    if (character[0] < 0x80 || conversion == nullptr) return std::nullopt;
    const std::string bytes = conversion->FromUnicode(character);
    if (conversion->ToUnicode(bytes) != character) return std::nullopt;  // the code page lacks it
    TBytes out(bytes.begin(), bytes.end());
    if (out.size() == 1) out.push_back(0);
    return out;
}

std::optional<TBytes> CharInUtf8(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkChar16) return std::nullopt;
    const char16_t unit = CodeUnitOf(right);
    if (unit < 0x80 || (unit >= 0xD800 && unit <= 0xDFFF)) return std::nullopt;  // a lone half has no UTF-8
    const std::string bytes = Utf16ToUtf8(std::u16string(1, unit));
    return TBytes(bytes.begin(), bytes.end());
}

std::optional<TBytes> TrueAsAllOnes(const TBytes& right, const TMistakeContext& context) {
    if (context.Kind != vkBoolean || right != TBytes{1}) return std::nullopt;
    return TBytes{0xFF};
}

// Every mistake answers only with bytes that differ from the right ones.
TApply OnlyChanges(TApply apply) {
    return [apply = std::move(apply)](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        auto out = apply(right, context);
        if (out && *out == right) return std::nullopt;
        return out;
    };
}

std::u16string Bias(const TRealFormat& layout) { return analysis::Decimal(layout.Bias); }

TMistake BiasOf(const TRealFormat& other, std::u16string_view type) {
    return {u"exponent s posunem jiného typu (" + Bias(other) + u")",
            u"Ke skutečnému exponentu je přičten posun " + Bias(other) + u", který patří typu " + std::u16string(type) +
                u". Každý typ má svůj posun (bias): Single " + Bias(kBinary32) + u", Real a Double " + Bias(kBinary64) +
                u", Extended " + Bias(kExtended80) + u", Real48 " + Bias(kReal48) +
                u"; uložený exponent = skutečný exponent + posun.",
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
        {u"Char zapsaný jako jeden bajt",
         u"Char zabírá 2 bajty: ukládá kódovou jednotku UTF-16 v pořadí little-endian, nejnižší bajt první. Oba bajty má "
         u"i znak z ASCII: A = $41 se uloží jako $41 $0.",
         CharAsOneByte},
        {u"Char zapsaný v kódové stránce systému",
         u"Znak je zapsán bajtem kódové stránky systému, jak ho ukládají AnsiString a ShortString. Char na kódové "
         u"stránce nezávisí, ukládá kódovou jednotku UTF-16 (2 bajty, nejnižší bajt první): ž = $17E se uloží jako "
         u"$7E $1, i když v kódové stránce 1250 je ž bajt $9E.",
         CharInSystemCodePage},
        {u"Char zapsaný v UTF-8",
         u"Znak je zapsán v UTF-8 (ž jako $C5 $BE). Char ukládá kódovou jednotku UTF-16 (2 bajty, nejnižší bajt "
         u"první): ž = $17E se uloží jako $7E $1.",
         CharInUtf8},
        {u"True zapsané jako $FF",
         u"Boolean ukládá True jako $1 a False jako $0. $FF (všech 8 bitů 1, ve dvojkovém doplňku -1) znamená pravdu "
         u"v některých jiných jazycích; Boolean ukládá True vždy jako $1.",
         TrueAsAllOnes},
        {u"hodnota nezkrácená na šířku typu",
         u"Zapsány jsou všechny bajty hodnoty, i ty, které se do proměnné nevejdou. Proměnná má jen tolik bajtů, "
         u"kolik je šířka typu: uloží se nejnižší bajty, ostatní se zahodí (300 = $12C, do 1 bajtu se uloží $2C = 44).",
         NotCutToWidth},
        // Before the ones' complement: Comp -2,5 rounded as at school is -3, which is also -2
        // with its bits inverted, and the half in the text is the likelier cause.
        {u"polovina zaokrouhlená od nuly (jako ve škole) místo k sudému číslu",
         u"Číslo (u Currency hodnota × 10000) leží přesně uprostřed mezi dvěma celými čísly a odpověď ho "
         u"zaokrouhluje od nuly, jak se to učí ve škole (2,5 na 3). Comp a Currency ale zaokrouhlují polovinu "
         u"k sudému číslu: v Comp se 2,5 uloží jako 2, 3,5 jako 4 a -2,5 jako -2.",
         HalfAwayFromZero},
        {u"přímý kód (znaménko a absolutní hodnota) místo dvojkového doplňku",
         u"Záporné číslo je zapsáno jako absolutní hodnota s nastaveným znaménkovým bitem. Celá čísla se ukládají "
         u"ve dvojkovém doplňku: obrátíme všechny bity absolutní hodnoty (0 na 1, 1 na 0) a přičteme 1.",
         SignAndMagnitude},
        {u"jedničkový doplněk místo dvojkového doplňku",
         u"Bity absolutní hodnoty jsou obrácené, chybí však přičtení 1. Dvojkový doplněk: obrátíme všechny bity "
         u"(0 na 1, 1 na 0) a přičteme 1.",
         OnesComplement},
        {u"chybí znaménko minus",
         u"Odpověď patří číslu bez znaménka minus, jeho absolutní hodnotě. Celá čísla, Comp a Currency ukládají "
         u"záporné číslo ve dvojkovém doplňku (SmallInt -2 jako $FE $FF, ne $2 $0). Záporné reálné "
         u"číslo má znaménkový bit 1.",
         MinusLeftOut},
        {u"chybí rozšíření znaménka",
         u"Bajty 4 až 7 jsou zapsány jako $0. Program čte každý text jako 32bitové celé číslo se znaménkem a do "
         u"Int64 ho rozšíří: bity 32 až 63 čísla jsou kopie znaménkového bitu (rozšíření znaménka), u záporného "
         u"čísla jsou tedy bajty 4 až 7 $FF (-3 se uloží jako $FD $FF $FF $FF $FF $FF $FF $FF).",
         SignNotExtended},
        {u"desítkové číslice zapsané jako šestnáctkové",
         u"Desítkové číslice čísla jsou zapsány, jako by byly šestnáctkové: 1234 jako $1234, tedy bajty $34 $12. "
         u"Číslo je třeba nejdřív převést do šestnáctkové soustavy: 1234 = $4D2, v typu SmallInt se uloží jako "
         u"$D2 $4.",
         DecimalDigitsAsHex},
        {u"exponent bez posunu",
         u"Do exponentu je zapsán skutečný exponent. Ukládá se exponent s posunem (bias): uložený exponent = "
         u"skutečný exponent + posun.",
         WithoutBias},
        BiasOf(kBinary32, u"Single"),
        BiasOf(kBinary64, u"Double"),
        // Extended's bias fits no narrower exponent field, and Extended's own field takes the
        // others' biases: it is no mistake of its own.
        BiasOf(kReal48, u"Real48"),
        {u"skrytá jednička uložena",
         u"Do mantisy je zapsána i jednička před řádovou čárkou. U normalizovaného čísla je vždy 1, proto se "
         u"neukládá (skrytá jednička): mantisa obsahuje jen bity za řádovou čárkou.",
         HiddenOneStored},
        {u"explicitní jednička vynechána",
         u"Mantisa je zapsána jako u typu Double, bez jedničky před řádovou čárkou. Extended ji ukládá: "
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
        {u"řetězec jazyka C místo textu s bajtem délky",
         u"Znaky jsou zapsány jako řetězec jazyka C: bez bajtu délky a s ukončovací nulou. ShortString začíná "
         u"bajtem délky (bajt 0 udává, kolik bajtů znaků následuje) a ukončovací nulu nemá.",
         ShortTextAsCString},
        {u"chybí hlavička řetězce",
         u"Odkaz ukazuje na první znak řetězce na haldě; před ním, na nižších adresách, leží hlavička řetězce: "
         u"4 bajty velikosti znaku a 4 bajty délky.",
         HeaderLeftOut},
        {u"ukončovací nula započtena do délky",
         u"Délka v hlavičce řetězce počítá jen znaky; ukončovací nula za posledním znakem se do ní nepočítá.",
         ZeroInLength},
        {u"délka UnicodeString počítaná v bajtech",
         u"Délka v hlavičce řetězce UnicodeString počítá kódové jednotky UTF-16, ne bajty: „čau“ má délku 3, "
         u"i když jeho znaky zabírají 6 bajtů. Ukončovací nula se do délky nepočítá.",
         LengthInBytes},
        {u"chybí ukončovací nula",
         u"Za posledním znakem řetězce na haldě leží ukončovací nula: jeden znak s kódem 0 (o velikosti znaku řetězce).",
         ZeroLeftOut},
        CodePageMistake(1250, u"Windows-1250"),
        CodePageMistake(1252, u"Windows-1252"),
        CodePageMistake(28592, u"ISO 8859-2"),
        CodePageMistake(852, u"DOS Latin 2"),
        CodePageMistake(kUtf8CodePage, u"UTF-8"),
        {u"šestnáctkový zápis čísla přepsaný do bajtů zleva",
         u"Šestnáctkové číslice čísla jsou přepsány do bajtů tak, jak se čtou, od nejvyšších: Integer 1000 = $3E8 "
         u"pak dá $3 $E8 $0 $0. Procesor x86 ukládá vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese "
         u"(bajt 0) je nejnižší bajt, 1000 se uloží jako $E8 $3 $0 $0.",
         HexDigitsFromTheLeft, true},
        {u"Currency bez násobení 10000",
         u"Zapsána je hodnota sama, zaokrouhlená na celé číslo. Currency ukládá celé číslo hodnota × 10000 (pevná řádová čárka): "
         u"1 se uloží jako 10000 = $2710, tedy bajty $10 $27 $0 $0 $0 $0 $0 $0.",
         CurrencyNotScaled},
        {u"Currency bez násobení 10000, desetinná místa zahozena",
         u"Zapsána je jen celá část hodnoty, desetinná místa jsou zahozena (1,5 jako 1). Currency ukládá celé číslo "
         u"hodnota × 10000 (pevná řádová čárka, 4 desetinná místa): 1,5 se uloží jako 15000 = $3A98, tedy bajty "
         u"$98 $3A $0 $0 $0 $0 $0 $0.",
         CurrencyNotScaledCut},
        {u"číslice opsané bez desetinného oddělovače místo násobení 10000",
         u"Zapsány jsou číslice hodnoty bez desetinného oddělovače (1,5 jako 15). Currency má vždy 4 desetinná místa a ukládá celé číslo hodnota × 10000: 1,5 se "
         u"uloží jako 15000 = $3A98, tedy bajty $98 $3A $0 $0 $0 $0 $0 $0.",
         CurrencySeparatorLeftOut},
        {u"bajty v opačném pořadí (big-endian)",
         u"Bajty jsou zapsány od nejvyššího: nejvyšší bajt stojí na nejnižší adrese. Procesor x86 ukládá "
         u"vícebajtové hodnoty v pořadí little-endian: na nejnižší adrese (bajt 0) je nejnižší bajt.",
         Reversed, true},
    };
    for (TMistake& mistake : table) mistake.Apply = OnlyChanges(std::move(mistake.Apply));
    return table;
}

}  // namespace

const std::vector<TMistake>& Mistakes() {
    static const std::vector<TMistake> table = BuildMistakes();
    return table;
}

TBytes AnswerBytes(TVariableKind kind, const std::uint8_t* stored, const THeap& heap) {
    if (kind == vkShortText) return TBytes(stored, stored + 1 + stored[0]);
    if (!IsReferenceKind(kind)) return TBytes(stored, stored + KindFacts(kind).StorageSize);
    const std::uint32_t address = LoadLittleEndian32(stored);
    if (address == 0) return TBytes(stored, stored + kReferenceSize);
    const THeapStringHeader header = heap.StringHeader(address);
    const std::uint8_t* first = heap.Resolve(address) - THeapStringHeader::Size;
    return TBytes(first, first + HeapStringBytes(header.Length, header.ElementSize));
}

}  // namespace bajty::teaching
