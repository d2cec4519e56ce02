// The constant table of the 23 list positions.
#include "core/TypeCatalogue.h"

namespace bajty {
namespace {

constexpr std::u16string_view kBoolean = u"PrBoolean.txt";
constexpr std::u16string_view kInteger = u"PrInteger.txt";
constexpr std::u16string_view kReal = u"PrReal.txt";
constexpr std::u16string_view kChar = u"PrChar.txt";
constexpr std::u16string_view kStr = u"PrStr.txt";

constexpr TCatalogueEntry Entry(std::int32_t position, TVariableKind kind, std::uint32_t storage, std::uint32_t block,
                                bool reference, std::uint32_t rows, std::u16string_view help) {
    return {position, kind, storage, block, reference, rows, help};
}

constexpr TCatalogueEntry Kindless(std::int32_t position) {
    return {position, std::nullopt, 0, 0, false, 0, IntroductionFile};
}

}  // namespace

const std::array<TCatalogueEntry, CataloguePositionCount> TypeCatalogue = {{
    Entry(0, vkBoolean, 1, 1, false, 1, kBoolean),
    Kindless(1),
    Entry(2, vkInt32, 4, 4, false, 4, kInteger),
    Entry(3, vkInt8, 1, 1, false, 1, kInteger),
    Entry(4, vkInt16, 2, 2, false, 2, kInteger),
    Entry(5, vkInt32, 4, 4, false, 4, kInteger),
    Entry(6, vkInt64, 8, 8, false, 8, kInteger),
    Entry(7, vkInt8, 1, 1, false, 1, kInteger),
    Entry(8, vkInt16, 2, 2, false, 2, kInteger),
    Entry(9, vkInt32, 4, 4, false, 4, kInteger),
    Kindless(10),
    Entry(11, vkFloat64, 8, 8, false, 8, kReal),
    Entry(12, vkFloat48, 6, 6, false, 6, kReal),
    Entry(13, vkFloat32, 4, 4, false, 4, kReal),
    Entry(14, vkFloat64, 8, 8, false, 8, kReal),
    Entry(15, vkFloat80, 10, 10, false, 10, kReal),
    Entry(16, vkRounded64, 8, 8, false, 8, kReal),
    Entry(17, vkScaled64, 8, 8, false, 8, kReal),
    Kindless(18),
    Entry(19, vkChar16, 2, 2, false, 1, kChar),
    Entry(20, vkAnsiRef, 4, 10, true, 10, kStr),
    Entry(21, vkWideRef, 4, 10, true, 10, kStr),
    Entry(22, vkShortText, 256, 256, false, 10, kStr),
}};

TCatalogueEntry CatalogueEntryAt(std::int32_t position) {
    // Tested as unsigned, so every negative position falls above the table too.
    const auto index = static_cast<std::uint32_t>(position);
    if (index >= TypeCatalogue.size()) return Kindless(position);
    return TypeCatalogue[index];
}

std::string_view KindName(TVariableKind kind) {
    static constexpr std::array<std::string_view, KindCount> names = {
        "vkBoolean", "vkInt8",      "vkInt16",    "vkInt32",  "vkInt64",   "vkFloat32", "vkFloat48",   "vkFloat64",
        "vkFloat80", "vkRounded64", "vkScaled64", "vkChar16", "vkAnsiRef", "vkWideRef", "vkShortText",
    };
    return names[static_cast<std::size_t>(kind)];
}

}  // namespace bajty
