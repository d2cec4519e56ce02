// A display of given bytes: a block of its own, as every display has.
#include "core/ShowBytes.h"

#include <cstring>

#include "core/ByteText.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"

namespace bajty {

std::optional<TMemoryView> ShowStoredBytes(std::int32_t position, std::span<const std::uint8_t> bytes, THeap& heap) {
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    const auto type = TypeAt(position);
    if (!entry.Kind || !type) return std::nullopt;
    CheckStoredBytes(*type, bytes);
    const TStorageBlock block = heap.ObtainBlock(entry.BlockSize);
    std::memset(block.Bytes, 0, block.Size);
    std::memcpy(block.Bytes, bytes.data(), bytes.size());
    return BuildMemoryView(block, entry.RowCount);
}

}  // namespace bajty
