// Decoding binary32, binary64, the 80-bit extended format and the 6-byte real from bytes.
#include "core/analysis/RealLayouts.h"

#include <cassert>

#include "core/LittleEndian.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"

namespace bajty::analysis {

// Loads just the bytes the field touches, shifts it down to bit 0 and masks off what lies above.
// The Single exponent has Low 23 and 8 bits, so bytes 2 and 3 are read; for 0,1 they give $3DCC,
// and shifted right by 7 that is 123.
std::uint64_t FieldOf(const std::uint8_t* bytes, TBitField field) {
    // A layout without such a field reads it as 0, before High() is asked for a last bit that does
    // not exist.
    if (field.Bits == 0) return 0;
    const unsigned firstByte = field.Low / 8;
    const unsigned lastByte = field.High() / 8;
    return (LoadLittleEndian(bytes + firstByte, lastByte - firstByte + 1) >> (field.Low % 8)) & field.AllOnes();
}

namespace {

TRealClass Classify(const TRealFormat& layout, const TRealFields& f) {
    // Without denormals exponent 0 means zero whatever the other bits hold, so this precedes every
    // look at the fraction.
    if (!layout.HasDenormals && f.StoredExponent == 0) return TRealClass::Zero;
    // Only a stored integer bit can disagree with the exponent field.
    const bool integerBitAmiss = layout.ExplicitIntegerBit() && !f.IntegerBit;
    // A layout without specials skips this block, and its highest exponent then belongs to
    // ordinary numbers.
    if (layout.HasSpecials && f.StoredExponent == layout.Exponent.AllOnes()) {
        if (integerBitAmiss) return f.Fraction == 0 ? TRealClass::PseudoInfinity : TRealClass::PseudoNaN;
        return f.Fraction == 0 ? TRealClass::Infinity : TRealClass::NaN;
    }
    if (f.StoredExponent == 0) {
        if (layout.ExplicitIntegerBit() && f.IntegerBit) return TRealClass::PseudoDenormal;
        return f.Fraction == 0 ? TRealClass::Zero : TRealClass::Denormal;
    }
    if (integerBitAmiss) return TRealClass::Unnormal;
    return TRealClass::Normal;
}

}  // namespace

// Pseudo-denormals and unnormals count as numeric, since their bits still give a value. Where this
// is false, Value is only a placeholder 0.
bool HasNumericValue(TRealClass type) {
    return type != TRealClass::Infinity && type != TRealClass::NaN && type != TRealClass::PseudoInfinity &&
           type != TRealClass::PseudoNaN;
}

const TRealFormat& RealLayoutOf(TVariableKind kind) {
    // The assert checks debug builds only; the caller must pass a real kind, because the pointer
    // is dereferenced next.
    assert(KindFacts(kind).RealFormat != nullptr);
    return *KindFacts(kind).RealFormat;
}

TRealFields DecodeReal(const TRealFormat& layout, const std::uint8_t* bytes) {
    TRealFields f;
    f.Negative = FieldOf(bytes, layout.Sign) != 0;
    f.StoredExponent = static_cast<std::uint32_t>(FieldOf(bytes, layout.Exponent));
    f.Fraction = FieldOf(bytes, layout.Fraction);
    f.IntegerBit = layout.ExplicitIntegerBit() ? FieldOf(bytes, layout.IntegerBit) != 0 : f.StoredExponent != 0;
    // Classify reads the exponent, fraction and integer bit, so all three must be set by now.
    f.Class = Classify(layout, f);
    // A stored exponent of 0 counts as 1 for denormals: their integer bit is 0, not a lower power.
    const int exponent = static_cast<int>(f.StoredExponent == 0 ? 1 : f.StoredExponent);
    f.UnbiasedExponent = exponent - layout.Bias;
    if (!HasNumericValue(f.Class) || f.Class == TRealClass::Zero) {
        f.Value = 0;
        return f;
    }
    // The significand is taken as a whole number and scaled once, which keeps the value exact. For
    // 0,1 in a Single it is 8388608 + 5033165 = 13421773, times 2^(-4 - 23).
    mpz_class significand = WholeOf(f.Fraction);
    if (f.IntegerBit) significand += mpz_class(1) << layout.Fraction.Bits;
    f.Value = mpq_class(significand) * PowerOfTwo(f.UnbiasedExponent - static_cast<long>(layout.Fraction.Bits));
    if (f.Negative) f.Value = -f.Value;
    return f;
}

bool IsQuietNaN(const TRealFormat& layout, const TRealFields& fields) {
    return ((fields.Fraction >> (layout.Fraction.Bits - 1)) & 1) != 0;
}

std::uint64_t NaNPayload(const TRealFormat& layout, const TRealFields& fields) {
    return fields.Fraction & (layout.Fraction.AllOnes() >> 1);
}

mpq_class LargestFinite(const TRealFormat& layout) {
    // The 6-byte real has no reserved exponent: 255 holds finite values.
    const long top = static_cast<long>(layout.LargestFiniteExponent()) - layout.Bias;
    // All fraction bits set give 2 - 2^-bits, scaled by the highest finite exponent: for Single (2
    // - 2^-23) × 2^127.
    return (PowerOfTwo(1) - PowerOfTwo(-static_cast<long>(layout.Fraction.Bits))) * PowerOfTwo(top);
}

mpq_class SmallestPositive(const TRealFormat& layout) {
    const long lowest = 1 - layout.Bias;
    return layout.HasDenormals ? PowerOfTwo(lowest - static_cast<long>(layout.Fraction.Bits)) : PowerOfTwo(lowest);
}

namespace {

// The magnitude one step away from |value| in the given direction; nothing past the largest.
std::optional<mpq_class> StepMagnitude(const TRealFormat& layout, const TRealFields& f, bool up) {
    const mpq_class magnitude = abs(f.Value);
    if (sgn(magnitude) == 0) return up ? std::optional<mpq_class>(SmallestPositive(layout)) : std::nullopt;
    const long fractionBits = static_cast<long>(layout.Fraction.Bits);
    const mpq_class spacing =
        f.Class == TRealClass::Denormal ? SmallestPositive(layout) : PowerOfTwo(f.UnbiasedExponent - fractionBits);
    if (up) {
        const mpq_class next = magnitude + spacing;
        if (next > LargestFinite(layout)) return std::nullopt;
        return next;
    }
    // With no denormals the gap under the smallest value is empty, so the next step down is zero,
    // not one spacing.
    if (!layout.HasDenormals && magnitude == SmallestPositive(layout)) return mpq_class(0);
    // At the bottom of a binade (a power of two) the values below lie twice as close.
    const bool powerOfTwo = f.Class == TRealClass::Normal && f.Fraction == 0 && f.StoredExponent > 1;
    return magnitude - (powerOfTwo ? mpq_class(spacing / 2) : spacing);
}

std::optional<mpq_class> Neighbour(const TRealFormat& layout, const TRealFields& f, bool larger) {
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

std::optional<mpq_class> NearestInLayout(const TRealFormat& layout, const mpq_class& value) {
    // Zero exists in each layout and has no binary logarithm, so it must not reach FloorLog2.
    if (sgn(value) == 0) return value;
    const long fractionBits = static_cast<long>(layout.Fraction.Bits);
    const long lowestExponent = 1 - layout.Bias;
    mpq_class nearest;
    if (!layout.HasDenormals && FloorLog2(value) < lowestExponent) {
        const mpq_class smallest = SmallestPositive(layout);
        // Only zero and the smallest value compete here; an exact half goes to zero.
        nearest = abs(value) * 2 > smallest ? smallest : mpq_class(0);
        if (sgn(value) < 0) nearest = -nearest;
    } else {
        // The last argument is the exponent of the finest unit, for Single -126 - 23 = -149, so
        // small values get fewer bits.
        nearest = RoundToPrecision(value, fractionBits + 1, lowestExponent - fractionBits);
    }
    // Checked after rounding, so a number slightly above the largest value that rounds down to it
    // still has a nearest value.
    if (abs(nearest) > LargestFinite(layout)) return std::nullopt;
    return nearest;
}

std::optional<mpq_class> NextLarger(const TRealFormat& layout, const TRealFields& fields) {
    return Neighbour(layout, fields, true);
}

std::optional<mpq_class> NextSmaller(const TRealFormat& layout, const TRealFields& fields) {
    return Neighbour(layout, fields, false);
}

}  // namespace bajty::analysis
