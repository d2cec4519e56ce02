// The 6-byte real as MPFR computes it from a value: the judge of the 6-byte store, for the
// differential sweeps and the real-number fuzz target alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace bajty::reference {

// The six bytes of the value rounded to 40 significant bits, halves away from zero, with bias
// 129 and the 39 bits below the integer bit; six zero bytes below the smallest value, zero and
// negative zero included. Nothing where the rounded value reaches 2^127 (the store's overflow).
std::optional<std::array<std::uint8_t, 6>> MpfrFloat48(mpfr_srcptr value);

}  // namespace bajty::reference
