// The steps of one display, in the order the window relies on.
#include "core/ShowVariable.h"

#include <cstring>

#include "core/EncodeValue.h"
#include "core/TypeCatalogue.h"

namespace bajty {

std::optional<TMemoryView> ShowVariable(std::int32_t position, std::u16string_view text,
                                        const TEncodingEnvironment& env) {
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    if (!entry.Kind) return std::nullopt;
    const TStorageBlock block = env.Heap.ObtainBlock(entry.BlockSize);
    if (entry.ReferenceVariable) std::memset(block.Bytes, 0, kReferenceSize);
    auto echo = EncodeValue(*entry.Kind, text, block, env);
    TMemoryView view = BuildMemoryView(block, entry.RowCount);
    view.CharEcho = std::move(echo);
    return view;
}

}  // namespace bajty
