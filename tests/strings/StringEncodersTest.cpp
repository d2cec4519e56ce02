// The three text kinds through ShowVariable: the length-prefixed text's bytes, and the references
// read back through the stored address.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/LowHeap.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

constexpr std::int32_t kAnsiRefPosition = 20;
constexpr std::int32_t kWideRefPosition = 21;
constexpr std::int32_t kShortTextPosition = 22;
constexpr std::uint8_t kFill = 0xCC;  // what a block of the test heap holds before it is written

std::string Hex(const std::uint8_t* bytes, std::size_t size) { return testing::HexBytes(bytes, size); }

std::string Repeat(const std::string& hex, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += (i == 0 ? "" : " ") + hex;
    return out;
}

std::u16string Repeat(std::u16string_view unit, std::size_t times) {
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

class StringKinds : public ::testing::Test {
protected:
    explicit StringKinds(std::uint32_t codePage = 1250) : conversion_(codePage) {}

    TMemoryView Show(std::int32_t position, std::u16string_view text) {
        const TEncodingEnvironment env{heap_, conversion_, u','};
        return *ShowVariable(position, text, env);
    }
    const std::uint8_t* BlockOf(const TMemoryView& view) const { return heap_.Resolve(view.BlockAddress); }
    static std::uint32_t ReferenceIn(const std::uint8_t* block) {
        std::uint32_t address;
        std::memcpy(&address, block, 4);
        return address;
    }

    testing::TTestHeap heap_{0x02A3B4C0, 1 << 20, kFill};
    rtl::TCodePageConversion conversion_;
};

// --- The length-prefixed text -------------------------------------------------------------

struct ShortTextCase {
    const char* Name;
    std::u16string Text;
    std::string Kept;  // bytes 1 to n, in hex
};

class ShortText : public StringKinds {
protected:
    ShortText() = default;
    explicit ShortText(std::uint32_t codePage) : StringKinds(codePage) {}

    void Check(const ShortTextCase& c) {
        SCOPED_TRACE(c.Name);
        const TMemoryView view = Show(kShortTextPosition, c.Text);
        const std::uint8_t* block = BlockOf(view);
        const std::size_t n = c.Kept.empty() ? 0 : (c.Kept.size() + 1) / 3;
        EXPECT_EQ(block[0], n);
        EXPECT_EQ(Hex(block + 1, n), c.Kept);
        // Nothing is written past byte n: the rest still holds what the block held.
        EXPECT_EQ(Hex(block + 1 + n, 255 - n), Repeat("CC", 255 - n));
        ASSERT_EQ(view.Rows.size(), 10u);
        EXPECT_FALSE(view.CharEcho);
    }
};

TEST_F(ShortText, WorkedExamplesInCodePage1250) {
    const ShortTextCase cases[] = {
        {"Ahoj", u"Ahoj", "41 68 6F 6A"},
        {"empty text", u"", ""},
        {"čau", u"čau", "E8 61 75"},
        {"euro sign", u"€", "80"},
        {"300 letters a keep 255", Repeat(u"a", 300), Repeat("61", 255)},
        {"255 letters fill the block", Repeat(u"a", 255), Repeat("61", 255)},
        {"256 letters keep 255", Repeat(u"a", 256), Repeat("61", 255)},
        {"a lacking character takes one byte", u"a日b", "61 3F 62"},
        {"a best-fit character takes one byte", u"ā", "61"},
        {"the 255-unit cut comes before the conversion", Repeat(u"a", 254) + u"čč", Repeat("61", 254) + " E8"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(ShortText, RowsShowTheLengthAndTheFirstNineBytes) {
    const TMemoryView view = Show(kShortTextPosition, u"čau");
    EXPECT_EQ(Hex(BlockOf(view), 10), "03 E8 61 75 CC CC CC CC CC CC");
    EXPECT_EQ(view.Rows[1].Value, 0xE8);
    EXPECT_EQ(view.Rows[9].Address, view.BlockAddress + 9);
}

class ShortTextInCodePage932 : public ShortText {
protected:
    ShortTextInCodePage932() : ShortText(932) {}
};

TEST_F(ShortTextInCodePage932, LengthCountsBytesAndTheCutSplitsACharacter) {
    const ShortTextCase cases[] = {
        {"two bytes a character", u"日本", "93 FA 96 7B"},
        {"255 bytes exactly", u"a" + Repeat(u"日", 127), "61 " + Repeat("93 FA", 127)},
        // 128 characters give 256 bytes: the last lead byte stays, its trail byte is cut.
        {"cut inside a character", Repeat(u"日", 128), Repeat("93 FA", 127) + " 93"},
        {"255 units of 510 bytes", Repeat(u"日", 255), Repeat("93 FA", 127) + " 93"},
    };
    for (const auto& c : cases) Check(c);
}

class ShortTextInUtf8 : public ShortText {
protected:
    ShortTextInUtf8() : ShortText(65001) {}
};

TEST_F(ShortTextInUtf8, WorkAreaOf511BytesOverflowsToLengthZero) {
    const ShortTextCase cases[] = {
        {"510 bytes fit and are cut inside a character", Repeat(u"é", 255), Repeat("C3 A9", 127) + " C3"},
        {"510 bytes of three-byte characters fit", Repeat(u"€", 170), Repeat("E2 82 AC", 85)},
        {"513 bytes overflow", Repeat(u"€", 171), ""},
        {"765 bytes overflow", Repeat(u"€", 255), ""},
        {"the units past 255 are dropped before converting", Repeat(u"é", 255) + Repeat(u"€", 100),
         Repeat("C3 A9", 127) + " C3"},
    };
    for (const auto& c : cases) Check(c);
}

// --- The references -----------------------------------------------------------------------

struct ReferenceCase {
    std::int32_t Position;
    std::u16string Text;
    std::uint32_t ElementSize;
    std::uint32_t Length;
    std::string Elements;  // the string's element bytes, in hex
};

TEST_F(StringKinds, ReferenceHoldsTheAddressOfTheStringsFirstElement) {
    const ReferenceCase cases[] = {
        {kAnsiRefPosition, u"Ahoj", 1, 4, "41 68 6F 6A"},
        {kAnsiRefPosition, u"čau", 1, 3, "E8 61 75"},
        {kAnsiRefPosition, u"€ā日", 1, 3, "80 61 3F"},
        {kAnsiRefPosition, Repeat(u"a", 300), 1, 300, Repeat("61", 300)},
        {kWideRefPosition, u"Ahoj", 2, 4, "41 00 68 00 6F 00 6A 00"},
        {kWideRefPosition, u"čau", 2, 3, "0D 01 61 00 75 00"},
        // The UTF-16 string keeps the units as typed, a lone surrogate included.
        {kWideRefPosition, u"\xD800\U0001F600", 2, 3, "00 D8 3D D8 00 DE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            Hex(reinterpret_cast<const std::uint8_t*>(c.Text.data()), std::min<std::size_t>(c.Text.size(), 8) * 2));
        const TMemoryView view = Show(c.Position, c.Text);
        const std::uint32_t address = ReferenceIn(BlockOf(view));
        // The string is a heap block of its own, not part of the variable's block.
        EXPECT_GE(address, view.BlockAddress + 10);
        const std::uint8_t* first = heap_.Resolve(address);
        EXPECT_EQ(Hex(first, c.Length * c.ElementSize), c.Elements);
        std::uint32_t header[2];
        std::memcpy(header, first - 8, 8);
        EXPECT_EQ(header[0], c.ElementSize);
        EXPECT_EQ(header[1], c.Length);
        EXPECT_EQ(Hex(first + c.Length * c.ElementSize, c.ElementSize), Repeat("00", c.ElementSize));
    }
}

TEST_F(StringKinds, EmptyTextGivesTheNullReference) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        SCOPED_TRACE(position);
        const std::uint32_t before = heap_.NextAddress();
        const TMemoryView view = Show(position, u"");
        EXPECT_EQ(Hex(BlockOf(view), 4), "00 00 00 00");
        // Only the variable's block was taken: no string was made.
        EXPECT_EQ(heap_.NextAddress(), before + 10);
    }
}

TEST_F(StringKinds, TwoDisplaysOfOneTextGiveTwoStrings) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        SCOPED_TRACE(position);
        const TMemoryView first = Show(position, u"čau");
        const TMemoryView second = Show(position, u"čau");
        const std::uint32_t firstString = ReferenceIn(BlockOf(first));
        const std::uint32_t secondString = ReferenceIn(BlockOf(second));
        EXPECT_NE(Hex(BlockOf(first), 4), Hex(BlockOf(second), 4));
        // The second string did not replace the first: both still hold the text.
        EXPECT_EQ(std::memcmp(heap_.Resolve(firstString), heap_.Resolve(secondString), 3), 0);
        EXPECT_EQ(heap_.Resolve(firstString)[0], position == kAnsiRefPosition ? 0xE8 : 0x0D);
    }
}

TEST_F(StringKinds, ReferenceRowsShowTheAddressLeastSignificantByteFirst) {
    const TMemoryView view = Show(kAnsiRefPosition, u"Ahoj");
    const std::uint32_t address = ReferenceIn(BlockOf(view));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(view.Rows[i].Value, static_cast<std::uint8_t>(address >> (8 * i)));
}

TEST(StringKindsOutOfMemory, NoRoomForTheStringRaisesOutOfMemory) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        testing::TTestHeap heap(0x1000, 64);
        const rtl::TCodePageConversion conversion(1250);
        const TEncodingEnvironment env{heap, conversion, u','};
        try {
            ShowVariable(position, Repeat(u"a", 100), env);
            ADD_FAILURE() << "no error for position " << position;
        } catch (const EOutOfMemory& error) {
            EXPECT_EQ(error.Message(), u"Out of memory");
        }
    }
}

// A conversion that yields nothing for any text, to show what the reference does then.
class TSilentConversion final : public TAnsiConversion {
public:
    std::string FromUnicode(std::u16string_view) const override { return {}; }
    std::u16string ToUnicode(std::string_view) const override { return {}; }
};

TEST(StringKindsConversion, ConversionThatYieldsNoBytesLeavesTheReferenceNull) {
    testing::TTestHeap heap(0x1000);
    const TSilentConversion conversion;
    const TEncodingEnvironment env{heap, conversion, u','};
    const TMemoryView ansi = *ShowVariable(kAnsiRefPosition, u"Ahoj", env);
    EXPECT_EQ(Hex(heap.Resolve(ansi.BlockAddress), 4), "00 00 00 00");
    const TMemoryView shortText = *ShowVariable(kShortTextPosition, u"Ahoj", env);
    EXPECT_EQ(heap.Resolve(shortText.BlockAddress)[0], 0);
}

// The real heap: the address in the variable is the string's own 32-bit address.
TEST(StringKindsLowHeap, ReferenceIsTheRealAddressOfTheString) {
    rtl::TLowHeap heap;
    const rtl::TCodePageConversion conversion(1250);
    const TEncodingEnvironment env{heap, conversion, u','};
    const TMemoryView ansi = *ShowVariable(kAnsiRefPosition, u"čau", env);
    const TMemoryView wide = *ShowVariable(kWideRefPosition, u"čau", env);
    std::uint32_t ansiAddress;
    std::uint32_t wideAddress;
    std::memcpy(&ansiAddress, heap.Resolve(ansi.BlockAddress), 4);
    std::memcpy(&wideAddress, heap.Resolve(wide.BlockAddress), 4);
    const auto* ansiString = reinterpret_cast<const std::uint8_t*>(std::uintptr_t{ansiAddress});
    const auto* wideString = reinterpret_cast<const std::uint8_t*>(std::uintptr_t{wideAddress});
    EXPECT_EQ(Hex(ansiString, 4), "E8 61 75 00");
    EXPECT_EQ(Hex(wideString, 8), "0D 01 61 00 75 00 00 00");
}

}  // namespace
}  // namespace bajty
