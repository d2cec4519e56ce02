// What each position of the type list means: the kind, its sizes, its rows, its help text and
// the type it stands for, in one table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/VariableKinds.h"

namespace bajty {

// The values a whole-number type holds, both ends included. Currency counts in units of
// 1/10000, the whole number it stores.
struct TWholeRange {
    std::int64_t Lowest;
    std::int64_t Highest;
    constexpr bool Holds(std::int64_t value) const { return value >= Lowest && value <= Highest; }
};

struct TCatalogueEntry {
    std::int32_t Position;
    std::optional<TVariableKind> Kind;
    std::uint32_t StorageSize;
    // Larger of StorageSize and RowCount: every byte the display shows lies in the block.
    std::uint32_t BlockSize;
    // The two reference kinds: their block starts as a null reference (4 zero bytes).
    bool ReferenceVariable;
    std::uint32_t RowCount;
    std::u16string_view HelpFile;
    // The type the position stands for, as the type list and the help texts name it
    // ("SmallInt"); several positions share a kind. Empty without a kind.
    std::u16string_view TypeName;
    // The whole-number types, Comp and Currency; nothing for the others.
    std::optional<TWholeRange> Range;
};

inline constexpr std::u16string_view IntroductionFile = u"UvodPromenne.txt";

namespace catalogue {

inline constexpr std::u16string_view kBoolean = u"PrBoolean.txt";
inline constexpr std::u16string_view kInteger = u"PrInteger.txt";
inline constexpr std::u16string_view kReal = u"PrReal.txt";
inline constexpr std::u16string_view kChar = u"PrChar.txt";
inline constexpr std::u16string_view kStr = u"PrStr.txt";

constexpr TWholeRange Signed(unsigned bits) {
    if (bits >= 64) return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return {-half, half - 1};
}
constexpr TWholeRange Unsigned(unsigned bits) { return {0, (std::int64_t{1} << bits) - 1}; }

// The sizes come from the kind; the block spans every row shown.
constexpr TCatalogueEntry Entry(std::int32_t position, TVariableKind kind, std::uint32_t rows, std::u16string_view help,
                                std::u16string_view name, std::optional<TWholeRange> range = std::nullopt) {
    const std::uint32_t storage = KindFacts(kind).StorageSize;
    return {position, kind, storage, std::max(storage, rows), IsReferenceKind(kind), rows, help, name, range};
}

constexpr TCatalogueEntry Kindless(std::int32_t position) {
    return {position, std::nullopt, 0, 0, false, 0, IntroductionFile, {}, std::nullopt};
}

}  // namespace catalogue

inline constexpr auto TypeCatalogue = std::to_array<TCatalogueEntry>({
    catalogue::Entry(0, vkBoolean, 1, catalogue::kBoolean, u"Boolean"),
    catalogue::Kindless(1),
    catalogue::Entry(2, vkInt32, 4, catalogue::kInteger, u"Integer", catalogue::Signed(32)),
    catalogue::Entry(3, vkInt8, 1, catalogue::kInteger, u"ShortInt", catalogue::Signed(8)),
    catalogue::Entry(4, vkInt16, 2, catalogue::kInteger, u"SmallInt", catalogue::Signed(16)),
    catalogue::Entry(5, vkInt32, 4, catalogue::kInteger, u"LongInt", catalogue::Signed(32)),
    catalogue::Entry(6, vkInt64, 8, catalogue::kInteger, u"Int64", catalogue::Signed(64)),
    catalogue::Entry(7, vkInt8, 1, catalogue::kInteger, u"Byte", catalogue::Unsigned(8)),
    catalogue::Entry(8, vkInt16, 2, catalogue::kInteger, u"Word", catalogue::Unsigned(16)),
    catalogue::Entry(9, vkInt32, 4, catalogue::kInteger, u"Cardinal", catalogue::Unsigned(32)),
    catalogue::Kindless(10),
    catalogue::Entry(11, vkFloat64, 8, catalogue::kReal, u"Real"),
    catalogue::Entry(12, vkFloat48, 6, catalogue::kReal, u"Real48"),
    catalogue::Entry(13, vkFloat32, 4, catalogue::kReal, u"Single"),
    catalogue::Entry(14, vkFloat64, 8, catalogue::kReal, u"Double"),
    catalogue::Entry(15, vkFloat80, 10, catalogue::kReal, u"Extended"),
    catalogue::Entry(16, vkRounded64, 8, catalogue::kReal, u"Comp", catalogue::Signed(64)),
    catalogue::Entry(17, vkScaled64, 8, catalogue::kReal, u"Currency", catalogue::Signed(64)),
    catalogue::Kindless(18),
    catalogue::Entry(19, vkChar16, 1, catalogue::kChar, u"Char"),
    catalogue::Entry(20, vkAnsiRef, 10, catalogue::kStr, u"AnsiString"),
    catalogue::Entry(21, vkWideRef, 10, catalogue::kStr, u"UnicodeString"),
    catalogue::Entry(22, vkShortText, 10, catalogue::kStr, u"ShortString"),
});

// The positions 0 to CataloguePositionCount - 1 are listed.
inline constexpr std::int32_t CataloguePositionCount = static_cast<std::int32_t>(TypeCatalogue.size());

// Every signed 32-bit position has an entry: outside the listed ones (-1 included) a kindless one.
TCatalogueEntry CatalogueEntryAt(std::int32_t position);
// The entry of a listed position where it lies in the list; nullptr for any other position,
// whose entry is kindless.
constexpr const TCatalogueEntry* ListedEntryAt(std::int32_t position) {
    // Tested as unsigned, so every negative position falls above the table too.
    const auto index = static_cast<std::uint32_t>(position);
    return index < TypeCatalogue.size() ? &TypeCatalogue[index] : nullptr;
}

// The first list position that shows the kind; every kind has one.
constexpr std::int32_t FirstPositionOf(TVariableKind kind) {
    for (const TCatalogueEntry& entry : TypeCatalogue)
        if (entry.Kind == kind) return entry.Position;
    return -1;
}

constexpr bool EveryKindHasAPosition() {
    for (int kind = 0; kind < KindCount; ++kind)
        if (FirstPositionOf(static_cast<TVariableKind>(kind)) < 0) return false;
    return true;
}
static_assert(EveryKindHasAPosition(), "a kind that no list position shows");

// Each entry at its own position; a name and a range where the position has a kind and only
// there; ranges for the whole-number kinds, Comp and Currency, each exactly what its width holds.
constexpr bool EntriesAreConsistent() {
    for (std::size_t i = 0; i < TypeCatalogue.size(); ++i) {
        const TCatalogueEntry& entry = TypeCatalogue[i];
        if (entry.Position != static_cast<std::int32_t>(i)) return false;
        if (!entry.Kind) {
            if (!entry.TypeName.empty() || entry.Range) return false;
            continue;
        }
        if (entry.TypeName.empty()) return false;
        const TKindFacts& facts = KindFacts(*entry.Kind);
        const bool whole = facts.Family == TKindFamily::WholeNumber;
        if (entry.Range.has_value() != (whole || *entry.Kind == vkRounded64 || *entry.Kind == vkScaled64)) return false;
        if (entry.Range && whole) {
            const TWholeRange full = entry.Range->Lowest == 0 ? catalogue::Unsigned(facts.WidthBits())
                                                              : catalogue::Signed(facts.WidthBits());
            if (full.Lowest != entry.Range->Lowest || full.Highest != entry.Range->Highest) return false;
        }
    }
    return true;
}
static_assert(EntriesAreConsistent(), "an entry out of place, or a type name or range that does not fit its kind");

}  // namespace bajty
