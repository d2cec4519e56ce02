// Each field's bytes as exact as a single variable's: every type of both notations, in a record
// after a byte that puts it off its alignment, against the same text shown alone.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/records/RecordParser.h"
#include "core/records/RecordValues.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty::records {
namespace {

// An empty value means zero in a record, so it is not among them.
constexpr const char16_t* kTexts[] = {u"0",     u"-2",   u"300", u"$FFFF", u"0,1",        u"-1,5E-40",
                                      u"1E400", u"True", u"č",   u"Ahoj",  u"12345678901"};

// Every text is stored twice: alone through StoreVariable in singleEnv_, and as the second field
// through StoreRecord in env_. The two results are then compared through BytesOf, which follows
// references because the same string lies at a different address in each heap.
class RecordValuesTest : public ::testing::Test {
protected:
    // The bytes the encoder writes: a reference by the heap string it names, a ShortString up to
    // its last character (the bytes after it are what the block held).
    static std::string BytesOf(const TFieldType& type, const std::uint8_t* bytes, const THeap& heap) {
        // The first byte holds the length, so "Ahoj" gives five bytes: 04 and its four characters.
        if (type.Kind() == vkShortText) return testing::HexBytes(bytes, std::size_t{1} + bytes[0]);
        if (!IsReferenceKind(type.Kind())) return testing::HexBytes(bytes, type.ValueSize());
        std::uint32_t address = 0;
        // Built from the highest byte down, so 00 00 40 00 reads as 0x00400000. Going byte by byte
        // also avoids an unaligned read, as the field follows a single pad byte.
        for (int i = 3; i >= 0; --i) address = address << 8 | bytes[i];
        if (address == 0) return "nil";
        const THeapStringHeader header = heap.StringHeader(address);
        // Length counts elements, not bytes: four characters of two bytes each are eight bytes to
        // compare.
        return "string " + testing::HexBytes(heap.Resolve(address), std::size_t{header.Length} * header.ElementSize);
    }

    // The declaration must give exactly two fields, the one-byte pad and then the type's own. A
    // failed ASSERT leaves only this helper, so the calling loop still goes on to its next type.
    void ExpectStoredAsAlone(const TFieldType& type, std::u16string_view declaration) {
        const auto parsed = ParseDeclaration(declaration);
        ASSERT_TRUE(parsed.Declaration) << Utf16ToUtf8(parsed.Refusal);
        const TRecordLayout layout = LayOut(*parsed.Declaration);
        ASSERT_EQ(layout.Fields.size(), 2u);
        for (const char16_t* text : kTexts) {
            SCOPED_TRACE(Utf16ToUtf8(type.Name) + " " + Utf16ToUtf8(text));
            TStorageBlock alone;
            const auto single =
                StoreVariable(CatalogueEntryAt(type.Position), std::u16string_view(text), singleEnv_, alone);
            // Taken after the lone store and just before the record's, so a difference can come
            // only from StoreRecord.
            const std::uint32_t before = heap_.NextAddress();
            const TStoredRecord stored = StoreRecord(layout, {u"7", text}, env_);
            // The type alone decides whether a text is refused. The record must then fail in the
            // same way and blame field 1, counted from zero, since the pad's "7" is valid.
            if (!single) {
                EXPECT_EQ(stored.Failure, single.Failure());
                EXPECT_EQ(stored.FailedField, 1u);
                EXPECT_EQ(stored.Block.Bytes, nullptr);
                EXPECT_EQ(heap_.NextAddress(), before) << "a refused record keeps nothing";
                continue;
            }
            ASSERT_NE(stored.Block.Bytes, nullptr);
            const std::uint8_t* field = stored.Block.Bytes + layout.Fields[1].Offset;
            EXPECT_EQ(BytesOf(type, field, heap_), BytesOf(type, alone.Bytes, singleHeap_));
            EXPECT_EQ(stored.Block.Bytes[0], 7);
            // Whatever the value does not write stays zero: the padding, the unused bytes.
            for (std::uint32_t i = 1; i < layout.Size; ++i) {
                // Field bytes were compared above, and byte 0 is the pad, hence the start at 1.
                if (layout.Bytes[i].What == TByteOwner::TWhat::Field) continue;
                EXPECT_EQ(stored.Block.Bytes[i], 0) << "byte " << i;
            }
        }
    }

    testing::TTestHeap heap_{0x00400000};
    testing::TTestHeap singleHeap_{0x00800000};
    testing::TAsciiConversion ansi_;
    // Initialised from heap_ and ansi_, so it has to stay declared after them. The comma is the
    // decimal separator that kTexts uses, as in "0,1".
    TEncodingEnvironment env_{heap_, ansi_, u','};
    TEncodingEnvironment singleEnv_{singleHeap_, ansi_, u','};
};

TEST_F(RecordValuesTest, EveryRecordTypeStoresAsAlone) {
    for (const TFieldType& type : kRecordNotationTypes)
        ExpectStoredAsAlone(type, u"record pad: Byte; f: " + std::u16string(type.Name) + u"; end");
}

TEST_F(RecordValuesTest, EveryCTypeStoresAsAlone) {
    for (const TFieldType& type : kCTypes) {
        // C writes the pointer's star with the field name, so this entry can't be spelled as a
        // type name followed by f.
        const std::u16string field = type.Name == kCPointerName ? u"char *f" : std::u16string(type.Name) + u" f";
        ExpectStoredAsAlone(type, u"struct { char pad; " + field + u"; }");
    }
}

// Four values meet five fields: the three array elements, then x and y of the nested record. The
// empty second value gives 00 00, -1 lands in x as FF FF, and y, left without a value, is zero
// too.
TEST_F(RecordValuesTest, ValuesFollowTheFieldsAndMissingOnesAreZero) {
    const auto parsed = ParseDeclaration(u"record w: array[0..2] of Word; p: record x, y: SmallInt; end; end");
    const TRecordLayout layout = LayOut(*parsed.Declaration);
    const TStoredRecord stored = StoreRecord(layout, SplitValues(u"1;;3;-1"), env_);
    ASSERT_NE(stored.Block.Bytes, nullptr);
    EXPECT_EQ(testing::HexBytes(stored.Block.Bytes, layout.Size), "01 00 00 00 03 00 FF FF 00 00");
}

// The count is refused before anything is taken from the heap, so NextAddress stays where it was.
TEST_F(RecordValuesTest, MoreValuesThanFieldsObtainNoBlock) {
    const auto parsed = ParseDeclaration(u"record a, b: Byte; end");
    const std::uint32_t before = heap_.NextAddress();
    const TStoredRecord stored = StoreRecord(LayOut(*parsed.Declaration), SplitValues(u"1;2;3"), env_);
    EXPECT_EQ(stored.Refusal,
              u"hodnot je 3, záznam má ale jen 2 pole (pole prvků po prvcích, vnořené záznamy po polích)");
    EXPECT_EQ(heap_.NextAddress(), before);
}

// Three semicolons make four values, the last one empty, while an empty text makes none at all.
// The comma doesn't split, because it belongs to the number 2,5.
TEST(SplitValues, KeepsEmptyValuesInTheirPlace) {
    EXPECT_EQ(SplitValues(u""), std::vector<std::u16string>{});
    EXPECT_EQ(SplitValues(u"1;;2,5;"), (std::vector<std::u16string>{u"1", u"", u"2,5", u""}));
}

}  // namespace
}  // namespace bajty::records
