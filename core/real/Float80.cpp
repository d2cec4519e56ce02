// The 80-bit operations: each unpacks, computes the exact result with its extra bits,
// and leaves the rounding to RoundPackToFloat80.
#include "core/real/Float80.h"

#include <bit>
#include <cassert>

#include "core/LittleEndian.h"
#include "core/real/ShiftHelpers.h"
#include "core/real/WideArithmetic.h"

namespace bajty {
namespace {

// A finite nonzero value as exponent and significand with bit 63 set; denormals are
// given an exponent below 1 instead of leading zeros.
struct TNormalised {
    std::int32_t Exponent;
    std::uint64_t Significand;
};

TNormalised Normalise(TFloat80 a) {
    assert(!IsZero(a) && !IsInfinite(a));
    if (a.BiasedExponent != 0) {
        assert((a.Significand & kIntegerBit) != 0 && "unnormals are never made");
        return {a.BiasedExponent, a.Significand};
    }
    const int shift = std::countl_zero(a.Significand);
    return {1 - shift, a.Significand << shift};
}

// Both magnitudes normalised; the result is positive.
TFloat80 AddMagnitudes(TNormalised a, TNormalised b, TFloatFlags& flags) {
    if (a.Exponent < b.Exponent) std::swap(a, b);
    const TSignificandExtra aligned =
        ShiftRightJamExtra(b.Significand, 0, static_cast<std::uint32_t>(a.Exponent - b.Exponent));
    std::uint64_t sum = a.Significand + aligned.Significand;
    std::uint64_t extra = aligned.Extra;
    std::int32_t exponent = a.Exponent;
    if (sum < a.Significand) {
        // The carry becomes the new integer bit; the bit shifted out becomes the round bit.
        extra = (sum << 63) | (extra != 0 ? 1 : 0);
        sum = (sum >> 1) | kIntegerBit;
        ++exponent;
    }
    return RoundPackToFloat80(false, exponent, sum, extra, flags);
}

constexpr TFloat80 kTen = Float80FromInteger(10);

// The rounding of a significand whose bit 63 is set at a positive exponent: the extra bits
// rounded away to nearest, ties to even, a carry out of the significand moved into the
// exponent. False when the exponent has reached the top, which is overflow.
inline bool RoundNormal(std::int32_t& exponent, std::uint64_t& significand, std::uint64_t extra) {
    if (RoundsUpToNearestEven(significand, extra) && ++significand == 0) {
        significand = kIntegerBit;
        ++exponent;
    }
    return exponent < kFloat80MaxExponent;
}

// A normal significand times ten, back to 64 bits with the bits shifted out: the product has
// 67 or 68 bits, its top word is 5 to 9.
struct TTimesTen {
    std::int32_t Shift;
    std::uint64_t Significand;
    std::uint64_t Extra;
};

inline TTimesTen TimesTen(std::uint64_t significand) {
    const TWide product = MultiplyWide(significand, 10);
    const int shift = product.High >= 8 ? 4 : 3;
    return {shift, (product.High << (64 - shift)) | (product.Low >> shift), product.Low << (64 - shift)};
}

// What a quotient's remainder says about the bits below the quotient: nothing (exact),
// below one half, exactly one half, or above it. The rounding needs no more than that,
// even after a shift into the denormals, which only jams the extra word.
std::uint64_t RemainderAsExtra(std::uint64_t remainder, std::uint64_t divisor) {
    if (remainder == 0) return 0;
    const std::uint64_t rest = divisor - remainder;  // 2·remainder against divisor, without overflow
    if (remainder < rest) return 1;
    return remainder == rest ? kHalfExtra : kHalfExtra | 1;
}

}  // namespace

std::array<std::uint8_t, 10> Float80Bytes(TFloat80 a) {
    std::array<std::uint8_t, 10> bytes{};
    StoreLittleEndian(a.Significand, 8, bytes.data());
    StoreLittleEndian(a.BiasedExponent | (a.Negative ? 0x8000u : 0u), 2, bytes.data() + 8);
    return bytes;
}

TFloat80 Float80FromBytes(const std::array<std::uint8_t, 10>& bytes) {
    TFloat80 a;
    a.Significand = LoadLittleEndian(bytes.data(), 8);
    const unsigned top = LoadLittleEndian16(bytes.data() + 8);
    a.BiasedExponent = static_cast<std::uint16_t>(top & 0x7FFF);
    a.Negative = (top & 0x8000) != 0;
    return a;
}

TFloat80 RoundPackToFloat80(bool negative, std::int32_t exponent, std::uint64_t significand, std::uint64_t extra,
                            TFloatFlags& flags) {
    assert((significand & kIntegerBit) != 0);
    if (exponent <= 0) {
        // Gradual underflow: round at the denormals' fixed last place, 2^-16445.
        const TSignificandExtra shifted =
            ShiftRightJamExtra(significand, extra, static_cast<std::uint32_t>(1 - exponent));
        const std::uint64_t rounded =
            shifted.Significand + (RoundsUpToNearestEven(shifted.Significand, shifted.Extra) ? 1 : 0);
        // Rounding up from the largest denormal reaches the smallest normal number.
        return {negative, static_cast<std::uint16_t>((rounded & kIntegerBit) != 0 ? 1 : 0), rounded};
    }
    if (!RoundNormal(exponent, significand, extra)) {
        flags.Overflow = true;
        return Float80Infinity(negative);
    }
    return {negative, static_cast<std::uint16_t>(exponent), significand};
}

TFloat80 Negate(TFloat80 a) {
    a.Negative = !a.Negative;
    return a;
}

TFloat80 Multiply(TFloat80 a, TFloat80 b, TFloatFlags& flags) {
    assert(!IsZero(b) && !IsInfinite(b));
    const bool negative = a.Negative != b.Negative;
    if (IsInfinite(a)) return Float80Infinity(negative);
    if (IsZero(a)) return {negative, 0, 0};
    const TNormalised x = Normalise(a), y = Normalise(b);
    TWide product = MultiplyWide(x.Significand, y.Significand);
    std::int32_t exponent = x.Exponent + y.Exponent - (kFloat80Bias - 1);
    if ((product.High & kIntegerBit) == 0) {
        product.High = (product.High << 1) | (product.Low >> 63);
        product.Low <<= 1;
        --exponent;
    }
    return RoundPackToFloat80(negative, exponent, product.High, product.Low, flags);
}

TFloat80 Divide(TFloat80 a, TFloat80 b, TFloatFlags& flags) {
    assert(!IsZero(b) && !IsInfinite(b));
    const bool negative = a.Negative != b.Negative;
    if (IsInfinite(a)) return Float80Infinity(negative);
    if (IsZero(a)) return {negative, 0, 0};
    const TNormalised x = Normalise(a), y = Normalise(b);
    std::int32_t exponent = x.Exponent - y.Exponent + (kFloat80Bias - 1);
    // Shift the dividend so that the quotient has exactly 64 bits, bit 63 set.
    std::uint64_t high = x.Significand, low = 0;
    if (x.Significand >= y.Significand) {
        high = x.Significand >> 1;
        low = x.Significand << 63;
        ++exponent;
    }
    const TWideQuotient quotient = DivideWide(high, low, y.Significand);
    return RoundPackToFloat80(negative, exponent, quotient.Quotient,
                              RemainderAsExtra(quotient.Remainder, y.Significand), flags);
}

TFloat80 MultiplyByTen(TFloat80 a, TFloatFlags& flags) {
    if (a.BiasedExponent == 0 || IsInfinite(a)) return Multiply(a, kTen, flags);
    const TTimesTen product = TimesTen(a.Significand);
    return RoundPackToFloat80(a.Negative, a.BiasedExponent + product.Shift, product.Significand, product.Extra, flags);
}

TFloat80 MultiplyByTenRepeatedly(TFloat80 a, std::size_t count, TFloatFlags& flags) {
    for (; count > 0 && (a.BiasedExponent == 0 || IsInfinite(a)); --count) a = MultiplyByTen(a, flags);
    if (count == 0 || IsZero(a)) return a;
    std::uint64_t significand = a.Significand;
    std::int32_t exponent = a.BiasedExponent;
    for (; count > 0; --count) {
        // As MultiplyByTen rounds, without packing the value between the steps.
        const TTimesTen product = TimesTen(significand);
        significand = product.Significand;
        exponent += product.Shift;
        if (!RoundNormal(exponent, significand, product.Extra)) {
            flags.Overflow = true;
            return Float80Infinity(a.Negative);
        }
    }
    return {a.Negative, static_cast<std::uint16_t>(exponent), significand};
}

TFloat80 AddDigit(TFloat80 a, unsigned digit, TFloatFlags& flags) {
    assert(!a.Negative && digit <= 9);
    if (IsInfinite(a) || digit == 0) return a;
    if (IsZero(a)) return Float80FromInteger(digit);
    const TFloat80 d = Float80FromInteger(digit);
    return AddMagnitudes(Normalise(a), {d.BiasedExponent, d.Significand}, flags);
}

}  // namespace bajty
