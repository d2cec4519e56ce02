// 64-by-64-bit products and 128-by-64-bit quotients, with the compiler's 128-bit type
// where it has one and plain 32-bit halves everywhere else.
#pragma once

#include <cassert>
#include <cstdint>

namespace bajty {

struct TWide {
    std::uint64_t High;
    std::uint64_t Low;
};

struct TWideQuotient {
    std::uint64_t Quotient;
    std::uint64_t Remainder;
};

// The full product, by halves: the reference for every compiler.
constexpr TWide MultiplyWidePortable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// (high:low) / divisor by two steps of 64/32 digits (Knuth's algorithm D).
// Requires high < divisor, so that the quotient fits in 64 bits.
TWideQuotient DivideWidePortable(std::uint64_t high, std::uint64_t low, std::uint64_t divisor);

// The reciprocal of a divisor whose top bit is set, floor((2^128 − 1) / divisor) − 2^64, by
// which DivideWideByReciprocal divides: (~divisor : 2^64 − 1) / divisor, a bit at a time, so
// that the compiler can make it for a table.
constexpr std::uint64_t ReciprocalOf(std::uint64_t divisor) {
    std::uint64_t remainder = ~divisor, low = ~std::uint64_t{0}, quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | (low >> 63);
        low <<= 1;
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return quotient;
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 TNativeWide;

constexpr TWide MultiplyWide(std::uint64_t a, std::uint64_t b) {
    const TNativeWide product = static_cast<TNativeWide>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// Requires high < divisor, so that the quotient fits in 64 bits.
inline TWideQuotient DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    assert(high < divisor);
#if defined(__x86_64__)
    // The unit's own 128-by-64 division; the compiler's 128-bit quotient calls a general
    // routine that does not know the quotient fits in 64 bits.
    std::uint64_t quotient, remainder;
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(divisor) : "cc");
    return {quotient, remainder};
#else
    const TNativeWide dividend = (static_cast<TNativeWide>(high) << 64) | low;
    return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
#endif
}
#else
constexpr TWide MultiplyWide(std::uint64_t a, std::uint64_t b) { return MultiplyWidePortable(a, b); }

inline TWideQuotient DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    return DivideWidePortable(high, low, divisor);
}
#endif

// (high:low) / divisor, the same quotient and remainder as DivideWide, for a divisor whose top
// bit is set and whose reciprocal (ReciprocalOf) is known: a product and two corrections in
// place of the division (Möller and Granlund, "Improved division by invariant integers", 2011).
// Requires high < divisor.
constexpr TWideQuotient DivideWideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                               std::uint64_t reciprocal) {
    assert(high < divisor && (divisor >> 63) != 0);
    const TWide estimate = MultiplyWide(reciprocal, high);
    const std::uint64_t q0 = estimate.Low + low;
    std::uint64_t q1 = estimate.High + high + (q0 < low ? 1 : 0) + 1;
    std::uint64_t remainder = low - q1 * divisor;
    if (remainder > q0) {
        --q1;
        remainder += divisor;
    }
    if (remainder >= divisor) {
        ++q1;
        remainder -= divisor;
    }
    return {q1, remainder};
}

}  // namespace bajty
