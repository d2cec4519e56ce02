// Built only where BAJTY_ASSERTIONS promises assertions (the sanitizer and cross builds of
// test.sh): the promise is kept, and a broken precondition stops the program there instead of
// running on.
#include <gtest/gtest.h>

#include <array>

#include "core/MemoryView.h"

#ifndef BAJTY_DEATH_TEST_STYLE
#define BAJTY_DEATH_TEST_STYLE "threadsafe"
#endif

namespace bajty {
namespace {

TEST(Assertions, RunWhereTheBuildPromisesThem) {
#if defined(NDEBUG)
    FAIL() << "BAJTY_ASSERTIONS is on, yet NDEBUG is defined: no assert() runs";
#else
    GTEST_FLAG_SET(death_test_style, BAJTY_DEATH_TEST_STYLE);
    std::array<std::uint8_t, 4> bytes{};
    const TStorageBlock block{bytes.data(), 0x1000, 4};
    EXPECT_DEATH(BuildMemoryView(block, 5), "rowCount");
#endif
}

}  // namespace
}  // namespace bajty
