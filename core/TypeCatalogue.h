// What each position of the type list means: the kind, its sizes, its rows and its help text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bajty {

// The fifteen kinds of variable that can be shown, each with a byte layout of its own.
enum TVariableKind {
    vkBoolean,
    vkInt8,
    vkInt16,
    vkInt32,
    vkInt64,
    vkFloat32,
    vkFloat48,
    vkFloat64,
    vkFloat80,
    vkRounded64,
    vkScaled64,
    vkChar16,
    vkAnsiRef,
    vkWideRef,
    vkShortText,
};

inline constexpr int KindCount = vkShortText + 1;

// The kind's name as the code spells it ("vkInt32"), for terminal output and tests.
std::string_view KindName(TVariableKind kind);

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

extern const std::array<TCatalogueEntry, CataloguePositionCount> TypeCatalogue;

// Every signed 32-bit position has an entry: outside 0..22 (-1 included) a kindless one.
TCatalogueEntry CatalogueEntryAt(std::int32_t position);

}  // namespace bajty
