// The mistakes of the numeric kinds, each a function from the right bytes to the bytes it
// gives: the byte order, the whole numbers, Comp and Currency, the binary reals.
#include <gmpxx.h>

#include <algorithm>
#include <cstring>

#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealEncoders.h"
#include "core/real/RealNumber.h"
#include "core/teaching/MistakeMakers.h"
#include "core/whole/WholeNumber.h"

namespace bajty::teaching::make {
namespace {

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

// A negative number typed and stored: Byte 200 is stored as $C8 too, and is no negative number.
bool IsNegative(const TBytes& right, const TMistakeContext& context) {
    if (!IsTwosComplement(context.Type.Kind) || SignedValue(right) >= 0) return false;
    return KindFacts(context.Type.Kind).Family != TKindFamily::WholeNumber || ReadWholeNumber(context.Text) < 0;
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

}  // namespace

// --- byte order ---

std::optional<TBytes> Reversed(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Type.Kind).Family == TKindFamily::Text || context.Type.Kind == vkChar16 || right.size() < 2)
        return std::nullopt;
    return TBytes(right.rbegin(), right.rend());
}

// The number's hexadecimal digits copied into the bytes as they are read, from byte 0 on, and
// zeros after them: 1000 = $3E8 as $3 $E8 $0 $0. Where the digits fill every byte, that is the
// reversed order, named by its own mistake.
std::optional<TBytes> HexDigitsFromTheLeft(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Type.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    std::size_t used = right.size();
    while (used > 0 && right[used - 1] == 0) --used;
    if (used < 2 || used == right.size()) return std::nullopt;
    TBytes out(right.size(), 0);
    for (std::size_t i = 0; i < used; ++i) out[i] = right[used - 1 - i];
    return out;
}

// --- whole numbers ---

std::optional<TBytes> SignAndMagnitude(const TBytes& right, const TMistakeContext& context) {
    if (!IsNegative(right, context)) return std::nullopt;
    const std::int64_t value = SignedValue(right);
    const unsigned bits = static_cast<unsigned>(right.size() * 8);
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
    const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
    if (magnitude & signBit) return std::nullopt;  // the most negative value has no magnitude in the width
    return LowBytes(magnitude | signBit, right.size());
}

std::optional<TBytes> OnesComplement(const TBytes& right, const TMistakeContext& context) {
    if (!IsNegative(right, context)) return std::nullopt;
    return LowBytes(LoadLittleEndian(right.data(), right.size()) - 1, right.size());
}

// All the bytes of the 32-bit value read, as many as it needs, where the width keeps fewer.
std::optional<TBytes> NotCutToWidth(const TBytes& right, const TMistakeContext& context) {
    if (KindFacts(context.Type.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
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
    if (KindFacts(context.Type.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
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
    if (KindFacts(context.Type.Kind).Family == TKindFamily::WholeNumber) {
        if (!ScanWholeNumber(context.Text).Negative) return std::nullopt;
        return LowBytes(0 - static_cast<std::uint64_t>(ReadWholeNumber(context.Text)), right.size());
    }
    if (!IsTwosComplement(context.Type.Kind)) return std::nullopt;
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed || !typed->Negative) return std::nullopt;
    return LowBytes(0 - static_cast<std::uint64_t>(SignedValue(right)), right.size());
}

// A binary real typed negative with its sign bit 0.
std::optional<TBytes> SignBitLeftOut(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr) return std::nullopt;
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed || !typed->Negative) return std::nullopt;
    TBytes out = right;
    SetBits(out, layout->Sign.Low, 1, 0);
    return out;
}

namespace {

// The fewest bytes whose complement is the whole negative value: above them only $FF, and the
// highest bit of the last of them set.
std::size_t FewestBytes(const TBytes& right) {
    std::size_t own = right.size();
    while (own > 1 && right[own - 1] == 0xFF && (right[own - 2] & 0x80) != 0) --own;
    return own;
}

}  // namespace

// A negative number's two's complement written in fewer bytes than the type has, and zeros
// above it instead of copies of its sign bit: SmallInt -3 as $FD $0, Int64 -3 as $FD $FF $FF
// $FF $0 $0 $0 $0. Only where the complement in those bytes is the whole value.
TApply SignNotExtendedFrom(std::size_t count) {
    return [count](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        if (!IsNegative(right, context)) return std::nullopt;
        const std::size_t bytes = count == 0 ? FewestBytes(right) : count;
        if (right.size() <= bytes) return std::nullopt;
        if (SignedValue(TBytes(right.begin(), right.begin() + bytes)) >= 0) return std::nullopt;
        if (!std::all_of(right.begin() + bytes, right.end(), [](std::uint8_t b) { return b == 0xFF; }))
            return std::nullopt;
        TBytes out = right;
        std::fill(out.begin() + bytes, out.end(), 0);
        return out;
    };
}

// --- Currency ---

// The value itself as the whole number, rounded half to even, without the factor 10000.
std::optional<TBytes> CurrencyNotScaled(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkScaled64) return std::nullopt;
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
    if (context.Type.Kind != vkScaled64) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(SignedValue(right) / kScaledFactor), right.size());
}

// The digits as typed, the separator left out: 1,5 as 15, as if the decimal places were only
// those typed.
std::optional<TBytes> CurrencySeparatorLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkScaled64) return std::nullopt;
    const auto number = ScanRealNumber(context.Text, context.Separator);
    if (!number || number->Exponent != 0 || number->FractionDigits.empty()) return std::nullopt;
    const mpz_class digits(Utf16ToUtf8(std::u16string(number->IntegerDigits) + std::u16string(number->FractionDigits)),
                           10);
    const mpz_class whole = number->Negative ? mpz_class(-digits) : digits;
    const auto integer = analysis::Int64Of(whole);
    if (!integer) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(*integer), right.size());
}

// Comp and Currency: a number halfway between two whole numbers rounded away from zero, as at
// school, where the program rounds it to the even one.
std::optional<TBytes> HalfAwayFromZero(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkRounded64 && context.Type.Kind != vkScaled64) return std::nullopt;
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed) return std::nullopt;
    const mpq_class scaled =
        typed->Magnitude * (context.Type.Kind == vkScaled64 ? mpq_class(kScaledFactor) : mpq_class(1));
    if (scaled.get_den() != 2) return std::nullopt;
    const mpz_class away = (scaled.get_num() + 1) / 2;
    const mpz_class whole = typed->Negative ? mpz_class(-away) : away;
    const auto integer = analysis::Int64Of(whole);
    if (!integer) return std::nullopt;
    return LowBytes(static_cast<std::uint64_t>(*integer), right.size());
}

// --- another type ---

TApply StoredAs(TVariableKind other, std::vector<std::u16string_view> types) {
    return [other, types](const TBytes&, const TMistakeContext& context) -> std::optional<TBytes> {
        if (std::find(types.begin(), types.end(), context.Type.Name) == types.end()) return std::nullopt;
        TBytes out(KindFacts(other).StorageSize);
        if (!TryEncodeRealValue(other, context.Text, context.Separator, out.data())) return std::nullopt;
        return out;
    };
}

// --- binary reals ---

namespace {

std::optional<TBytes> ExponentWithBias(const TBytes& right, const TMistakeContext& context, std::int64_t bias) {
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr || !IsNormal(*layout, right)) return std::nullopt;
    const auto stored = static_cast<std::int64_t>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
    const std::int64_t exponent = stored - layout->Bias + bias;
    TBytes out = right;
    SetBits(out, layout->Exponent.Low, layout->Exponent.Bits, static_cast<std::uint64_t>(exponent));
    return out;
}

}  // namespace

std::optional<TBytes> WithoutBias(const TBytes& right, const TMistakeContext& context) {
    return ExponentWithBias(right, context, 0);
}

// Another layout's bias, where the exponent it gives still fits this layout as a normal one.
TApply WithBiasOf(const TRealFormat& other) {
    return [&other](const TBytes& right, const TMistakeContext& context) -> std::optional<TBytes> {
        const TRealFormat* layout = LayoutOf(context.Type.Kind);
        if (layout == nullptr || layout->Bias == other.Bias || !IsNormal(*layout, right)) return std::nullopt;
        const auto stored = static_cast<std::int64_t>(GetBits(right, layout->Exponent.Low, layout->Exponent.Bits));
        const std::int64_t exponent = stored - layout->Bias + other.Bias;
        if (exponent < 1 || exponent > static_cast<std::int64_t>(layout->LargestFiniteExponent())) return std::nullopt;
        return ExponentWithBias(right, context, other.Bias);
    };
}

// The number written as 0,1… × 2^(e + 1), the point before its first one: the same bits, the
// exponent one higher.
std::optional<TBytes> PointBeforeTheOne(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr || !IsNormal(*layout, right)) return std::nullopt;
    if (GetBits(right, layout->Exponent.Low, layout->Exponent.Bits) >= layout->LargestFiniteExponent())
        return std::nullopt;
    return ExponentWithBias(right, context, layout->Bias + 1);
}

// The leading 1 written as the first bit of the fraction, the rest moved one place down.
std::optional<TBytes> HiddenOneStored(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr || layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    const TBitField& fraction = layout->Fraction;
    const std::uint64_t bits = GetBits(right, fraction.Low, fraction.Bits);
    TBytes out = right;
    SetBits(out, fraction.Low, fraction.Bits, std::uint64_t{1} << (fraction.Bits - 1) | bits >> 1);
    return out;
}

// The 80-bit significand written without its integer bit, as the hidden-one layouts have it.
std::optional<TBytes> ExplicitOneLeftOut(const TBytes& right, const TMistakeContext& context) {
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr || !layout->ExplicitIntegerBit() || !IsNormal(*layout, right)) return std::nullopt;
    const unsigned bits = layout->Fraction.Bits + 1;
    TBytes out = right;
    SetBits(out, layout->Fraction.Low, bits, GetBits(right, layout->Fraction.Low, bits) << 1);
    return out;
}

namespace {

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

}  // namespace

namespace {

// The value one step toward zero from the stored one, and how the number typed lies between
// the two: nearer the stored one, or exactly halfway.
struct TTowardZero {
    TBytes Bytes;
    int StoredNearer;  // the sign of |typed - toward zero| - |typed - stored|
};

std::optional<TTowardZero> StepTowardZero(const TBytes& right, const TMistakeContext& context) {
    const auto typed = analysis::ReadTypedDecimal(context.Text, context.Separator);
    if (!typed) return std::nullopt;
    if (context.Type.Kind == vkRounded64 || context.Type.Kind == vkScaled64) {
        const mpq_class scaled =
            typed->Value() * (context.Type.Kind == vkScaled64 ? mpq_class(kScaledFactor) : mpq_class(1));
        const mpz_class whole = TowardZero(scaled);
        const auto integer = analysis::Int64Of(whole);
        if (!integer) return std::nullopt;
        const mpq_class stored(analysis::WholeOf(SignedValue(right)));
        return TTowardZero{LowBytes(static_cast<std::uint64_t>(*integer), right.size()),
                           cmp(abs(scaled - mpq_class(whole)), abs(scaled - stored))};
    }
    const TRealFormat* layout = LayoutOf(context.Type.Kind);
    if (layout == nullptr) return std::nullopt;
    const analysis::TRealFields stored = analysis::DecodeReal(*layout, right.data());
    if (stored.Class != analysis::TRealClass::Normal && stored.Class != analysis::TRealClass::Denormal)
        return std::nullopt;
    if (abs(stored.Value) <= typed->Magnitude) return std::nullopt;  // already the value toward zero
    TBytes toward = NextTowardZero(*layout, right);
    const mpq_class towardValue = analysis::DecodeReal(*layout, toward.data()).Value;
    return TTowardZero{std::move(toward), cmp(abs(typed->Value() - towardValue), abs(typed->Value() - stored.Value))};
}

}  // namespace

// Only where the stored value is the nearer one: a value read twice rounded may lie farther
// from the number typed than its neighbour toward zero, and then that neighbour is no mistake.
std::optional<TBytes> Truncated(const TBytes& right, const TMistakeContext& context) {
    auto step = StepTowardZero(right, context);
    if (!step || step->StoredNearer <= 0) return std::nullopt;
    return std::move(step->Bytes);
}

std::optional<TBytes> HalfTowardZero(const TBytes& right, const TMistakeContext& context) {
    auto step = StepTowardZero(right, context);
    if (!step || step->StoredNearer != 0) return std::nullopt;
    return std::move(step->Bytes);
}

}  // namespace bajty::teaching::make
