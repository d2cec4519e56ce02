// The 6-byte real from MPFR's own rounding to 40 bits; nothing here follows the engine's steps.
#include "tests/reference/MpfrFloat48.h"

#include "core/LittleEndian.h"

namespace bajty::reference {

std::optional<std::array<std::uint8_t, 6>> MpfrFloat48(mpfr_srcptr value) {
    std::array<std::uint8_t, 6> bytes{};
    if (mpfr_zero_p(value)) return bytes;
    mpfr_t rounded;
    mpfr_init2(rounded, 40);
    mpfr_round_nearest_away(mpfr_set, rounded, value);
    // Rounding the largest 80-bit values up can pass MPFR's largest exponent as well as 2^127.
    if (mpfr_inf_p(rounded)) {
        mpfr_clear(rounded);
        return std::nullopt;
    }
    mpz_t significand;
    mpz_init(significand);
    const long scale = static_cast<long>(mpfr_get_z_2exp(significand, rounded));
    mpz_abs(significand, significand);
    // |value| = (significand / 2^39) × 2^(scale + 39), significand in [2^39, 2^40).
    const long e = scale + 39 + 129;
    const std::uint64_t fraction = mpz_get_ui(significand) - (std::uint64_t{1} << 39);
    const bool negative = mpfr_signbit(rounded) != 0;
    mpz_clear(significand);
    mpfr_clear(rounded);
    if (e <= 0) return bytes;
    if (e > 255) return std::nullopt;
    bytes[0] = static_cast<std::uint8_t>(e);
    StoreLittleEndian(fraction | (std::uint64_t{negative} << 39), 5, bytes.data() + 1);
    return bytes;
}

}  // namespace bajty::reference
