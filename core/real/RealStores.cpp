// Each layout has its own pack; the rounding helpers are shared, nothing else rounds.
#include "core/real/RealStores.h"

#include <bit>
#include <cassert>

#include "core/LittleEndian.h"
#include "core/real/RealFormats.h"
#include "core/real/ShiftHelpers.h"

namespace bajty {
namespace {

// The bit pattern of a in an IEEE 754 interchange format. Below the normal range the
// significand is rounded at the denormals' fixed last place; a rounding that reaches the next
// binade carries into the exponent field by itself, because the integer bit sits just below it.
std::uint64_t RoundToBinary(TFloat80 a, const TRealFormat& format, TFloatFlags& flags) {
    assert(!IsInfinite(a));
    const unsigned fractionBits = format.Fraction.Bits;
    const std::uint64_t sign = std::uint64_t{a.Negative ? 1u : 0u} << format.Sign.Low;
    if (a.Significand == 0) return sign;
    // The 80-bit denormals carry their exponent as 1, with leading zeros in the significand.
    const std::int32_t exponent80 = a.BiasedExponent == 0 ? 1 : a.BiasedExponent;
    const std::int32_t exponent = exponent80 - kFloat80Bias + format.Bias;
    const auto allOnes = static_cast<std::int32_t>(format.Exponent.AllOnes());
    if (exponent >= allOnes) {
        flags.Overflow = true;
        return sign;
    }
    const std::uint32_t dropped =
        (64 - format.Precision()) + static_cast<std::uint32_t>(exponent < 1 ? 1 - exponent : 0);
    const std::uint64_t significand = ShiftRightRoundEven(a.Significand, dropped);
    const std::uint64_t biased = exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1);
    // Adding the significand with its integer bit adds that bit to the exponent field.
    const std::uint64_t magnitude = (biased << fractionBits) + significand;
    if ((magnitude >> fractionBits) >= format.Exponent.AllOnes()) flags.Overflow = true;
    return sign | magnitude;
}

// The 6-byte real keeps the top bits of the 80-bit significand, the integer bit among them.
constexpr unsigned kFloat48DroppedBits = 64 - kReal48.Precision();  // 24
constexpr std::uint64_t kFloat48RoundBit = std::uint64_t{1} << (kFloat48DroppedBits - 1);
constexpr std::int32_t kFloat48Rebias = kFloat80Bias - kReal48.Bias;  // 16254

}  // namespace

std::uint64_t RoundToFloat64(TFloat80 a, TFloatFlags& flags) { return RoundToBinary(a, kBinary64, flags); }

std::uint32_t RoundToFloat32(TFloat80 a, TFloatFlags& flags) {
    return static_cast<std::uint32_t>(RoundToBinary(a, kBinary32, flags));
}

std::array<std::uint8_t, 6> PackFloat48(TFloat80 a, TFloatFlags& flags) {
    assert(!IsInfinite(a));
    std::array<std::uint8_t, 6> bytes{};
    std::uint64_t retained = a.Significand >> kFloat48DroppedBits;  // 40 bits, integer bit on top
    std::int32_t exponent = a.BiasedExponent;
    if ((a.Significand & kFloat48RoundBit) != 0 && ++retained == (std::uint64_t{1} << kReal48.Precision())) {
        retained = 0;
        ++exponent;
    }
    const std::int32_t e = exponent - kFloat48Rebias;
    if (e <= 0) return bytes;
    if (e > static_cast<std::int32_t>(kReal48.LargestFiniteExponent())) {
        flags.Overflow = true;
        return bytes;
    }
    const std::uint64_t fraction = retained & kReal48.Fraction.AllOnes();
    StoreLittleEndian(static_cast<std::uint64_t>(e), 1, bytes.data() + kReal48.Exponent.Low / 8);
    StoreLittleEndian(fraction | (std::uint64_t{a.Negative} << (kReal48.Sign.Low - kReal48.Fraction.Low)), 5,
                      bytes.data() + kReal48.Fraction.Low / 8);
    return bytes;
}

std::int64_t RoundToInt64(TFloat80 a, TFloatFlags& flags) {
    assert(!IsInfinite(a));
    // a = Significand × 2^(exponent − 16383 − 63): shifting right by this many bits leaves the whole part.
    const std::int32_t exponent = a.BiasedExponent == 0 ? 1 : a.BiasedExponent;
    const std::int32_t shift = kFloat80Bias + 63 - exponent;
    // From 2^64 up nothing fits; shift 0 is 2^63 to 2^64 − 1, where only −2^63 fits.
    if (shift < 0) {
        flags.Invalid = true;
        return 0;
    }
    const std::uint64_t magnitude = ShiftRightRoundEven(a.Significand, static_cast<std::uint32_t>(shift));
    const std::uint64_t limit = a.Negative ? kIntegerBit : kIntegerBit - 1;
    if (magnitude > limit) {
        flags.Invalid = true;
        return 0;
    }
    return a.Negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::int64_t ScaleToInt64(TFloat80 a, TFloatFlags& flags) {
    static constexpr TFloat80 kFactor = Float80FromInteger(kScaledFactor);
    const TFloat80 scaled = Multiply(a, kFactor, flags);
    if (flags.Overflow) return 0;
    return RoundToInt64(scaled, flags);
}

}  // namespace bajty
