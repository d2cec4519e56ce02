// The rounding of an exact magnitude to a layout, step by step.
#include "core/steps/BinaryRounding.h"

#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/steps/StepLines.h"

namespace bajty::steps {

using analysis::FloorLog2;
using analysis::PowerOfTwo;

// The low 64 bits, the same on every platform (unsigned long has 32 bits on some).
std::uint64_t Low64(const mpz_class& value) {
    // Each half has at most 32 bits, so get_ui returns it whole even where unsigned long is that
    // narrow. For 2^32 + 5 the low half is 5 and the high half 1.
    const mpz_class low = value & mpz_class(0xFFFFFFFFu);
    const mpz_class high = (value >> 32) & mpz_class(0xFFFFFFFFu);
    return (std::uint64_t{high.get_ui()} << 32) | low.get_ui();
}

// Divides x by the weight of the last kept bit; the floor is the significand and the remainder
// decides the rounding. For 0.1 in Single: e = -4, Quantum = -4 - 23 = -27, scaled = 13421772.8,
// so Rest = 0.8 rounds up to 13421773 and StoredExponent = -27 + 23 + 127 = 123.
TRounded RoundMagnitude(const TRealFormat& layout, const mpq_class& x) {
    const long p = static_cast<long>(layout.Precision());
    const long e = FloorLog2(x);
    TRounded r;
    r.Quantum = e - (p - 1);
    // Below the normal numbers the last place stops shrinking, so the significand gets fewer than
    // p bits instead of a smaller exponent.
    if (layout.HasDenormals && r.Quantum < layout.LowestQuantum()) r.Quantum = layout.LowestQuantum();
    const mpq_class scaled = x / PowerOfTwo(r.Quantum);
    r.Significand = analysis::Floor(scaled);
    r.Rest = scaled - r.Significand;
    const mpq_class half(1, 2);
    // The layout is recognised by its address, so callers must pass kReal48 itself; a copy would
    // round halves to even.
    const bool tiesAway = &layout == &kReal48;
    r.Up = r.Rest > half || (r.Rest == half && (tiesAway || r.Significand % 2 != 0));
    if (r.Up) ++r.Significand;
    const mpz_class top = mpz_class(1) << static_cast<mp_bitcnt_t>(p);
    // A carry out of an all-ones significand gives 2^p, one bit too many. Halving it loses
    // nothing, as its low bits are zeros: in Single 16777216 becomes 8388608 with Quantum one
    // higher.
    if (r.Significand == top) {
        r.Significand >>= 1;
        ++r.Quantum;
    }
    const mpz_class integerBit = mpz_class(1) << static_cast<mp_bitcnt_t>(p - 1);
    // Without the leading bit the number is a denormal and stores exponent 0. A Single denormal
    // that rounds up to 2^23 has the bit and gets -149 + 23 + 127 = 1, the first normal exponent.
    r.StoredExponent = r.Significand >= integerBit ? r.Quantum + (p - 1) + layout.Bias : 0;
    r.Zero = r.Significand == 0 || (!layout.HasDenormals && r.StoredExponent <= 0);
    // Tested after the carry above, so a value that leaves the range only by rounding up counts as
    // overflow too.
    r.Overflow = r.StoredExponent > static_cast<std::int64_t>(layout.LargestFiniteExponent());
    return r;
}

std::u16string PointAfterFirst(const std::u16string& bits, char16_t separator) {
    // The text must have at least one digit, since substr(1) throws on an empty one.
    return bits.substr(0, 1) + separator + bits.substr(1);
}

std::u16string PaddedBinary(const mpz_class& value, std::size_t bits) {
    // Zero starts from no digits, so it becomes exactly `bits` zeros. A value longer than `bits`
    // is not cut.
    std::u16string digits = value == 0 ? u"" : BinaryDigits(value);
    if (digits.size() < bits) digits.insert(0, bits - digits.size(), u'0');
    return digits;
}

std::u16string RoundingReason(const TRealFormat& layout, const TRounded& r, std::u16string_view name) {
    const mpq_class half(1, 2);
    if (r.Rest == 0) return u"za mantisou jsou samé nuly, číslo se do mantisy vejde přesně a nic se nezaokrouhluje";
    if (r.Rest < half)
        return u"první bit za mantisou je 0, zbytek je tedy menší než polovina posledního místa a zaokrouhlí se "
               u"dolů (bity za mantisou se zahodí)";
    if (r.Rest > half)
        return u"první bit za mantisou je 1 a za ním nejsou samé nuly, zbytek je tedy větší než polovina "
               u"posledního místa a zaokrouhlí se nahoru (k mantise se přičte 1)";
    if (&layout == &kReal48)
        return u"za mantisou je přesně polovina posledního místa (1 a samé nuly); Real48 zaokrouhluje polovinu od "
               u"nuly, tedy nahoru";
    // r.Significand is already rounded here, so the old last bit is told from Up: a half goes up
    // only when that bit was 1.
    return u"za mantisou je přesně polovina posledního místa (1 a samé nuly); " + std::u16string(name) +
           (r.Up ? u" zaokrouhluje polovinu k sudé mantise, a protože poslední bit je 1, zaokrouhlí se nahoru"
                 : u" zaokrouhluje polovinu k sudé mantise, a protože poslední bit je 0, zaokrouhlí se dolů");
}

std::u16string FieldsText(const TRealFormat& layout, bool negative, std::uint64_t exponent, std::uint64_t fraction,
                          bool integerBit) {
    const std::u16string sign = negative ? u"1" : u"0";
    const std::u16string e = analysis::Binary(exponent, layout.Exponent.Bits);
    const std::u16string m = analysis::Binary(fraction, layout.Fraction.Bits);
    if (&layout == &kReal48) return u"Pole (znaménko | mantisa | exponent): " + sign + u" | " + m + u" | " + e;
    if (layout.ExplicitIntegerBit())
        return u"Pole (znaménko | exponent | jednička | mantisa): " + sign + u" | " + e + u" | " +
               (integerBit ? u"1" : u"0") + u" | " + m;
    return u"Pole (znaménko | exponent | mantisa): " + sign + u" | " + e + u" | " + m;
}

// Finds the last place just as RoundMagnitude does, and the two must agree, because
// BinaryRealSteps compares Kept + 1 with 2^p to explain a carry. For 0.1 in Single, Kept is
// 13421772 and the rest 0.8 × 16 = 12.8 shows as "1100…".
TKeptBits KeptBits(const TRealFormat& layout, const mpq_class& x, char16_t separator) {
    // As many bits past the mantissa as show which way it goes.
    constexpr unsigned kBitsPastWidth = 4;
    const long p = static_cast<long>(layout.Precision());
    long quantum = FloorLog2(x) - (p - 1);
    if (layout.HasDenormals && quantum < layout.LowestQuantum()) quantum = layout.LowestQuantum();
    const mpq_class scaled = x / PowerOfTwo(quantum);
    TKeptBits bits{analysis::Floor(scaled), {}};
    const mpq_class past = (scaled - bits.Kept) * PowerOfTwo(kBitsPastWidth);
    const mpz_class next = analysis::Floor(past);
    bits.Text = PointAfterFirst(PaddedBinary(bits.Kept, static_cast<std::size_t>(p)), separator) + u" | " +
                PaddedBinary(next, kBitsPastWidth) + (past != next ? u"…" : u"");
    return bits;
}

std::vector<std::uint8_t> RoundedBytes(const TRealFormat& layout, bool negative, const TRounded& rounded) {
    std::vector<std::uint8_t> bytes(layout.Size, 0);
    const mpz_class integerBit = mpz_class(1) << (layout.Precision() - 1);
    PutField(bytes, layout.Sign, negative ? 1 : 0);
    PutField(bytes, layout.Exponent, static_cast<std::uint64_t>(rounded.StoredExponent));
    // The remainder drops the leading one, which has its own field or is implied: 13421773 -
    // 8388608 = 5033165 for 0.1 in Single.
    PutField(bytes, layout.Fraction, Low64(rounded.Significand % integerBit));
    if (layout.ExplicitIntegerBit()) PutField(bytes, layout.IntegerBit, rounded.Significand >= integerBit ? 1 : 0);
    return bytes;
}

}  // namespace bajty::steps
