// The three text kinds through ShowVariable on the test heap: the length-prefixed text's bytes,
// and the references, the heap strings' bookkeeping and their units read back byte by byte.
// Texts of plain ASCII only: what the code pages make of other characters is in StringCodePagesTest.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/Errors.h"
#include "tests/strings/StringKindsFixture.h"

namespace bajty::testing {
namespace {

class StringKinds : public StringKindsFixture {
protected:
    StringKinds() : StringKindsFixture(std::make_unique<TAsciiConversion>()) {}
};

// --- The length-prefixed text -------------------------------------------------------------

TEST_F(StringKinds, ShortTextStoresTheLengthByteAndTheCharacters) {
    const ShortTextCase cases[] = {
        {"Ahoj", u"Ahoj", "41 68 6F 6A"},
        {"empty text", u"", ""},
        {"300 letters a keep 255", Repeat(u"a", 300), Repeat("61", 255)},
        {"255 letters fill the block", Repeat(u"a", 255), Repeat("61", 255)},
        {"256 letters keep 255", Repeat(u"a", 256), Repeat("61", 255)},
    };
    for (const auto& c : cases) CheckShortText(c);
}

// --- The references -----------------------------------------------------------------------

struct ReferenceCase {
    std::int32_t Position;
    std::u16string Text;
    std::string Bookkeeping;  // the 8 bytes ahead of the first element: element size and length
    std::string Elements;     // the string's element bytes, in hex
    std::string Terminator;
};

TEST_F(StringKinds, ReferenceHoldsTheAddressOfTheStringsFirstElement) {
    const ReferenceCase cases[] = {
        {kAnsiRefPosition, u"Ahoj", "01 00 00 00 04 00 00 00", "41 68 6F 6A", "00"},
        {kAnsiRefPosition, Repeat(u"a", 300), "01 00 00 00 2C 01 00 00", Repeat("61", 300), "00"},
        {kWideRefPosition, u"Ahoj", "02 00 00 00 04 00 00 00", "41 00 68 00 6F 00 6A 00", "00 00"},
        {kWideRefPosition, u"čau", "02 00 00 00 03 00 00 00", "0D 01 61 00 75 00", "00 00"},
        // Every unit least significant byte first, a lone surrogate and a pair included.
        {kWideRefPosition, u"\xD800\U0001F600€", "02 00 00 00 04 00 00 00", "00 D8 3D D8 00 DE AC 20", "00 00"},
        {kWideRefPosition, Repeat(u"\uFEFF", 300), "02 00 00 00 2C 01 00 00", Repeat("FF FE", 300), "00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Elements.substr(0, 24));
        const TMemoryView view = Show(c.Position, c.Text);
        const std::uint32_t address = LoadLittleEndian32(BlockOf(view));
        // The string is a heap block of its own, not part of the variable's block.
        EXPECT_GE(address, view.BlockAddress + 10);
        const std::uint8_t* first = heap_.Resolve(address);
        const std::size_t size = (c.Elements.size() + 1) / 3;
        EXPECT_EQ(HexBytes(first - 8, 8), c.Bookkeeping);
        EXPECT_EQ(HexBytes(first, size), c.Elements);
        EXPECT_EQ(HexBytes(first + size, (c.Terminator.size() + 1) / 3), c.Terminator);
    }
}

TEST(StringKindsRows, ReferenceRowsShowTheAddressLeastSignificantByteFirst) {
    // The variable's 10 bytes at 02A3B4C0, the string's 8 bytes of bookkeeping, then its first element.
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        SCOPED_TRACE(position);
        TTestHeap heap(0x02A3B4C0);
        const TAsciiConversion ansi;
        const TMemoryView view = *ShowVariable(position, u"Ahoj", {heap, ansi, u','});
        const std::uint8_t shown[] = {view.Rows[0].Value, view.Rows[1].Value, view.Rows[2].Value, view.Rows[3].Value};
        EXPECT_EQ(HexBytes(shown, 4), "D2 B4 A3 02");
    }
}

TEST_F(StringKinds, EmptyTextGivesTheNullReference) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        SCOPED_TRACE(position);
        const std::uint32_t before = heap_.NextAddress();
        const TMemoryView view = Show(position, u"");
        EXPECT_EQ(HexBytes(BlockOf(view), 4), "00 00 00 00");
        // Only the variable's block was taken: no string was made.
        EXPECT_EQ(heap_.NextAddress(), before + 10);
    }
}

TEST_F(StringKinds, TwoDisplaysOfOneTextGiveTwoStrings) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        SCOPED_TRACE(position);
        const TMemoryView first = Show(position, u"Ahoj");
        const TMemoryView second = Show(position, u"Ahoj");
        const std::uint32_t firstString = LoadLittleEndian32(BlockOf(first));
        const std::uint32_t secondString = LoadLittleEndian32(BlockOf(second));
        EXPECT_NE(HexBytes(BlockOf(first), 4), HexBytes(BlockOf(second), 4));
        // The second string did not replace the first: both still hold the text.
        EXPECT_EQ(std::memcmp(heap_.Resolve(firstString), heap_.Resolve(secondString), 4), 0);
        EXPECT_EQ(heap_.Resolve(firstString)[position == kAnsiRefPosition ? 1 : 2], 0x68);
    }
}

TEST(StringKindsOutOfMemory, NoRoomForTheStringRaisesOutOfMemory) {
    for (const std::int32_t position : {kAnsiRefPosition, kWideRefPosition}) {
        TTestHeap heap(0x1000, 64);
        const TAsciiConversion conversion;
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
    std::uint32_t CodePage() const override { return 1250; }
};

TEST(StringKindsConversion, ConversionThatYieldsNoBytesLeavesTheReferenceNull) {
    TTestHeap heap(0x1000);
    const TSilentConversion conversion;
    const TEncodingEnvironment env{heap, conversion, u','};
    const TMemoryView ansi = *ShowVariable(kAnsiRefPosition, u"Ahoj", env);
    EXPECT_EQ(HexBytes(heap.Resolve(ansi.BlockAddress), 4), "00 00 00 00");
    const TMemoryView shortText = *ShowVariable(kShortTextPosition, u"Ahoj", env);
    EXPECT_EQ(heap.Resolve(shortText.BlockAddress)[0], 0);
}

}  // namespace
}  // namespace bajty::testing
