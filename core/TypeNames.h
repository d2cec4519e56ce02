// The types the list positions stand for, named as the type list and the help texts name
// them, with the values each whole-number type holds. Several positions share a kind (Integer
// and LongInt, ShortInt and Byte); what a pupil picked is the type, and the texts name it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

// The values a whole-number type holds, both ends included. Currency counts in units of
// 1/10000, the whole number it stores.
struct TWholeRange {
    std::int64_t Lowest;
    std::int64_t Highest;
    constexpr bool Holds(std::int64_t value) const { return value >= Lowest && value <= Highest; }
};

struct TTypeFacts {
    std::int32_t Position = -1;
    TVariableKind Kind{};
    std::u16string_view Name;  // "SmallInt"
    // The whole-number types, Comp and Currency; nothing for the others.
    std::optional<TWholeRange> Range;

    // Byte, Word and Cardinal.
    constexpr bool Unsigned() const { return Range && Range->Lowest == 0; }
};

namespace types {

inline constexpr std::int64_t kInt64Lowest = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kInt64Highest = std::numeric_limits<std::int64_t>::max();

constexpr TWholeRange Signed(unsigned bits) {
    if (bits >= 64) return {kInt64Lowest, kInt64Highest};
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return {-half, half - 1};
}
constexpr TWholeRange Unsigned(unsigned bits) { return {0, (std::int64_t{1} << bits) - 1}; }

}  // namespace types

// In the order of the type list; the positions between the groups have no type.
inline constexpr std::array<std::optional<TTypeFacts>, CataloguePositionCount> TypeNames = {{
    TTypeFacts{0, vkBoolean, u"Boolean", std::nullopt},
    std::nullopt,
    TTypeFacts{2, vkInt32, u"Integer", types::Signed(32)},
    TTypeFacts{3, vkInt8, u"ShortInt", types::Signed(8)},
    TTypeFacts{4, vkInt16, u"SmallInt", types::Signed(16)},
    TTypeFacts{5, vkInt32, u"LongInt", types::Signed(32)},
    TTypeFacts{6, vkInt64, u"Int64", types::Signed(64)},
    TTypeFacts{7, vkInt8, u"Byte", types::Unsigned(8)},
    TTypeFacts{8, vkInt16, u"Word", types::Unsigned(16)},
    TTypeFacts{9, vkInt32, u"Cardinal", types::Unsigned(32)},
    std::nullopt,
    TTypeFacts{11, vkFloat64, u"Real", std::nullopt},
    TTypeFacts{12, vkFloat48, u"Real48", std::nullopt},
    TTypeFacts{13, vkFloat32, u"Single", std::nullopt},
    TTypeFacts{14, vkFloat64, u"Double", std::nullopt},
    TTypeFacts{15, vkFloat80, u"Extended", std::nullopt},
    TTypeFacts{16, vkRounded64, u"Comp", types::Signed(64)},
    TTypeFacts{17, vkScaled64, u"Currency", types::Signed(64)},
    std::nullopt,
    TTypeFacts{19, vkChar16, u"Char", std::nullopt},
    TTypeFacts{20, vkAnsiRef, u"AnsiString", std::nullopt},
    TTypeFacts{21, vkWideRef, u"UnicodeString", std::nullopt},
    TTypeFacts{22, vkShortText, u"ShortString", std::nullopt},
}};

// The type at a list position; nothing where the catalogue has no kind.
constexpr std::optional<TTypeFacts> TypeAt(std::int32_t position) {
    const auto index = static_cast<std::uint32_t>(position);
    if (index >= TypeNames.size()) return std::nullopt;
    return TypeNames[index];
}

// The other type of the same width and the other signedness (SmallInt and Word), where the
// list has one.
constexpr std::optional<TTypeFacts> CounterpartOf(const TTypeFacts& type) {
    if (!type.Range || KindFacts(type.Kind).Family != TKindFamily::WholeNumber) return std::nullopt;
    for (const auto& other : TypeNames)
        if (other && other->Kind == type.Kind && other->Unsigned() != type.Unsigned()) return other;
    return std::nullopt;
}

constexpr bool TypesFollowTheCatalogue() {
    for (std::size_t i = 0; i < TypeNames.size(); ++i) {
        const auto& type = TypeNames[i];
        if (type.has_value() != TypeCatalogue[i].Kind.has_value()) return false;
        if (type && (type->Position != static_cast<std::int32_t>(i) || type->Kind != *TypeCatalogue[i].Kind))
            return false;
        const bool whole = type && (KindFacts(type->Kind).Family == TKindFamily::WholeNumber ||
                                    type->Kind == vkRounded64 || type->Kind == vkScaled64);
        if (type && whole != type->Range.has_value()) return false;
        // A whole-number type holds exactly what its width holds.
        if (type && type->Range && KindFacts(type->Kind).Family == TKindFamily::WholeNumber) {
            const unsigned bits = KindFacts(type->Kind).WidthBits();
            const TWholeRange full = type->Unsigned() ? types::Unsigned(bits) : types::Signed(bits);
            if (full.Lowest != type->Range->Lowest || full.Highest != type->Range->Highest) return false;
        }
    }
    return true;
}
static_assert(TypesFollowTheCatalogue(), "TypeNames must name one type for each position with a kind, in its order");

}  // namespace bajty
