// What each position of the type list means: the kind, its sizes, its rows and its help text.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/VariableKinds.h"

namespace bajty {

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
};

inline constexpr std::u16string_view IntroductionFile = u"UvodPromenne.txt";
inline constexpr std::int32_t CataloguePositionCount = 23;

namespace catalogue {

inline constexpr std::u16string_view kBoolean = u"PrBoolean.txt";
inline constexpr std::u16string_view kInteger = u"PrInteger.txt";
inline constexpr std::u16string_view kReal = u"PrReal.txt";
inline constexpr std::u16string_view kChar = u"PrChar.txt";
inline constexpr std::u16string_view kStr = u"PrStr.txt";

// The sizes come from the kind; the block spans every row shown.
constexpr TCatalogueEntry Entry(std::int32_t position, TVariableKind kind, std::uint32_t rows,
                                std::u16string_view help) {
    const std::uint32_t storage = KindFacts(kind).StorageSize;
    return {position, kind, storage, std::max(storage, rows), IsReferenceKind(kind), rows, help};
}

constexpr TCatalogueEntry Kindless(std::int32_t position) {
    return {position, std::nullopt, 0, 0, false, 0, IntroductionFile};
}

}  // namespace catalogue

inline constexpr std::array<TCatalogueEntry, CataloguePositionCount> TypeCatalogue = {{
    catalogue::Entry(0, vkBoolean, 1, catalogue::kBoolean),
    catalogue::Kindless(1),
    catalogue::Entry(2, vkInt32, 4, catalogue::kInteger),
    catalogue::Entry(3, vkInt8, 1, catalogue::kInteger),
    catalogue::Entry(4, vkInt16, 2, catalogue::kInteger),
    catalogue::Entry(5, vkInt32, 4, catalogue::kInteger),
    catalogue::Entry(6, vkInt64, 8, catalogue::kInteger),
    catalogue::Entry(7, vkInt8, 1, catalogue::kInteger),
    catalogue::Entry(8, vkInt16, 2, catalogue::kInteger),
    catalogue::Entry(9, vkInt32, 4, catalogue::kInteger),
    catalogue::Kindless(10),
    catalogue::Entry(11, vkFloat64, 8, catalogue::kReal),
    catalogue::Entry(12, vkFloat48, 6, catalogue::kReal),
    catalogue::Entry(13, vkFloat32, 4, catalogue::kReal),
    catalogue::Entry(14, vkFloat64, 8, catalogue::kReal),
    catalogue::Entry(15, vkFloat80, 10, catalogue::kReal),
    catalogue::Entry(16, vkRounded64, 8, catalogue::kReal),
    catalogue::Entry(17, vkScaled64, 8, catalogue::kReal),
    catalogue::Kindless(18),
    catalogue::Entry(19, vkChar16, 1, catalogue::kChar),
    catalogue::Entry(20, vkAnsiRef, 10, catalogue::kStr),
    catalogue::Entry(21, vkWideRef, 10, catalogue::kStr),
    catalogue::Entry(22, vkShortText, 10, catalogue::kStr),
}};

// Every signed 32-bit position has an entry: outside 0..22 (-1 included) a kindless one.
TCatalogueEntry CatalogueEntryAt(std::int32_t position);
// The entry of a listed position (0..22) where it lies in the list; nullptr for any other
// position, whose entry is kindless.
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

}  // namespace bajty
