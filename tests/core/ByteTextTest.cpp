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

// Gives the bytes as two-digit hexadecimal pairs, so that a failed comparison can be read at once.
std::string Read(std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = ReadByteText(text);
    return testing::HexBytes(bytes.data(), bytes.size());
}

// Gives the Czech message of the refusal, Czech being what ReadByteText uses when no language is
// passed. Only EConvertError is caught; another exception escapes and fails the test.
std::string RefusalOf(std::u16string_view text) {
    try {
        ReadByteText(text);
    } catch (const EConvertError& error) {
        return Utf16ToUtf8(error.Message());
    }
    return "<accepted>";
}

TEST(ReadByteText, TheThreeFormsGiveTheSameBytes) {
    // The last two texts mix the rules: spaces around a run do not count, small letters are digits
    // too, and in a spaced list a byte may have one digit or two, with $ or without, and several
    // spaces before the next.
    for (const std::u16string_view text :
         {u"00 00 C0 3F", u"$0 $0 $C0 $3F", u"0000C03F", u"  0000c03f ", u"0 $0 c0  3F"}) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        EXPECT_EQ(Read(text), "00 00 C0 3F");
    }
    // The $ marks a single byte, so one digit is enough. Without it a lone F is a run with an odd
    // number of digits and is refused, as the next test shows.
    EXPECT_EQ(Read(u"$F"), "0F");
    EXPECT_EQ(Read(u"FF"), "FF");
}

TEST(ReadByteText, RefusalsSayWhatIsWrong) {
    // Only the empty text and the broken run are followed by the list of accepted forms; the other
    // two messages explain themselves.
    const std::string forms = "bajty se píší v pořadí adres jako 00 00 C0 3F, $0 $0 $C0 $3F nebo 0000C03F";
    const std::string aByte =
        " není bajt: bajt je jedna nebo dvě šestnáctkové číslice (0 až 9, A až F), se znakem $ před nimi nebo bez něj";
    const std::string odd = " má lichý počet šestnáctkových číslic: v souvislé řadě číslic má každý bajt dvě";
    const std::string noRun = " není řada šestnáctkových číslic (0 až 9, A až F); " + forms;
    EXPECT_EQ(RefusalOf(u""), "nejsou zadány žádné bajty; " + forms);
    EXPECT_EQ(RefusalOf(u"   "), "nejsou zadány žádné bajty; " + forms);
    // A text with neither a space nor a $ is judged as one run and quoted whole. With either of
    // them it is split at the spaces, and only the piece at fault is quoted.
    EXPECT_EQ(RefusalOf(u"0000C03"), "„0000C03“" + odd);
    EXPECT_EQ(RefusalOf(u"F"), "„F“" + odd);
    EXPECT_EQ(RefusalOf(u"0x3F"), "„0x3F“" + noRun);
    EXPECT_EQ(RefusalOf(u"00 G0"), "„G0“" + aByte);
    // C03F would be two bytes as a run on its own, but as a piece of a spaced list it has to be
    // one byte and has too many digits.
    EXPECT_EQ(RefusalOf(u"00 C03F"), "„C03F“" + aByte);
    EXPECT_EQ(RefusalOf(u"$ 3F"), "„$“" + aByte);
    EXPECT_EQ(RefusalOf(u"$3F3F"), "„$3F3F“" + aByte);
    // Neither the comma nor the tab separates bytes, so the text stays one run. It has five
    // characters, yet the message is about the wrong character and not the odd count: the digits
    // are checked first.
    EXPECT_EQ(RefusalOf(u"00,00"), "„00,00“" + noRun);
    EXPECT_EQ(RefusalOf(u"00\t00"), "„00\t00“" + noRun);
}

TEST(CheckStoredBytes, EachTypeTakesItsOwnSize) {
    // Builds size bytes of filler with first in front and gives the message or <accepted>. first
    // matters to ShortString, where it is the length byte. With size 0 there is no front element
    // to set, hence the guard. The result of TypeAt is dereferenced, so only positions that have a
    // type may be passed.
    const auto refusal = [](std::int32_t position, std::size_t size, std::uint8_t first = 0) {
        std::vector<std::uint8_t> bytes(size, 0x41);
        if (size != 0) bytes[0] = first;
        try {
            CheckStoredBytes(*TypeAt(position), bytes);
        } catch (const EConvertError& error) {
            return Utf16ToUtf8(error.Message());
        }
        return std::string("<accepted>");
    };
    EXPECT_EQ(refusal(13, 4), "<accepted>");
    // The Czech wording changes with the count, verb included: "zadán je 1 bajt", "zadány jsou 3
    // bajty", "zadáno je 8 bajtů". The cases here cover all three forms.
    EXPECT_EQ(refusal(13, 3), "Single má 4 bajty, zadány jsou 3 bajty");
    EXPECT_EQ(refusal(15, 8), "Extended má 10 bajtů, zadáno je 8 bajtů");
    EXPECT_EQ(refusal(19, 2), "<accepted>");
    EXPECT_EQ(refusal(19, 1), "Char má 2 bajty, zadán je 1 bajt");
    // AnsiString takes exactly the 4 bytes of its reference, although its display block has 10.
    EXPECT_EQ(refusal(20, 10), "AnsiString má 4 bajty, zadáno je 10 bajtů");
    // ShortString is the one type here without a fixed size. It needs the length byte and as many
    // bytes as that counts: length 3 needs 4 bytes. More may follow, as with 9 bytes, up to 256 in
    // all.
    EXPECT_EQ(refusal(22, 1, 0), "<accepted>");
    EXPECT_EQ(refusal(22, 4, 3), "<accepted>");
    EXPECT_EQ(refusal(22, 9, 3), "<accepted>");
    EXPECT_EQ(refusal(22, 256, 255), "<accepted>");
    EXPECT_EQ(refusal(22, 0), "ShortString potřebuje aspoň bajt délky");
    EXPECT_EQ(refusal(22, 3, 5), "bajt délky udává 5 bajtů znaků, za ním jsou jen 2 bajty");
    // Length 3 would fit easily; the total size alone is refused.
    EXPECT_EQ(refusal(22, 257, 3), "ShortString má nejvýš 256 bajtů, zadáno je 257 bajtů");
    EXPECT_EQ(refusal(22, 2, 5), "bajt délky udává 5 bajtů znaků, za ním je jen 1 bajt");
}

// The batch's refusals of bytes are English, as its other answers; every refusal has its English form.
TEST(CheckStoredBytes, InEnglishForTheBatch) {
    // The same helper with English asked for; the filler is zero here, which changes nothing
    // because only the size and the length byte are judged.
    const auto refusal = [](std::int32_t position, std::size_t size, std::uint8_t first = 0) {
        std::vector<std::uint8_t> bytes(size);
        if (size != 0) bytes[0] = first;
        try {
            CheckStoredBytes(*TypeAt(position), bytes, TByteTextLanguage::English);
        } catch (const EConvertError& error) {
            return Utf16ToUtf8(error.Message());
        }
        return std::string("<accepted>");
    };
    EXPECT_EQ(refusal(13, 4), "<accepted>");
    EXPECT_EQ(refusal(13, 3), "Single has 4 bytes, 3 bytes are given");
    EXPECT_EQ(refusal(19, 1), "Char has 2 bytes, 1 byte is given");
    EXPECT_EQ(refusal(22, 0), "ShortString needs at least its length byte");
    EXPECT_EQ(refusal(22, 2, 5), "the length byte counts 5 bytes of characters, only 1 byte follows it");
    EXPECT_EQ(refusal(22, 257, 3), "ShortString has at most 256 bytes, 257 bytes are given");
    const auto read = [](std::u16string_view text) {
        try {
            ReadByteText(text, TByteTextLanguage::English);
        } catch (const EConvertError& error) {
            return Utf16ToUtf8(error.Message());
        }
        return std::string("<accepted>");
    };
    EXPECT_EQ(read(u"00 3G"),
              "'3G' is not a byte: a byte is one or two hexadecimal digits (0 to 9, A to F), with or "
              "without $ before them");
    EXPECT_EQ(read(u"0000C03"),
              "'0000C03' has an odd number of hexadecimal digits: in a run of digits every byte has two");
    EXPECT_EQ(read(u"00x0"),
              "'00x0' is not a run of hexadecimal digits (0 to 9, A to F); bytes are written in address "
              "order as 00 00 C0 3F, $0 $0 $C0 $3F or 0000C03F");
    EXPECT_EQ(read(u" "),
              "no bytes are given; bytes are written in address order as 00 00 C0 3F, $0 $0 $C0 $3F or "
              "0000C03F");
}

// Both readers return an empty optional for a bad text and do not throw, so a typed 0 stays
// distinct from a refusal. Bits may be fewer than eight, 101 being 5, but nine are refused even
// though spaces at the ends are ignored.
TEST(ReadOneByte, AsTheBitsAndHexColumnsShowIt) {
    EXPECT_EQ(ReadBitsOfByte(u"10111111"), 0xBF);
    EXPECT_EQ(ReadBitsOfByte(u" 101 "), 5);
    EXPECT_EQ(ReadBitsOfByte(u"0"), 0);
    for (const std::u16string_view bad : {u"", u"  ", u"101111111", u"1012", u"1 0", u"$1"})
        EXPECT_EQ(ReadBitsOfByte(bad), std::nullopt) << Utf16ToUtf8(bad);
    // Two spaces and a $ are how the HexText column writes a byte, so a cell can be read back as
    // it stands.
    EXPECT_EQ(ReadHexOfByte(u"  $BF"), 0xBF);
    EXPECT_EQ(ReadHexOfByte(u"bf"), 0xBF);
    EXPECT_EQ(ReadHexOfByte(u"$0"), 0);
    for (const std::u16string_view bad : {u"", u"$", u"$100", u"G", u"$ F", u"0x1"})
        EXPECT_EQ(ReadHexOfByte(bad), std::nullopt) << Utf16ToUtf8(bad);
}

// The test heap starts at $00400000, so the first block's address is known and the pointer line
// can be compared whole.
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
    // The block of a reference has 10 rows: the four given bytes come first, then six cleared
    // ones. Row 3 is therefore the last given byte and row 9 the end of the cleared part.
    const TMemoryView reference = *ShowStoredBytes(20, std::vector<std::uint8_t>{1, 2, 3, 4}, heap);
    ASSERT_EQ(reference.Rows.size(), 10u);
    EXPECT_EQ(reference.Rows[3].Value, 4);
    EXPECT_EQ(reference.Rows[9].Value, 0);

    // Position 18 has no type, which gives an empty result. Position 14 has one, an 8-byte real,
    // so four bytes for it are an error and throw.
    EXPECT_EQ(ShowStoredBytes(18, single, heap), std::nullopt);
    EXPECT_THROW(ShowStoredBytes(14, single, heap), EConvertError);
}

}  // namespace
}  // namespace bajty
