// The lookup of a list position in the constant table.
#include "core/TypeCatalogue.h"

namespace bajty {

TCatalogueEntry CatalogueEntryAt(std::int32_t position) {
    const TCatalogueEntry* listed = ListedEntryAt(position);
    return listed != nullptr ? *listed : catalogue::Kindless(position);
}

}  // namespace bajty
