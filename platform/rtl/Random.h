// The pseudo-random generator: one 32-bit state word, seeded once at start-up.
#pragma once

#include <cstdint>

namespace bajty::rtl {

// The generator's state; Randomize seeds it from the high-resolution clock.
extern std::uint32_t RandSeed;

void Randomize();

// A whole number from 0 to range - 1: state := state * 134775813 + 1, then the top bits.
std::uint32_t Random(std::uint32_t range);

}  // namespace bajty::rtl
