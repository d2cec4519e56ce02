// The low-address heap: real memory below 4 GiB, reserved beyond the 1 GiB that the kernel's
// 32-bit mappings offer, strings with bookkeeping, and what is released given out again as
// zeros. It needs nothing but the engine, so that the cross builds run these on other processors too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "core/Errors.h"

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
    ASSERT_NE(big, nullptr);
    big[(3u << 20) - 1] = 1;
    EXPECT_LE(reinterpret_cast<std::uintptr_t>(big) + (3u << 20), std::uintptr_t{1} << 32);
}

constexpr std::size_t kMiB = std::size_t{1} << 20;
// In a 32-bit address space (WebAssembly) every address is below 4 GiB and the memory is the
// program's own: there is no kernel window to reach past and no free range to look for.
constexpr bool kEveryAddressIsLow = sizeof(void*) <= 4;

// More than the 1 GiB window the kernel's 32-bit mappings are confined to, each piece writable.
TEST(LowHeap, ReachesBeyondTheThirtyTwoBitMappingWindow) {
    if (kEveryAddressIsLow) GTEST_SKIP() << "a 32-bit address space has no mapping window";
    TLowHeap heap;
    std::vector<std::uint8_t*> pieces;
    for (int i = 0; i < 24; ++i) {
        std::uint8_t* piece = heap.Allocate(64 * kMiB);
        ASSERT_NE(piece, nullptr) << "after " << i * 64 << " MiB";
        ASSERT_LE(reinterpret_cast<std::uintptr_t>(piece) + 64 * kMiB, std::uintptr_t{1} << 32);
        piece[0] = piece[64 * kMiB - 1] = 0x5A;
        pieces.push_back(piece);
    }
    std::sort(pieces.begin(), pieces.end());
    for (std::size_t i = 1; i < pieces.size(); ++i) EXPECT_GE(pieces[i] - pieces[i - 1], std::ptrdiff_t(64 * kMiB));
    EXPECT_GE(heap.BytesReserved(), 24 * 64 * kMiB);
}

// Once no range of a size is left below 4 GiB, a request that needs one fails as a value, and
// later ones fail without looking again; smaller ranges are still found, until none is left.
TEST(LowHeap, AnExhaustedLowSpaceRefusesAtOnce) {
    if (kEveryAddressIsLow) GTEST_SKIP() << "a 32-bit address space has no ranges to look for";
    TLowHeap heap;
    const auto fillWith = [&heap](std::size_t size) {
        for (int i = 0; i < 1000; ++i)
            if (heap.Allocate(size) == nullptr) return true;
        return false;
    };
    ASSERT_TRUE(fillWith(std::size_t{1} << 30)) << "4 GiB never ran out";
    const std::size_t reserved = heap.BytesReserved();
    EXPECT_EQ(heap.TryNewString(std::size_t{1} << 29, 2).First, nullptr);
    EXPECT_EQ(heap.BytesReserved(), reserved) << "a size refused before is not looked for again";
    ASSERT_TRUE(fillWith(8 * kMiB));
    EXPECT_GT(heap.BytesReserved(), reserved) << "the smaller ranges were found";
    ASSERT_TRUE(fillWith(8));
    const std::size_t all = heap.BytesReserved();
    EXPECT_THROW(heap.ObtainBlock(8), EOutOfMemory);
    EXPECT_EQ(heap.TryObtainBlock(8).Bytes, nullptr);
    EXPECT_EQ(heap.BytesReserved(), all);
}

// Memory that runs out is the engine's "Out of memory", whatever the address space, and what
// is released is carved again.
TEST(LowHeap, RunningOutIsOutOfMemoryAndWhatIsReleasedIsCarvedAgain) {
    TLowHeap heap;
    const THeapMark start = heap.Mark();
    std::size_t pieces = 0;
    while (heap.Allocate(64 * kMiB) != nullptr) ASSERT_LT(++pieces, 64u) << "4 GiB never ran out";
    EXPECT_THROW(heap.ObtainBlock(64 * kMiB), EOutOfMemory);
    heap.ReleaseTo(start);
    EXPECT_NE(heap.Allocate(64 * kMiB), nullptr);
}

// What is released reads as zeros when it is given out again, however it was written, small
// runs and long ones (which go back to the system) alike, across regions.
TEST(LowHeap, ReleasedMemoryIsGivenOutAgainAsZeros) {
    TLowHeap heap;
    (void)heap.ObtainBlock(8);
    for (const std::size_t size : {std::size_t{8}, std::size_t{256}, std::size_t{100000}, 40 * kMiB}) {
        SCOPED_TRACE(size);
        const THeapMark mark = heap.Mark();
        const std::size_t allocated = heap.BytesAllocated();
        std::uint8_t* first = heap.Allocate(size);
        ASSERT_NE(first, nullptr);
        std::memset(first, 0xA5, size);
        const std::uint32_t string = heap.NewAnsiString("Ahoj");
        heap.ReleaseTo(mark);
        EXPECT_EQ(heap.BytesAllocated(), allocated);
        std::uint8_t* again = heap.Allocate(size);
        EXPECT_EQ(again, first) << "the same place is given out again";
        EXPECT_TRUE(std::all_of(again, again + size, [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(heap.NewAnsiString("Ahoj"), string);
        heap.ReleaseTo(mark);
    }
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
