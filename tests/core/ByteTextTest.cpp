// Byte texts read back into bytes, the sizes each kind takes, and a display of given bytes.
#include <gtest/gtest.h>

#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowBytes.h"
#include "core/Text.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

std::string Read(std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = ReadByteText(text);
    return testing::HexBytes(bytes.data(), bytes.size());
}

std::string RefusalOf(std::u16string_view text) {
    try {
        ReadByteText(text);
    } catch (const EConvertError& error) {
        return Utf16ToUtf8(error.Message());
    }
    return "<accepted>";
}

TEST(ReadByteText, TheThreeFormsGiveTheSameBytes) {
    for (const std::u16string_view text :
         {u"00 00 C0 3F", u"$0 $0 $C0 $3F", u"0000C03F", u"  0000c03f ", u"0 $0 c0  3F"}) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        EXPECT_EQ(Read(text), "00 00 C0 3F");
    }
    EXPECT_EQ(Read(u"$F"), "0F");
    EXPECT_EQ(Read(u"FF"), "FF");
}

TEST(ReadByteText, RefusalsSayWhatIsWrong) {
    const std::string forms = "write the bytes in address order as 00 00 C0 3F, $0 $0 $C0 $3F or 0000C03F";
    const std::string aByte =
        " is not a byte: a byte is one or two hex digits (0 to 9, A to F), with or without $ before them";
    EXPECT_EQ(RefusalOf(u""), "no bytes given: " + forms);
    EXPECT_EQ(RefusalOf(u"   "), "no bytes given: " + forms);
    EXPECT_EQ(RefusalOf(u"0000C03"),
              "'0000C03' has an odd number of hex digits: a run of digits takes two for each byte");
    EXPECT_EQ(RefusalOf(u"F"), "'F' has an odd number of hex digits: a run of digits takes two for each byte");
    EXPECT_EQ(RefusalOf(u"0x3F"), "'0x3F' is not a run of hex digits (0 to 9, A to F): " + forms);
    EXPECT_EQ(RefusalOf(u"00 G0"), "'G0'" + aByte);
    EXPECT_EQ(RefusalOf(u"00 C03F"), "'C03F'" + aByte);
    EXPECT_EQ(RefusalOf(u"$ 3F"), "'$'" + aByte);
    EXPECT_EQ(RefusalOf(u"$3F3F"), "'$3F3F'" + aByte);
    EXPECT_EQ(RefusalOf(u"00,00"), "'00,00' is not a run of hex digits (0 to 9, A to F): " + forms);
    EXPECT_EQ(RefusalOf(u"00\t00"), "'00\t00' is not a run of hex digits (0 to 9, A to F): " + forms);
}

TEST(CheckStoredBytes, EachKindTakesItsOwnSize) {
    const auto refusal = [](TVariableKind kind, std::size_t size, std::uint8_t first = 0) {
        std::vector<std::uint8_t> bytes(size, 0x41);
        if (size != 0) bytes[0] = first;
        try {
            CheckStoredBytes(kind, bytes);
        } catch (const EConvertError& error) {
            return Utf16ToUtf8(error.Message());
        }
        return std::string("<accepted>");
    };
    EXPECT_EQ(refusal(vkFloat32, 4), "<accepted>");
    EXPECT_EQ(refusal(vkFloat32, 3), "vkFloat32 holds exactly 4 bytes, not 3");
    EXPECT_EQ(refusal(vkFloat80, 8), "vkFloat80 holds exactly 10 bytes, not 8");
    EXPECT_EQ(refusal(vkChar16, 2), "<accepted>");
    EXPECT_EQ(refusal(vkChar16, 1), "vkChar16 holds exactly 2 bytes, not 1");
    EXPECT_EQ(refusal(vkAnsiRef, 10), "vkAnsiRef holds exactly 4 bytes, not 10");
    EXPECT_EQ(refusal(vkShortText, 1, 0), "<accepted>");
    EXPECT_EQ(refusal(vkShortText, 4, 3), "<accepted>");
    EXPECT_EQ(refusal(vkShortText, 9, 3), "<accepted>");
    EXPECT_EQ(refusal(vkShortText, 256, 255), "<accepted>");
    EXPECT_EQ(refusal(vkShortText, 0), "vkShortText needs at least its length byte");
    EXPECT_EQ(refusal(vkShortText, 3, 5),
              "vkShortText starts with its length byte: 5 character bytes should follow, but only 2 follow");
    EXPECT_EQ(refusal(vkShortText, 2, 5),
              "vkShortText starts with its length byte: 5 character bytes should follow, but only 1 follows");
    EXPECT_EQ(refusal(vkShortText, 257, 3), "vkShortText holds at most 256 bytes, not 257");
}

TEST(ReadOneByte, AsTheBitsAndHexColumnsShowIt) {
    EXPECT_EQ(ReadBitsOfByte(u"10111111"), 0xBF);
    EXPECT_EQ(ReadBitsOfByte(u" 101 "), 5);
    EXPECT_EQ(ReadBitsOfByte(u"0"), 0);
    for (const std::u16string_view bad : {u"", u"  ", u"101111111", u"1012", u"1 0", u"$1"})
        EXPECT_EQ(ReadBitsOfByte(bad), std::nullopt) << Utf16ToUtf8(bad);
    EXPECT_EQ(ReadHexOfByte(u"  $BF"), 0xBF);
    EXPECT_EQ(ReadHexOfByte(u"bf"), 0xBF);
    EXPECT_EQ(ReadHexOfByte(u"$0"), 0);
    for (const std::u16string_view bad : {u"", u"$", u"$100", u"G", u"$ F", u"0x1"})
        EXPECT_EQ(ReadHexOfByte(bad), std::nullopt) << Utf16ToUtf8(bad);
}

TEST(ShowStoredBytes, TheRowsOfAFreshBlockOfThePosition) {
    testing::TTestHeap heap(0x00400000);
    const std::vector<std::uint8_t> single = {0x00, 0x00, 0xC0, 0x3F};
    const TMemoryView view = *ShowStoredBytes(13, single, heap);
    ASSERT_EQ(view.Rows.size(), 4u);
    EXPECT_EQ(view.PointerLine, u"Pointer ukazuje na adresu: $00400000");
    EXPECT_EQ(view.Rows[2].BitsText, u"11000000");
    EXPECT_EQ(view.Rows[3].HexText, u"  $3F");
    // A second display gets a block of its own.
    EXPECT_NE(ShowStoredBytes(13, single, heap)->BlockAddress, view.BlockAddress);

    // The character shows its first byte; a reference its 4 bytes and the cleared rest of its block.
    EXPECT_EQ(ShowStoredBytes(19, std::vector<std::uint8_t>{0x0D, 0x01}, heap)->Rows.size(), 1u);
    const TMemoryView reference = *ShowStoredBytes(20, std::vector<std::uint8_t>{1, 2, 3, 4}, heap);
    ASSERT_EQ(reference.Rows.size(), 10u);
    EXPECT_EQ(reference.Rows[3].Value, 4);
    EXPECT_EQ(reference.Rows[9].Value, 0);

    EXPECT_EQ(ShowStoredBytes(18, single, heap), std::nullopt);
    EXPECT_THROW(ShowStoredBytes(14, single, heap), EConvertError);
}

}  // namespace
}  // namespace bajty
