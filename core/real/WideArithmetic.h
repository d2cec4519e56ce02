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

}  // namespace bajty
