// The low-address heap: real memory below 4 GiB, never reused, strings with bookkeeping. It needs
// nothing but the engine, so that the cross builds run these on other processors too.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/rtl/LowHeap.h"
#include "tests/support/TestHeap.h"

namespace bajty::rtl {
namespace {

TEST(LowHeap, BlocksAreRealMemoryBelowFourGiBAndNeverOverlap) {
    TLowHeap heap;
    std::set<std::uint32_t> addresses;
    for (int i = 0; i < 2000; ++i) {
        const TStorageBlock block = heap.ObtainBlock(256);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Bytes), block.Address) << "the address shown is the real one";
        EXPECT_LE(std::uint64_t{block.Address} + block.Size, std::uint64_t{1} << 32);
        EXPECT_TRUE(addresses.insert(block.Address).second);
        std::memset(block.Bytes, 0x5A, block.Size);  // writable all through
    }
}

TEST(LowHeap, LargeRequestsGetMemoryToo) {
    TLowHeap heap;
    std::uint8_t* big = heap.Allocate(3u << 20);
    big[(3u << 20) - 1] = 1;
    EXPECT_LE(reinterpret_cast<std::uintptr_t>(big) + (3u << 20), std::uintptr_t{1} << 32);
}

// The real heap and the tests' heap lay strings out alike: the header's bytes, little-endian,
// just ahead of the first element, as THeap::StringHeader reads them; a zero element behind.
TEST(LowHeap, StringsCarryTheirHeaderAheadAndAZeroBehind) {
    TLowHeap low;
    testing::TTestHeap test;
    for (THeap* heap : std::initializer_list<THeap*>{&low, &test}) {
        const std::uint32_t ansi = heap->NewAnsiString("Ahoj");
        const std::uint8_t* first = heap->Resolve(ansi);
        const std::uint8_t ansiHeader[] = {1, 0, 0, 0, 4, 0, 0, 0};
        EXPECT_EQ(std::memcmp(first - THeapStringHeader::Size, ansiHeader, sizeof ansiHeader), 0);
        EXPECT_EQ(heap->StringHeader(ansi).ElementSize, 1u);
        EXPECT_EQ(heap->StringHeader(ansi).Length, 4u);
        EXPECT_EQ(std::memcmp(first, "Ahoj\0", 5), 0);

        const std::uint32_t wide = heap->NewWideString(u"\u010Da");
        const std::uint8_t* units = heap->Resolve(wide);
        const std::uint8_t wideHeader[] = {2, 0, 0, 0, 2, 0, 0, 0};
        EXPECT_EQ(std::memcmp(units - THeapStringHeader::Size, wideHeader, sizeof wideHeader), 0);
        EXPECT_EQ(heap->StringHeader(wide).ElementSize, 2u);
        EXPECT_EQ(heap->StringHeader(wide).Length, 2u);
        const std::uint8_t expected[] = {0x0D, 0x01, 0x61, 0x00, 0x00, 0x00};
        EXPECT_EQ(std::memcmp(units, expected, sizeof expected), 0);
        EXPECT_NE(heap->NewAnsiString("Ahoj"), ansi) << "each string is a new one";
    }
}

}  // namespace
}  // namespace bajty::rtl
