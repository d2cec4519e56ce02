// The low-address heap: real memory below 4 GiB, never reused, strings with bookkeeping.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/ShowVariable.h"
#include "platform/rtl/LowHeap.h"
#include "platform/rtl/Runtime.h"
#include "tests/support/HexBytes.h"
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

TEST(LowHeap, StringsCarryTheirLengthAheadAndAZeroBehind) {
    // Element size and length as two little-endian words, then the elements, then a zero element.
    TLowHeap heap;
    const std::uint32_t ansi = heap.NewAnsiString("Ahoj");
    const std::uint8_t* first = heap.Resolve(ansi);
    EXPECT_EQ(testing::HexBytes(first - 8, 13), "01 00 00 00 04 00 00 00 41 68 6F 6A 00");

    const std::uint32_t wide = heap.NewWideString(u"\u010Da");
    const std::uint8_t* units = heap.Resolve(wide);
    EXPECT_EQ(testing::HexBytes(units - 8, 14), "02 00 00 00 02 00 00 00 0D 01 61 00 00 00");
    EXPECT_NE(heap.NewAnsiString("Ahoj"), ansi) << "each string is a new one";
}

TEST(LowHeap, TwoDisplaysOfOnePositionShowTwoAddressesBelowFourGiB) {
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{ProcessHeap(), ansi, u','};
    const auto first = ShowVariable(2, u"1", env);
    const auto second = ShowVariable(2, u"1", env);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->BlockAddress, second->BlockAddress);
    EXPECT_EQ(first->Rows[0].Value, 1);
    EXPECT_EQ(second->Rows[1].Address, second->BlockAddress + 1);
}

}  // namespace
}  // namespace bajty::rtl
