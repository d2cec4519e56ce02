// One display from position and text to view, on a heap at a known address.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/TypeCatalogue.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

// Runs ShowVariable on a test heap that starts at a fixed address, so the addresses in a view can
// be compared with literals. GoogleTest builds a new fixture for each test, so every test begins
// with the heap at the same address, and within a test NextAddress tells where the next block will
// lie.
class ShowVariableTest : public ::testing::Test {
protected:
    std::optional<TMemoryView> Show(std::int32_t position, std::u16string_view text) {
        return ShowVariable(position, text, env_);
    }
    // Covers the rows on display only, which can be fewer than the bytes of the block.
    static std::string ValuesOf(const TMemoryView& view) {
        std::vector<std::uint8_t> values;
        for (const TMemoryRow& row : view.Rows) values.push_back(row.Value);
        return testing::HexBytes(values.data(), values.size());
    }

    testing::TTestHeap heap_{0x0012FFFE};
    testing::TAsciiConversion ansi_;
    // Members are initialised in the order of their declaration, so env_ must stay below the heap
    // and the conversion it is built from.
    TEncodingEnvironment env_{heap_, ansi_, u','};
};

TEST_F(ShowVariableTest, WholeNumberLeastSignificantByteFirst) {
    const auto view = Show(2, u"1");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->BlockAddress, 0x0012FFFEu);
    EXPECT_EQ(view->PointerLine, u"Pointer ukazuje na adresu: $0012FFFE");
    EXPECT_EQ(ValuesOf(*view), "01 00 00 00");
    // The heap's start makes a 4-byte block cross a carry: $0012FFFE + 3 = $00130001.
    EXPECT_EQ(view->Rows[3].AddressText, u"00130001");
}

TEST_F(ShowVariableTest, PositionsWithoutKindObtainNoBlock) {
    for (const std::int32_t position : {-1, 1, 10, 18, CataloguePositionCount}) {
        SCOPED_TRACE(position);
        // An unchanged next address shows that no block was taken, which the empty result alone
        // would not.
        const std::uint32_t before = heap_.NextAddress();
        EXPECT_FALSE(Show(position, u"1").has_value());
        EXPECT_EQ(heap_.NextAddress(), before);
    }
}

TEST_F(ShowVariableTest, EachDisplayHasABlockOfItsOwn) {
    const auto first = Show(5, u"7");
    const auto second = Show(5, u"7");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->BlockAddress, second->BlockAddress);
    EXPECT_NE(first->PointerLine, second->PointerLine);
}

TEST_F(ShowVariableTest, CharacterShowsOneRowAndEchoes) {
    const auto view = Show(19, u"\u010Dau");
    ASSERT_TRUE(view.has_value());
    // U+010D is stored as 0D 01 and only the low byte has a row, while the echo gives the whole
    // character. The rest of the text is ignored.
    EXPECT_EQ(ValuesOf(*view), "0D");
    EXPECT_EQ(view->CharEcho, u"\u010D");
}

TEST_F(ShowVariableTest, FailedEncodeKeepsItsBlockAndTheNextDisplayWorks) {
    // Noted beforehand, because the display that throws returns no view to take the address from.
    const std::uint32_t failedBlock = heap_.NextAddress();
    EXPECT_THROW(Show(2, u"abc"), EConvertError);
    const auto view = Show(2, u"-1");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->BlockAddress, failedBlock + 4) << "the failed display's block must not be reused";
    EXPECT_EQ(ValuesOf(*view), "FF FF FF FF");
}

TEST_F(ShowVariableTest, OutOfMemoryPassesUnchanged) {
    testing::TTestHeap tiny(0x1000, 2);
    const TEncodingEnvironment env{tiny, ansi_, u','};
    try {
        ShowVariable(2, u"1", env);
        FAIL() << "a 4-byte block came out of a 2-byte heap";
    } catch (const EOutOfMemory& error) {
        EXPECT_EQ(error.Message(), u"Out of memory");
    }
}

}  // namespace
}  // namespace bajty
