// Each layout has its own pack; the rounding helpers are shared, nothing else rounds.
#include "core/real/RealStores.h"

#include <bit>
#include <cassert>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/real/ShiftHelpers.h"

namespace bajty {
namespace {

// An IEEE 754 interchange format by its widths.
struct TBinaryFormat {
    int SignificandBits;  // with the implied integer bit: 24 or 53
    int ExponentBits;     // 8 or 11
    constexpr int Bias() const { return (1 << (ExponentBits - 1)) - 1; }
    constexpr std::uint64_t MaxExponent() const { return (std::uint64_t{1} << ExponentBits) - 1; }
};

constexpr TBinaryFormat kBinary32 = {24, 8};
constexpr TBinaryFormat kBinary64 = {53, 11};

// The bit pattern of a in the format. Below the normal range the significand is rounded
// at the denormals' fixed last place; a rounding that reaches the next binade carries into
// the exponent field by itself, because the integer bit sits just below it.
std::uint64_t RoundToBinary(TFloat80 a, TBinaryFormat format, TFloatFlags& flags) {
    assert(!IsInfinite(a));
    const int fractionBits = format.SignificandBits - 1;
    const std::uint64_t sign = std::uint64_t{a.Negative ? 1u : 0u} << (fractionBits + format.ExponentBits);
    if (a.Significand == 0) return sign;
    // The 80-bit denormals carry their exponent as 1, with leading zeros in the significand.
    const std::int32_t exponent80 = a.BiasedExponent == 0 ? 1 : a.BiasedExponent;
    const std::int32_t exponent = exponent80 - kFloat80Bias + format.Bias();
    if (exponent >= static_cast<std::int32_t>(format.MaxExponent())) {
        flags.Overflow = true;
        return sign;
    }
    const std::uint32_t dropped = static_cast<std::uint32_t>(64 - format.SignificandBits) +
                                  static_cast<std::uint32_t>(exponent < 1 ? 1 - exponent : 0);
    const std::uint64_t significand = ShiftRightRoundEven(a.Significand, dropped);
    const std::uint64_t biased = exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1);
    // Adding the significand with its integer bit adds that bit to the exponent field.
    const std::uint64_t magnitude = (biased << fractionBits) + significand;
    if ((magnitude >> fractionBits) >= format.MaxExponent()) flags.Overflow = true;
    return sign | magnitude;
}

constexpr std::int32_t kFloat48Bias = 129;
constexpr std::int32_t kFloat48Rebias = kFloat80Bias - kFloat48Bias;  // 16254
constexpr std::uint64_t kBit23 = std::uint64_t{1} << 23;

}  // namespace

std::uint64_t RoundToFloat64(TFloat80 a, TFloatFlags& flags) { return RoundToBinary(a, kBinary64, flags); }

std::uint32_t RoundToFloat32(TFloat80 a, TFloatFlags& flags) {
    return static_cast<std::uint32_t>(RoundToBinary(a, kBinary32, flags));
}

std::array<std::uint8_t, 6> PackFloat48(TFloat80 a, TFloatFlags& flags) {
    assert(!IsInfinite(a));
    std::array<std::uint8_t, 6> bytes{};
    std::uint64_t retained = a.Significand >> 24;  // 40 bits, integer bit on top
    std::int32_t exponent = a.BiasedExponent;
    if ((a.Significand & kBit23) != 0 && ++retained == (std::uint64_t{1} << 40)) {
        retained = 0;
        ++exponent;
    }
    const std::int32_t e = exponent - kFloat48Rebias;
    if (e <= 0) return bytes;
    if (e > 255) {
        flags.Overflow = true;
        return bytes;
    }
    const std::uint64_t fraction = retained & ((std::uint64_t{1} << 39) - 1);
    bytes[0] = static_cast<std::uint8_t>(e);
    StoreLittleEndian(fraction, 5, bytes.data() + 1);
    if (a.Negative) bytes[5] |= 0x80;
    return bytes;
}

std::array<std::uint8_t, 6> EncodeFloat48(TFloat80 a) {
    TFloatFlags flags;
    const auto bytes = PackFloat48(a, flags);
    if (flags.Overflow) throw EOverflow();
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
    static constexpr TFloat80 kTenThousand = {false, 0x400C, 0x9C40000000000000u};
    const TFloat80 scaled = Multiply(a, kTenThousand, flags);
    if (flags.Overflow) return 0;
    return RoundToInt64(scaled, flags);
}

}  // namespace bajty
