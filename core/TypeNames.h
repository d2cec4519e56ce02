// The types the list positions stand for, as the catalogue names them, with the values each
// whole-number type holds. Several positions share a kind (Integer and LongInt, ShortInt and
// Byte); what a pupil picked is the type, and the texts name it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

struct TTypeFacts {
    std::int32_t Position = -1;
    TVariableKind Kind{};
    std::u16string_view Name;  // "SmallInt"
    // The whole-number types, Comp and Currency; nothing for the others.
    std::optional<TWholeRange> Range;

    // Byte, Word and Cardinal.
    constexpr bool Unsigned() const { return Range && Range->Lowest == 0; }
};

// The type of a listed entry; nothing where it has no kind.
constexpr std::optional<TTypeFacts> TypeOf(const TCatalogueEntry& entry) {
    if (!entry.Kind) return std::nullopt;
    return TTypeFacts{entry.Position, *entry.Kind, entry.TypeName, entry.Range};
}

// In the order of the type list; the positions between the groups have no type.
inline constexpr std::array<std::optional<TTypeFacts>, TypeCatalogue.size()> TypeNames = [] {
    std::array<std::optional<TTypeFacts>, TypeCatalogue.size()> types{};
    for (std::size_t i = 0; i < TypeCatalogue.size(); ++i) types[i] = TypeOf(TypeCatalogue[i]);
    return types;
}();

// The type at a list position; nothing where the catalogue has no kind.
constexpr std::optional<TTypeFacts> TypeAt(std::int32_t position) {
    // By index, not through ListedEntryAt: gcc's sanitizers make a pointer's test against nullptr
    // no constant expression, and the record types check their sizes against this at compile time.
    const auto index = static_cast<std::uint32_t>(position);
    return index < TypeCatalogue.size() ? TypeNames[index] : std::nullopt;
}

// The other type of the same width and the other signedness (SmallInt and Word), where the
// list has one.
constexpr std::optional<TTypeFacts> CounterpartOf(const TTypeFacts& type) {
    if (!type.Range || KindFacts(type.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    for (const auto& other : TypeNames)
        if (other && other->Kind == type.Kind && other->Unsigned() != type.Unsigned()) return other;
    return std::nullopt;
}

}  // namespace bajty
