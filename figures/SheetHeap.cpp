// Blocks at addresses that follow one another, 16 bytes apart at least, zero-filled.
#include "figures/SheetHeap.h"

#include <algorithm>

namespace bajty::figures {

std::uint8_t* TSheetHeap::Carve(std::size_t size) {
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    // Rejecting a large size first also keeps the rounding below from overflowing.
    if (size > kLimit || next_ - kBase > kLimit) return nullptr;
    chunks_.push_back({next_, std::vector<std::uint8_t>(std::max<std::size_t>(size, 1), 0)});
    // Rounded up to 16, plus a gap of 16: size 20 moves next_ by 48, size 16 by 32, size 0 by 16.
    // The address just past a block thus belongs to no block. An empty block still holds one byte,
    // so its address resolves.
    next_ += static_cast<std::uint32_t>((size + 15) / 16 * 16 + 16);
    return chunks_.back().Bytes.data();
}

TStorageBlock TSheetHeap::TryObtainBlock(std::uint32_t size) {
    std::uint8_t* bytes = Carve(size);
    if (bytes == nullptr) return {};
    return {bytes, chunks_.back().Address, size};
}

// The zero element after the last one is there already: every chunk starts as zeros.
THeapString TSheetHeap::TryNewString(std::size_t count, std::uint32_t elementSize) {
    std::uint8_t* block = Carve(HeapStringBytes(count, elementSize));
    if (block == nullptr) return {};
    WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, block);
    // Both the pointer and the address skip the header and name the first element.
    return {block + THeapStringHeader::Size, chunks_.back().Address + THeapStringHeader::Size};
}

void TSheetHeap::ReleaseTo(const THeapMark& mark) {
    // Region is the chunk count when the mark was taken; if no chunk was added since, next_ is
    // already right.
    if (mark.Region >= chunks_.size()) return;
    chunks_.resize(mark.Region);
    next_ = static_cast<std::uint32_t>(mark.Used);
}

std::uint8_t* TSheetHeap::Writable(std::uint32_t address) { return const_cast<std::uint8_t*>(Resolve(address)); }

const std::uint8_t* TSheetHeap::Resolve(std::uint32_t address) const {
    // Addresses inside a block resolve too; those in a gap or in released chunks give nullptr.
    for (const TChunk& chunk : chunks_)
        if (address >= chunk.Address && address - chunk.Address < chunk.Bytes.size())
            return chunk.Bytes.data() + (address - chunk.Address);
    return nullptr;
}

}  // namespace bajty::figures
