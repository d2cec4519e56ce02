// The binary real layouts bit by bit: where sign, exponent, integer bit and fraction lie,
// the bias and what the layout can hold. The stores, the decoding, the analysis and the
// tooltips all read these.
#pragma once

#include <cstdint>

namespace bajty {

// A run of bits of a layout's little-endian value: bit 0 is the lowest bit of byte 0.
struct TBitField {
    unsigned Low = 0;
    unsigned Bits = 0;  // 0: the field is not stored
    constexpr unsigned High() const { return Low + Bits - 1; }
    constexpr std::uint64_t AllOnes() const { return Bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << Bits) - 1; }
};

struct TRealFormat {
    unsigned Size;         // bytes
    TBitField Fraction;    // the bits stored below the integer bit
    TBitField IntegerBit;  // stored by the 80-bit format only; the others imply it
    TBitField Exponent;
    TBitField Sign;
    int Bias;
    bool HasDenormals;  // exponent field 0 holds denormals; else it holds zero alone
    bool HasSpecials;   // an all-ones exponent holds infinities and NaNs

    // Significant bits, the integer bit included.
    constexpr unsigned Precision() const { return Fraction.Bits + 1; }
    constexpr bool ExplicitIntegerBit() const { return IntegerBit.Bits != 0; }
    // The largest exponent field of a finite value.
    constexpr std::uint32_t LargestFiniteExponent() const {
        return static_cast<std::uint32_t>(Exponent.AllOnes()) - (HasSpecials ? 1 : 0);
    }
    // The power of two of the last place of the smallest values: the denormals' fixed step,
    // or the smallest normal value's last place.
    constexpr int LowestQuantum() const { return 1 - Bias - static_cast<int>(Fraction.Bits); }
};

// IEEE 754 binary32 and binary64.
inline constexpr TRealFormat kBinary32{4, {0, 23}, {}, {23, 8}, {31, 1}, 127, true, true};
inline constexpr TRealFormat kBinary64{8, {0, 52}, {}, {52, 11}, {63, 1}, 1023, true, true};
// The x87 80-bit extended format as the unit stores it: the integer bit is bit 63 of the significand.
inline constexpr TRealFormat kExtended80{10, {0, 63}, {63, 1}, {64, 15}, {79, 1}, 16383, true, true};
// The 6-byte real: the exponent in byte 0 (0 is zero), no denormals, no infinities, no NaN.
inline constexpr TRealFormat kReal48{6, {8, 39}, {}, {0, 8}, {47, 1}, 129, false, false};

// The fixed-point kind holds the value times this factor.
inline constexpr std::uint32_t kScaledFactor = 10000;

}  // namespace bajty
