// A linear congruential generator whose result is the top bits of the new state.
#include "platform/rtl/Random.h"

#include <time.h>

namespace bajty::rtl {

std::uint32_t RandSeed = 0;

void Randomize() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto nanoseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
    RandSeed = static_cast<std::uint32_t>(nanoseconds);
}

std::uint32_t Random(std::uint32_t range) {
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{RandSeed} * range) >> 32);
}

}  // namespace bajty::rtl
