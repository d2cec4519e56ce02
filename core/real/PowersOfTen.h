// The three tables of powers of ten by which the reader scales: each entry is the 80-bit
// value nearest to its power, ties to even, worked out from the exact whole number.
#pragma once

#include <array>
#include <cstdint>

#include "core/real/Float80.h"

namespace bajty {

// 10^0 .. 10^31; exact up to 10^27.
extern const std::array<TFloat80, 32> kPowersOfTen;
// 10^(32k) for k = 1..15, at index k − 1.
extern const std::array<TFloat80, 15> kPowersOfTen32;
// 10^(512k) for k = 1..9, at index k − 1.
extern const std::array<TFloat80, 9> kPowersOfTen512;

}  // namespace bajty
