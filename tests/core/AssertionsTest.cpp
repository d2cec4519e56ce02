// The builds that promise assertions (BAJTY_ASSERTIONS: the sanitizer and fuzz builds) keep
// them: a broken precondition stops the program there instead of running on.
#include <gtest/gtest.h>

#include <array>

#include "core/MemoryView.h"

namespace bajty {
namespace {

TEST(Assertions, RunWhereTheBuildPromisesThem) {
#if defined(NDEBUG)
#if defined(BAJTY_ASSERTIONS)
    FAIL() << "BAJTY_ASSERTIONS is on, yet NDEBUG is defined: no assert() runs";
#else
    GTEST_SKIP() << "this build leaves assert() out; the sanitizer build keeps it";
#endif
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::array<std::uint8_t, 4> bytes{};
    const TStorageBlock block{bytes.data(), 0x1000, 4};
    EXPECT_DEATH(BuildMemoryView(block, 5), "rowCount");
#endif
}

}  // namespace
}  // namespace bajty
