// The portable 128-by-64-bit division.
#include "core/real/WideArithmetic.h"

#include <bit>

namespace bajty {

TWideQuotient DivideWidePortable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    assert(high < divisor);
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    // Normalise so that the divisor's top bit is set; the quotient does not change.
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    if (shift != 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
    }
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & 0xFFFFFFFFu;
    const std::uint64_t lowHigh = low >> 32, lowLow = low & 0xFFFFFFFFu;

    // One 32-bit digit of the quotient from a 96-bit partial dividend (top:next) whose top is below divisor.
    const auto digit = [&](std::uint64_t top, std::uint64_t next, std::uint64_t& rest) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t r = top - q * divisorHigh;
        while (q >= kBase || q * divisorLow > ((r << 32) | next)) {
            --q;
            r += divisorHigh;
            if (r >= kBase) break;
        }
        rest = (top << 32) + next - q * divisor;
        return q;
    };
    std::uint64_t rest = 0;
    const std::uint64_t q1 = digit(high, lowHigh, rest);
    const std::uint64_t q0 = digit(rest, lowLow, rest);
    return {(q1 << 32) | q0, rest >> shift};
}

}  // namespace bajty
