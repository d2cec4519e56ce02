// The tables are computed by the compiler from exact whole numbers: 10^n is 5^n × 2^n, so
// 5^n is built up as a big integer, rounded once to 64 significant bits, and given n more
// in the exponent.
#include "core/real/PowersOfTen.h"

#include <bit>
#include <cstdint>

#include "core/real/ShiftHelpers.h"

namespace bajty {
namespace {

// 5^4608 has 10700 bits.
constexpr int kLimbCount = 336;
// The largest power of five below 2^32, so that one limb times it fits in 64 bits.
constexpr int kFiveStep = 13;
constexpr std::uint32_t kFiveToTheStep = 1220703125u;

struct TBigNumber {
    std::array<std::uint32_t, kLimbCount> Limbs{};
    int Size = 1;  // limbs in use; the top one is nonzero

    constexpr void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < Size; ++i) {
            const std::uint64_t product = std::uint64_t{Limbs[i]} * factor + carry;
            Limbs[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) Limbs[Size++] = static_cast<std::uint32_t>(carry);
    }

    constexpr void MultiplyByPowerOfFive(int exponent) {
        for (; exponent >= kFiveStep; exponent -= kFiveStep) MultiplyBy(kFiveToTheStep);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyBy(rest);
    }

    constexpr int BitLength() const { return 32 * (Size - 1) + 32 - std::countl_zero(Limbs[Size - 1]); }
    constexpr bool Bit(int index) const { return index >= 0 && ((Limbs[index / 32] >> (index % 32)) & 1) != 0; }
    constexpr bool AnyBitBelow(int index) const {
        if (index <= 0) return false;
        for (int i = 0; i < index / 32; ++i)
            if (Limbs[i] != 0) return true;
        return index % 32 != 0 && (Limbs[index / 32] & ((1u << (index % 32)) - 1)) != 0;
    }
};

// The nearest 80-bit value to number × 2^binaryExponent, ties to even.
constexpr TFloat80 NearestFloat80(const TBigNumber& number, int binaryExponent) {
    const int length = number.BitLength();
    std::uint64_t significand = 0;
    for (int i = length - 1; i >= length - 64; --i) significand = (significand << 1) | (number.Bit(i) ? 1 : 0);
    // The round bit as the top bit of the extra word, the sticky bit as its lowest.
    const std::uint64_t extra = (number.Bit(length - 65) ? kHalfExtra : 0) | (number.AnyBitBelow(length - 65) ? 1 : 0);
    std::int32_t exponent = kFloat80Bias + length - 1 + binaryExponent;
    if (RoundsUpToNearestEven(significand, extra) && ++significand == 0) {
        significand = kIntegerBit;
        ++exponent;
    }
    return {false, static_cast<std::uint16_t>(exponent), significand};
}

template <std::size_t Count>
constexpr std::array<TFloat80, Count> PowerTable(int first, int step) {
    std::array<TFloat80, Count> table{};
    TBigNumber powerOfFive;
    powerOfFive.Limbs[0] = 1;
    powerOfFive.MultiplyByPowerOfFive(first);
    for (std::size_t i = 0; i < Count; ++i) {
        const int exponent = first + step * static_cast<int>(i);
        table[i] = NearestFloat80(powerOfFive, exponent);
        if (i + 1 < Count) powerOfFive.MultiplyByPowerOfFive(step);
    }
    return table;
}

}  // namespace

constinit const std::array<TFloat80, 32> kPowersOfTen = PowerTable<32>(0, 1);
constinit const std::array<TFloat80, 15> kPowersOfTen32 = PowerTable<15>(32, 32);
constinit const std::array<TFloat80, 9> kPowersOfTen512 = PowerTable<9>(512, 512);

}  // namespace bajty
