// The type catalogue: the particular positions and the kindless entries around the table.
#include <gtest/gtest.h>

#include "core/TypeCatalogue.h"

namespace bajty {
namespace {

TEST(Catalogue, PositionsOutsideTheTableHaveNoKindAndTheIntroduction) {
    // The list mixes two sorts: positions beyond either end of the table, with the extremes of the
    // integer type among them, and 1, 10 and 18, which lie inside it but have no kind. Both must
    // give the same empty entry, and the position asked for is returned in it unchanged.
    for (const std::int32_t position : {-1, 23, 24, 1000, INT32_MIN, INT32_MAX, 1, 10, 18}) {
        SCOPED_TRACE(position);
        const TCatalogueEntry entry = CatalogueEntryAt(position);
        EXPECT_EQ(entry.Position, position);
        EXPECT_FALSE(entry.Kind.has_value());
        EXPECT_EQ(entry.StorageSize, 0u);
        EXPECT_EQ(entry.BlockSize, 0u);
        EXPECT_EQ(entry.RowCount, 0u);
        EXPECT_FALSE(entry.ReferenceVariable);
        EXPECT_EQ(entry.HelpFile, u"UvodPromenne.txt");
    }
}

TEST(Catalogue, ParticularPositions) {
    struct Case {
        std::int32_t position;
        TVariableKind kind;
        // storage is the size of the variable, block the memory set aside for it, and rows the
        // number of bytes displayed.
        std::uint32_t storage, block, rows;
        bool reference;
        std::u16string_view help;
    };
    // The three sizes part in three ways. A character stores 2 bytes but shows 1, a reference
    // stores 4 but shows 10 and so needs a block of 10, and a ShortString has 256 bytes of which
    // 10 are shown.
    const Case cases[] = {
        {0, vkBoolean, 1, 1, 1, false, u"PrBoolean.txt"}, {6, vkInt64, 8, 8, 8, false, u"PrInteger.txt"},
        {12, vkFloat48, 6, 6, 6, false, u"PrReal.txt"},   {15, vkFloat80, 10, 10, 10, false, u"PrReal.txt"},
        {19, vkChar16, 2, 2, 1, false, u"PrChar.txt"},    {20, vkAnsiRef, 4, 10, 10, true, u"PrStr.txt"},
        {21, vkWideRef, 4, 10, 10, true, u"PrStr.txt"},   {22, vkShortText, 256, 256, 10, false, u"PrStr.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TCatalogueEntry entry = CatalogueEntryAt(c.position);
        // This has to be an ASSERT: the next check dereferences Kind, which must not happen when
        // it is empty.
        ASSERT_TRUE(entry.Kind.has_value());
        EXPECT_EQ(*entry.Kind, c.kind);
        EXPECT_EQ(entry.StorageSize, c.storage);
        EXPECT_EQ(entry.BlockSize, c.block);
        EXPECT_EQ(entry.RowCount, c.rows);
        EXPECT_EQ(entry.ReferenceVariable, c.reference);
        EXPECT_EQ(entry.HelpFile, c.help);
    }
}

TEST(Catalogue, PositionsOfOneKindAreAlikeButForTheirPosition) {
    // The pairs cover every kind that has more than one position. The 32-bit integer has three, 2,
    // 5 and 9, so position 2 is compared with both others.
    const std::pair<std::int32_t, std::int32_t> twins[] = {{2, 5}, {2, 9}, {3, 7}, {4, 8}, {11, 14}};
    for (const auto& [a, b] : twins) {
        SCOPED_TRACE(testing::Message() << a << " and " << b);
        TCatalogueEntry first = CatalogueEntryAt(a);
        TCatalogueEntry second = CatalogueEntryAt(b);
        EXPECT_EQ(first.Kind, second.Kind);
        EXPECT_EQ(first.StorageSize, second.StorageSize);
        EXPECT_EQ(first.BlockSize, second.BlockSize);
        EXPECT_EQ(first.RowCount, second.RowCount);
        EXPECT_EQ(first.HelpFile, second.HelpFile);
    }
}

TEST(Catalogue, EveryBlockSpansItsRowsAndItsVariable) {
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        SCOPED_TRACE(entry.Position);
        // The block must hold whichever is larger, or the display would read past its end: storage
        // 4 and 10 rows need 10 bytes, storage 2 and 1 row need 2. Entries without a kind have 0
        // for all three and pass as well.
        EXPECT_EQ(entry.BlockSize, std::max(entry.StorageSize, entry.RowCount));
        EXPECT_LE(entry.RowCount, 10u);
        // Holds in both directions: an entry with a kind shows at least one row, and one without a
        // kind shows none.
        EXPECT_EQ(entry.Kind.has_value(), entry.RowCount >= 1);
    }
}

// The kind table against the layouts' sizes; every position of a kind takes its sizes from here.
TEST(Catalogue, EveryKindHasItsLayoutsSizeAndAPosition) {
    struct Case {
        TVariableKind kind;
        std::string_view name;
        std::uint32_t storage;
        bool isSigned;
        // Null for kinds that are not stored as a floating point number. vkRounded64 and
        // vkScaled64 are among them: they keep a signed 64-bit whole number.
        const TRealFormat* format;
        // The lowest position of the kind, so 2 for vkInt32, although 5 and 9 have it too.
        std::int32_t firstPosition;
    };
    const Case cases[] = {
        {vkBoolean, "vkBoolean", 1, false, nullptr, 0},
        {vkInt8, "vkInt8", 1, true, nullptr, 3},
        {vkInt16, "vkInt16", 2, true, nullptr, 4},
        {vkInt32, "vkInt32", 4, true, nullptr, 2},
        {vkInt64, "vkInt64", 8, true, nullptr, 6},
        {vkFloat32, "vkFloat32", 4, true, &kBinary32, 13},
        {vkFloat48, "vkFloat48", 6, true, &kReal48, 12},
        {vkFloat64, "vkFloat64", 8, true, &kBinary64, 11},
        {vkFloat80, "vkFloat80", 10, true, &kExtended80, 15},
        {vkRounded64, "vkRounded64", 8, true, nullptr, 16},
        {vkScaled64, "vkScaled64", 8, true, nullptr, 17},
        {vkChar16, "vkChar16", 2, false, nullptr, 19},
        {vkAnsiRef, "vkAnsiRef", 4, false, nullptr, 20},
        {vkWideRef, "vkWideRef", 4, false, nullptr, 21},
        {vkShortText, "vkShortText", 256, false, nullptr, 22},
    };
    // A kind added to the enumeration without a row here fails at once, before the loop could pass
    // without having looked at it.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(KindCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TKindFacts& facts = KindFacts(c.kind);
        EXPECT_EQ(facts.Name, c.name);
        EXPECT_EQ(facts.StorageSize, c.storage);
        EXPECT_EQ(facts.WidthBits(), 8 * c.storage);
        EXPECT_EQ(facts.Signed, c.isSigned);
        // Compares addresses, so the table must point to the shared format object itself and not
        // to an equal copy.
        EXPECT_EQ(facts.RealFormat, c.format);
        if (c.format != nullptr) {
            EXPECT_EQ(c.format->Size, c.storage);
        }
        EXPECT_EQ(FirstPositionOf(c.kind), c.firstPosition);
        // Ties the two tables together: the size in the catalogue entry must be the one the kind
        // table gives.
        EXPECT_EQ(CatalogueEntryAt(c.firstPosition).StorageSize, c.storage);
    }
}

}  // namespace
}  // namespace bajty
