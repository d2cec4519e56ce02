// The lookup of a list position in the constant table.
#include "core/TypeCatalogue.h"

namespace bajty {

TCatalogueEntry CatalogueEntryAt(std::int32_t position) {
    // Tested as unsigned, so every negative position falls above the table too.
    const auto index = static_cast<std::uint32_t>(position);
    if (index >= TypeCatalogue.size()) return catalogue::Kindless(position);
    return TypeCatalogue[index];
}

}  // namespace bajty
