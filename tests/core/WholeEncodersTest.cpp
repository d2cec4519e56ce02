// The stores of the truth value, the whole numbers and the character, through EncodeValue.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/EncodeValue.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

using testing::HexBytes;

// Runs EncodeValue on an eight-byte buffer and compares the bytes as hex text. Encode refills the
// buffer with AA on each call, so a byte that was not written can be told from one that was.
// Untouched then reads what lies after the kind's own storage, and Filled gives the AA text it
// should equal. Because the buffer is a member, a test can still inspect it after EncodeValue has
// thrown.
class WholeEncoders : public ::testing::Test {
protected:
    // Encodes into a block pre-filled with AA, so bytes not written show up.
    std::string Encode(TVariableKind kind, std::u16string_view text, unsigned width,
                       std::optional<std::u16string>* echo = nullptr) {
        // Refilled on each call; otherwise bytes left by the previous case could satisfy the next
        // one.
        bytes_.fill(0xAA);
        // The block claims all eight bytes whatever the kind, so a store that is too wide lands
        // inside the buffer, where Untouched finds it.
        auto result = EncodeValue(kind, text, {bytes_.data(), 0x1000, 8}, env_);
        // Not reached when EncodeValue throws, so the caller's echo then keeps its former value.
        if (echo) *echo = result;
        return HexBytes(bytes_.data(), width);
    }
    // The width must not exceed 8, as the unsigned subtraction would wrap round.
    std::string Untouched(unsigned width) const { return HexBytes(bytes_.data() + width, 8 - width); }
    static std::string Filled(unsigned count) {
        const std::array<std::uint8_t, 8> fill = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        return HexBytes(fill.data(), count);
    }

    std::array<std::uint8_t, 8> bytes_{};
    testing::TTestHeap heap_;
    testing::TAsciiConversion ansi_;
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

// The expected bytes are in HexBytes notation, lowest address first, and cover exactly the storage
// of the kind.
struct Case {
    TVariableKind kind;
    std::u16string_view text;
    const char* bytes;
};

TEST_F(WholeEncoders, WorkedExamples) {
    // Whole numbers are read as 32 bits and then cut or extended to the kind. Int8 300 is $12C and
    // keeps 2C; -129 keeps 7F. Int64 $80000000 is already negative as a 32-bit value, so its upper
    // four bytes become FF. Truth values compare spellings, not numbers: 1 gives 01, but 01 gives
    // 00.
    const Case cases[] = {
        {vkBoolean, u"TRUE", "01"},
        {vkBoolean, u"True", "01"},
        {vkBoolean, u"true", "01"},
        {vkBoolean, u"1", "01"},
        {vkBoolean, u"0", "00"},
        {vkBoolean, u"false", "00"},
        {vkBoolean, u"TrUe", "00"},
        {vkBoolean, u"tRUE", "00"},
        {vkBoolean, u"", "00"},
        {vkBoolean, u"01", "00"},
        {vkBoolean, u"true ", "00"},
        {vkBoolean, u" true", "00"},
        {vkBoolean, u"yes", "00"},
        {vkBoolean, u"2", "00"},
        {vkInt8, u"0", "00"},
        {vkInt8, u"1", "01"},
        {vkInt8, u"-1", "FF"},
        {vkInt8, u"127", "7F"},
        {vkInt8, u"128", "80"},
        {vkInt8, u"255", "FF"},
        {vkInt8, u"256", "00"},
        {vkInt8, u"-128", "80"},
        {vkInt8, u"-129", "7F"},
        {vkInt8, u"1000", "E8"},
        {vkInt8, u"300", "2C"},
        {vkInt16, u"1", "01 00"},
        {vkInt16, u"-1", "FF FF"},
        {vkInt16, u"255", "FF 00"},
        {vkInt16, u"256", "00 01"},
        {vkInt16, u"1000", "E8 03"},
        {vkInt16, u"40000", "40 9C"},
        {vkInt16, u"65535", "FF FF"},
        {vkInt16, u"65536", "00 00"},
        {vkInt16, u"-32768", "00 80"},
        {vkInt32, u"0", "00 00 00 00"},
        {vkInt32, u"1", "01 00 00 00"},
        {vkInt32, u"-1", "FF FF FF FF"},
        {vkInt32, u"256", "00 01 00 00"},
        {vkInt32, u"65535", "FF FF 00 00"},
        {vkInt32, u"2147483647", "FF FF FF 7F"},
        {vkInt32, u"-2147483648", "00 00 00 80"},
        {vkInt32, u"$12345678", "78 56 34 12"},
        {vkInt32, u"$FFFFFFFF", "FF FF FF FF"},
        {vkInt32, u"-$FFFFFFFF", "01 00 00 00"},
        {vkInt64, u"1", "01 00 00 00 00 00 00 00"},
        {vkInt64, u"-1", "FF FF FF FF FF FF FF FF"},
        {vkInt64, u"2147483647", "FF FF FF 7F 00 00 00 00"},
        {vkInt64, u"-2147483648", "00 00 00 80 FF FF FF FF"},
        {vkInt64, u"$80000000", "00 00 00 80 FF FF FF FF"},
        {vkInt64, u"$FFFFFFFF", "FF FF FF FF FF FF FF FF"},
        {vkChar16, u"A", "41 00"},
        {vkChar16, u"Ahoj", "41 00"},
        {vkChar16, u"1", "31 00"},
        {vkChar16, u"\u010D", "0D 01"},
        {vkChar16, u"\u20AC", "AC 20"},
        {vkChar16, u" x", "20 00"},
        {vkChar16, u"\U0001F600", "3D D8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + Utf16ToUtf8(c.text));
        // Taken from the kind's facts, so a wrong storage size there also shows up as a mismatch
        // here.
        const unsigned width = KindFacts(c.kind).StorageSize;
        EXPECT_EQ(Encode(c.kind, c.text, width), c.bytes);
        // For an eight-byte kind both sides cover zero bytes, and the comparison above does all
        // the work.
        EXPECT_EQ(Untouched(width), Filled(8 - width)) << "wrote past the kind's storage";
    }
}

TEST_F(WholeEncoders, RefusedTextsWriteNothing) {
    // Int64 refuses 2147483648 as well, although it could hold it, because the 32-bit reading
    // comes before the store. Int8 refuses it too instead of keeping its low byte.
    for (const TVariableKind kind : {vkInt8, vkInt16, vkInt32, vkInt64}) {
        for (const std::u16string_view text : {u"2147483648", u"4294967296", u"12 ", u"abc", u""}) {
            SCOPED_TRACE(std::string(KindName(kind)) + " " + Utf16ToUtf8(text));
            EXPECT_THROW(Encode(kind, text, 8), EConvertError);
            // Encode had filled the buffer before the throw, so eight AA bytes mean that the
            // refusal came before the first store.
            EXPECT_EQ(HexBytes(bytes_.data(), 8), Filled(8));
        }
    }
}

TEST_F(WholeEncoders, CharacterEchoesTheOneStoredUnit) {
    std::optional<std::u16string> echo;
    Encode(vkChar16, u"Ahoj", 2, &echo);
    EXPECT_EQ(echo, u"A");
    // One unit is stored, so the echo is the high half D83D of the pair, not the whole emoji.
    Encode(vkChar16, u"\U0001F600", 2, &echo);
    EXPECT_EQ(echo, std::u16string(1, char16_t{0xD83D}));
    // The echo still holds D83D from the call above, so an empty one shows that a whole number
    // returns none.
    Encode(vkInt32, u"5", 4, &echo);
    EXPECT_FALSE(echo.has_value());
}

TEST_F(WholeEncoders, EmptyCharacterTextIsRefusedBeforeAnythingIsWritten) {
    try {
        Encode(vkChar16, u"", 2);
        // Reached only if nothing was thrown.
        FAIL() << "an empty text was stored";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'' is not a valid character");
    }
    EXPECT_EQ(HexBytes(bytes_.data(), 2), "AA AA");
}

}  // namespace
}  // namespace bajty
