// Right shifts that keep what they push out: a round bit and a sticky bit, as the
// rounding of every format needs them.
#pragma once

#include <cstdint>

namespace bajty {

// A significand with the bits below it. Extra's top bit is the round bit (one half of
// the last place of Significand); any other set bit of Extra means "something below it".
struct TSignificandExtra {
    std::uint64_t Significand;
    std::uint64_t Extra;
};

inline constexpr std::uint64_t kHalfExtra = std::uint64_t{1} << 63;

// Shifts the 128-bit pair right by count (any count, zero included); every bit shifted
// out of Extra is jammed into its lowest bit, so that "exactly half" stays recognisable.
constexpr TSignificandExtra ShiftRightJamExtra(std::uint64_t significand, std::uint64_t extra, std::uint32_t count) {
    if (count == 0) return {significand, extra};
    const std::uint64_t lostExtra = extra != 0 ? 1 : 0;
    if (count < 64) return {significand >> count, (significand << (64 - count)) | lostExtra};
    if (count == 64) return {0, significand | lostExtra};
    return {0, (significand != 0 ? 1u : 0u) | lostExtra};
}

// Whether a significand with these extra bits rounds up to nearest, ties to even.
constexpr bool RoundsUpToNearestEven(std::uint64_t significand, std::uint64_t extra) {
    return extra > kHalfExtra || (extra == kHalfExtra && (significand & 1) != 0);
}

// value >> count rounded to nearest, ties to even; count from 0 to any size.
constexpr std::uint64_t ShiftRightRoundEven(std::uint64_t value, std::uint32_t count) {
    const TSignificandExtra shifted = ShiftRightJamExtra(value, 0, count);
    return shifted.Significand + (RoundsUpToNearestEven(shifted.Significand, shifted.Extra) ? 1 : 0);
}

}  // namespace bajty
