// Decoding binary32, binary64, the 80-bit extended format and the 6-byte real from bytes.
#include "core/analysis/RealLayouts.h"

#include <cassert>

#include "core/LittleEndian.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"

namespace bajty::analysis {
namespace {

constexpr TRealLayout kFloat32{vkFloat32, 4, 8, 23, 127, false, true, true};
constexpr TRealLayout kFloat48{vkFloat48, 6, 8, 39, 129, false, false, false};
constexpr TRealLayout kFloat64{vkFloat64, 8, 11, 52, 1023, false, true, true};
constexpr TRealLayout kFloat80{vkFloat80, 10, 15, 63, 16383, true, true, true};

std::uint64_t LowBits(unsigned count) { return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1; }

// Sign, exponent field and fraction field as the bytes hold them; the 6-byte real keeps
// its exponent in the first byte, the others at the top.
TRealFields RawFields(const TRealLayout& layout, const std::uint8_t* bytes) {
    TRealFields f;
    if (layout.Kind == vkFloat48) {
        const std::uint64_t upper = LoadLittleEndian(bytes + 1, 5);
        f.StoredExponent = bytes[0];
        f.Fraction = upper & LowBits(39);
        f.Negative = (bytes[5] & 0x80) != 0;
    } else if (layout.Kind == vkFloat80) {
        const std::uint64_t significand = LoadLittleEndian(bytes, 8);
        const std::uint64_t top = LoadLittleEndian(bytes + 8, 2);
        f.StoredExponent = static_cast<std::uint32_t>(top & 0x7FFF);
        f.Negative = (top & 0x8000) != 0;
        f.IntegerBit = (significand >> 63) != 0;
        f.Fraction = significand & LowBits(63);
    } else {
        const std::uint64_t all = LoadLittleEndian(bytes, layout.Size);
        f.Fraction = all & LowBits(layout.FractionBits);
        f.StoredExponent = static_cast<std::uint32_t>((all >> layout.FractionBits) & LowBits(layout.ExponentBits));
        f.Negative = (all >> (layout.Size * 8 - 1)) != 0;
    }
    return f;
}

TRealClass Classify(const TRealLayout& layout, const TRealFields& f) {
    const std::uint32_t allOnes = static_cast<std::uint32_t>(LowBits(layout.ExponentBits));
    if (layout.Kind == vkFloat48) return f.StoredExponent == 0 ? TRealClass::Zero : TRealClass::Normal;
    if (f.StoredExponent == allOnes) return f.Fraction == 0 ? TRealClass::Infinity : TRealClass::NaN;
    if (f.StoredExponent == 0) return (f.Fraction == 0 && !f.IntegerBit) ? TRealClass::Zero : TRealClass::Denormal;
    if (layout.ExplicitIntegerBit && !f.IntegerBit) return TRealClass::Unnormal;
    return TRealClass::Normal;
}

}  // namespace

bool IsBinaryRealKind(TVariableKind kind) {
    return kind == vkFloat32 || kind == vkFloat48 || kind == vkFloat64 || kind == vkFloat80;
}

const TRealLayout& RealLayoutOf(TVariableKind kind) {
    assert(IsBinaryRealKind(kind));
    switch (kind) {
    case vkFloat32:
        return kFloat32;
    case vkFloat48:
        return kFloat48;
    case vkFloat64:
        return kFloat64;
    default:
        return kFloat80;
    }
}

TRealFields DecodeReal(const TRealLayout& layout, const std::uint8_t* bytes) {
    TRealFields f = RawFields(layout, bytes);
    if (!layout.ExplicitIntegerBit) f.IntegerBit = f.StoredExponent != 0;
    f.Class = Classify(layout, f);
    // A stored exponent of 0 counts as 1 for denormals: their integer bit is 0, not a lower power.
    const int exponent = static_cast<int>(f.StoredExponent == 0 ? 1 : f.StoredExponent);
    f.UnbiasedExponent = exponent - layout.Bias;
    if (f.Class == TRealClass::Infinity || f.Class == TRealClass::NaN || f.Class == TRealClass::Zero) {
        f.Value = 0;
        return f;
    }
    mpz_class significand(static_cast<unsigned long>(f.Fraction >> 32));
    significand = (significand << 32) + static_cast<unsigned long>(f.Fraction & 0xFFFFFFFFu);
    if (f.IntegerBit) significand += mpz_class(1) << layout.FractionBits;
    f.Value = mpq_class(significand) * PowerOfTwo(f.UnbiasedExponent - static_cast<long>(layout.FractionBits));
    if (f.Negative) f.Value = -f.Value;
    return f;
}

mpq_class LargestFinite(const TRealLayout& layout) {
    // The 6-byte real has no reserved exponent: 255 holds finite values.
    const long top = static_cast<long>(LowBits(layout.ExponentBits)) - (layout.HasSpecials ? 1 : 0) - layout.Bias;
    return (PowerOfTwo(1) - PowerOfTwo(-static_cast<long>(layout.FractionBits))) * PowerOfTwo(top);
}

mpq_class SmallestPositive(const TRealLayout& layout) {
    const long lowest = 1 - layout.Bias;
    return layout.HasDenormals ? PowerOfTwo(lowest - static_cast<long>(layout.FractionBits)) : PowerOfTwo(lowest);
}

namespace {

// The magnitude one step away from |value| in the given direction; nothing past the largest.
std::optional<mpq_class> StepMagnitude(const TRealLayout& layout, const TRealFields& f, bool up) {
    const mpq_class magnitude = abs(f.Value);
    if (sgn(magnitude) == 0) return up ? std::optional<mpq_class>(SmallestPositive(layout)) : std::nullopt;
    const long fractionBits = static_cast<long>(layout.FractionBits);
    const mpq_class spacing =
        f.Class == TRealClass::Denormal ? SmallestPositive(layout) : PowerOfTwo(f.UnbiasedExponent - fractionBits);
    if (up) {
        const mpq_class next = magnitude + spacing;
        if (next > LargestFinite(layout)) return std::nullopt;
        return next;
    }
    if (!layout.HasDenormals && magnitude == SmallestPositive(layout)) return mpq_class(0);
    // At the bottom of a binade (a power of two) the values below lie twice as close.
    const bool powerOfTwo = f.Class == TRealClass::Normal && f.Fraction == 0 && f.StoredExponent > 1;
    return magnitude - (powerOfTwo ? mpq_class(spacing / 2) : spacing);
}

std::optional<mpq_class> Neighbour(const TRealLayout& layout, const TRealFields& f, bool larger) {
    if (f.Class != TRealClass::Zero && f.Class != TRealClass::Normal && f.Class != TRealClass::Denormal)
        return std::nullopt;
    if (f.Class == TRealClass::Zero) {
        const mpq_class smallest = SmallestPositive(layout);
        return larger ? smallest : mpq_class(-smallest);
    }
    // Away from zero for the larger of a positive value and the smaller of a negative one.
    const bool away = larger != f.Negative;
    const auto magnitude = StepMagnitude(layout, f, away);
    if (!magnitude) return std::nullopt;
    return f.Negative ? mpq_class(-*magnitude) : *magnitude;
}

}  // namespace

std::optional<mpq_class> NearestInLayout(const TRealLayout& layout, const mpq_class& value) {
    if (sgn(value) == 0) return value;
    const long fractionBits = static_cast<long>(layout.FractionBits);
    const long lowestExponent = 1 - layout.Bias;
    mpq_class nearest;
    if (!layout.HasDenormals && FloorLog2(value) < lowestExponent) {
        const mpq_class smallest = SmallestPositive(layout);
        nearest = abs(value) * 2 > smallest ? smallest : mpq_class(0);
        if (sgn(value) < 0) nearest = -nearest;
    } else {
        nearest = RoundToPrecision(value, fractionBits + 1, lowestExponent - fractionBits);
    }
    if (abs(nearest) > LargestFinite(layout)) return std::nullopt;
    return nearest;
}

std::optional<mpq_class> NextLarger(const TRealLayout& layout, const TRealFields& fields) {
    return Neighbour(layout, fields, true);
}

std::optional<mpq_class> NextSmaller(const TRealLayout& layout, const TRealFields& fields) {
    return Neighbour(layout, fields, false);
}

}  // namespace bajty::analysis
