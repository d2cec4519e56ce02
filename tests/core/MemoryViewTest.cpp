// The texts of a display, built from blocks of our own at chosen addresses.
#include <gtest/gtest.h>

#include <array>

#include "core/MemoryView.h"

namespace bajty {
namespace {

// Pins the texts for one byte and one address to literals, then checks the whole view that
// BuildMemoryView makes from a block. A block is given as a pointer, an address to display and a
// size, so the address shown need not be where the array really lies. The row checks reuse
// BitsText and HexText, which rely on the first test for their exact form.
TEST(MemoryView, ByteTexts) {
    struct Case {
        std::uint8_t value;
        std::u16string_view bits, hex;
    };
    // The two blanks before the dollar sign stay for one digit and for two, so the hex text is not
    // padded to a fixed width.
    const Case cases[] = {
        {0, u"00000000", u"  $0"},    {1, u"00000001", u"  $1"},    {10, u"00001010", u"  $A"},
        {15, u"00001111", u"  $F"},   {16, u"00010000", u"  $10"},  {65, u"01000001", u"  $41"},
        {128, u"10000000", u"  $80"}, {255, u"11111111", u"  $FF"},
    };
    for (const Case& c : cases) {
        // Without the cast the byte would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.value));
        EXPECT_EQ(BitsText(c.value), c.bits);
        EXPECT_EQ(HexText(c.value), c.hex);
    }
}

TEST(MemoryView, AddressTextsAreEightUpperCaseDigits) {
    EXPECT_EQ(AddressText(0), u"00000000");
    EXPECT_EQ(AddressText(0xABCDEF01), u"ABCDEF01");
    EXPECT_EQ(AddressText(0xFFFFFFFF), u"FFFFFFFF");
}

TEST(MemoryView, RowsFollowTheBlockAcrossAnAddressCarry) {
    std::array<std::uint8_t, 4> bytes = {0x00, 0x41, 0x80, 0xFF};
    // The third row is 0012FFFE + 2 = 00130000, so the carry has to reach the upper half of the
    // address.
    const TMemoryView view = BuildMemoryView({bytes.data(), 0x0012FFFE, 4}, 4);
    EXPECT_EQ(view.BlockAddress, 0x0012FFFEu);
    EXPECT_EQ(view.PointerLine, u"Pointer ukazuje na adresu: $0012FFFE");
    EXPECT_FALSE(view.CharEcho.has_value());
    // Fatal, because the loop below indexes four rows.
    ASSERT_EQ(view.Rows.size(), 4u);
    const std::u16string_view addresses[] = {u"0012FFFE", u"0012FFFF", u"00130000", u"00130001"};
    for (std::uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.Rows[i].Offset, i);
        EXPECT_EQ(view.Rows[i].Address, 0x0012FFFEu + i);
        EXPECT_EQ(view.Rows[i].Value, bytes[i]);
        EXPECT_EQ(view.Rows[i].AddressText, addresses[i]);
        EXPECT_EQ(view.Rows[i].BitsText, BitsText(bytes[i]));
        EXPECT_EQ(view.Rows[i].HexText, HexText(bytes[i]));
    }
}

TEST(MemoryView, ShowsOnlyTheRowsAskedForAndChangesNothing) {
    std::array<std::uint8_t, 10> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto before = bytes;
    const TMemoryView view = BuildMemoryView({bytes.data(), 0x1000, 10}, 1);
    // The block has ten bytes but one row is requested, so the row count comes from the second
    // argument.
    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0].Value, 1);
    EXPECT_EQ(bytes, before);
}

}  // namespace
}  // namespace bajty
