// The type catalogue: the particular positions and the kindless entries around the table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {
namespace {

// Checks the catalogue in two ways: chosen positions are looked up with CatalogueEntryAt and
// compared with literal values, and TypeCatalogue and kKindTable are walked whole against rules
// that every entry must meet. The rules tie the two tables together: KindFacts leads from an
// entry's kind to its size and family, FirstPositionOf leads from a kind back to a position. A new
// kind or position is thus covered by the walks without being listed here. The tests only read the
// tables, so their order does not matter.
TEST(Catalogue, PositionsOutsideTheTableHaveNoKindAndTheIntroduction) {
    // Besides the values below and past the table, with both ends of the integer range, the list
    // has 1, 10 and 18, which lie inside the table but carry no kind.
    for (const std::int32_t position :
         {-1, CataloguePositionCount, CataloguePositionCount + 1, 1000, INT32_MIN, INT32_MAX, 1, 10, 18}) {
        SCOPED_TRACE(position);
        const TCatalogueEntry entry = CatalogueEntryAt(position);
        // The entry repeats the position asked for, even one that is out of range.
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
    // Here storage is the size of the variable itself, block the memory obtained for a display,
    // and rows the number of bytes shown.
    struct Case {
        std::int32_t position;
        TVariableKind kind;
        std::uint32_t storage, block, rows;
        bool reference;
        std::u16string_view help;
    };
    // The last four rows are those where the three sizes part: a character of 2 bytes shows one
    // row, a reference of 4 bytes has a block of 10, and the short text fills 256 bytes but shows
    // 10.
    const Case cases[] = {
        {0, vkBoolean, 1, 1, 1, false, u"PrBoolean.txt"}, {6, vkInt64, 8, 8, 8, false, u"PrInteger.txt"},
        {12, vkFloat48, 6, 6, 6, false, u"PrReal.txt"},   {15, vkFloat80, 10, 10, 10, false, u"PrReal.txt"},
        {19, vkChar16, 2, 2, 1, false, u"PrChar.txt"},    {20, vkAnsiRef, 4, 10, 10, true, u"PrStr.txt"},
        {21, vkWideRef, 4, 10, 10, true, u"PrStr.txt"},   {22, vkShortText, 256, 256, 10, false, u"PrStr.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const TCatalogueEntry entry = CatalogueEntryAt(c.position);
        // This has to be an ASSERT, because the next line dereferences the optional. A failure
        // leaves the whole test, so later cases do not run.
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
    // Being alike carries over: 2 is compared with 5 and with 9, so 5 and 9 need no pair of their
    // own.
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
        // The larger of the two decides: max(4, 10) = 10 for the reference at position 20,
        // max(256, 10) = 256 for the short text at 22, and 0 for an entry without a kind.
        EXPECT_EQ(entry.BlockSize, std::max(entry.StorageSize, entry.RowCount));
        EXPECT_LE(entry.RowCount, 10u);
        EXPECT_EQ(entry.Kind.has_value(), entry.RowCount >= 1);
    }
}

// The kind table's facts agree with one another and with the layouts; every position of a kind
// takes its sizes from it.
TEST(Catalogue, EveryKindsSizesAgreeWithItsLayout) {
    std::set<std::string_view> names;
    for (const TKindFacts& facts : kKindTable) {
        SCOPED_TRACE(facts.Name);
        EXPECT_TRUE(names.insert(facts.Name).second) << "a name given twice";
        // Searching backwards from index 0 can match only at the very start, so a result of 0
        // means that the name begins with "vk".
        EXPECT_EQ(facts.Name.rfind("vk", 0), 0u);
        EXPECT_FALSE(facts.LayoutName.empty());
        EXPECT_EQ(facts.WidthBits(), 8 * facts.StorageSize);
        // The binary reals are exactly the kinds with a layout, which decides their size.
        const bool binaryReal =
            facts.Kind == vkFloat32 || facts.Kind == vkFloat48 || facts.Kind == vkFloat64 || facts.Kind == vkFloat80;
        EXPECT_EQ(facts.RealFormat != nullptr, binaryReal);
        if (facts.RealFormat != nullptr) {
            EXPECT_EQ(facts.RealFormat->Size, facts.StorageSize);
            EXPECT_EQ(facts.Family, TKindFamily::RealNumber);
            EXPECT_TRUE(facts.Signed);
        }
        // A reference kind stores just the reference in its variable, so its size does not depend
        // on the text.
        if (IsReferenceKind(facts.Kind)) {
            EXPECT_EQ(facts.StorageSize, kReferenceSize);
        }
        if (facts.Family == TKindFamily::WholeNumber) {
            EXPECT_TRUE(facts.Signed) << "the list's unsigned types share the signed kinds";
        }
        if (facts.Family == TKindFamily::TruthValue || facts.Family == TKindFamily::Character ||
            facts.Family == TKindFamily::Text) {
            EXPECT_FALSE(facts.Signed);
        }
        // A negative result would mean a kind that no position offers. The lookup back must then
        // give the same kind.
        const std::int32_t first = FirstPositionOf(facts.Kind);
        ASSERT_GE(first, 0);
        EXPECT_EQ(CatalogueEntryAt(first).Kind, facts.Kind);
    }
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        if (entry.Kind) {
            EXPECT_EQ(entry.StorageSize, KindFacts(*entry.Kind).StorageSize) << entry.Position;
        }
    }
}

// Each family has a help file of its own, and every position of the family shows it; each
// family's positions lie in the list in one run.
TEST(Catalogue, EachFamilyHasItsOwnHelpFileAndARunOfPositions) {
    // helpOfFamily keeps the file of the first position seen in each family, helpFiles the files
    // already claimed by a family.
    std::map<TKindFamily, std::u16string_view> helpOfFamily;
    std::set<std::u16string_view> helpFiles;
    std::map<TKindFamily, std::pair<std::int32_t, std::int32_t>> runOfFamily;  // first and last
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        SCOPED_TRACE(entry.Position);
        if (!entry.Kind) {
            EXPECT_EQ(entry.HelpFile, IntroductionFile);
            continue;
        }
        const TKindFamily family = KindFacts(*entry.Kind).Family;
        EXPECT_NE(entry.HelpFile, IntroductionFile);
        // emplace leaves an existing entry alone, so known holds the file of the family's first
        // position and later positions are compared with that.
        const auto [known, added] = helpOfFamily.emplace(family, entry.HelpFile);
        EXPECT_EQ(known->second, entry.HelpFile);
        // Only a new family claims its file. Without this condition the second position of the
        // same family would count as a duplicate.
        if (added) {
            EXPECT_TRUE(helpFiles.insert(entry.HelpFile).second) << "two families share a help file";
        }
        // A new family starts with its position as both ends, and each later one moves the end.
        // Position 2 gives (2, 2) and position 9, of the same kind, brings the end to 9. This
        // relies on the table being in ascending order.
        runOfFamily.try_emplace(family, entry.Position, entry.Position).first->second.second = entry.Position;
    }
    // The first walk noted only the ends, so this one looks for gaps: with a run from 2 to 9, a
    // separator or another family at 3 to 8 fails.
    for (const auto& [family, run] : runOfFamily) {
        for (std::int32_t position = run.first; position <= run.second; ++position) {
            const auto kind = CatalogueEntryAt(position).Kind;
            EXPECT_TRUE(kind && KindFacts(*kind).Family == family)
                << "the run of position " << run.first << " broken at " << position;
        }
    }
    std::set<TKindFamily> families;
    for (const TKindFacts& facts : kKindTable) families.insert(facts.Family);
    EXPECT_EQ(helpOfFamily.size(), families.size()) << "a family without a position";
}

}  // namespace
}  // namespace bajty
