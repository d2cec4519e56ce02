// Blocks at addresses that follow one another, 16 bytes apart at least, zero-filled.
#include "figures/SheetHeap.h"

#include <algorithm>

#include "core/Errors.h"

namespace bajty::figures {

std::uint8_t* TSheetHeap::Carve(std::size_t size) {
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    if (size > kLimit || next_ - kBase > kLimit) throw EOutOfMemory();
    chunks_.push_back({next_, std::vector<std::uint8_t>(std::max<std::size_t>(size, 1), 0)});
    next_ += static_cast<std::uint32_t>((size + 15) / 16 * 16 + 16);
    return chunks_.back().Bytes.data();
}

TStorageBlock TSheetHeap::ObtainBlock(std::uint32_t size) {
    std::uint8_t* bytes = Carve(size);
    return {bytes, chunks_.back().Address, size};
}

std::uint32_t TSheetHeap::NewString(const std::uint8_t* elements, std::size_t count, std::uint32_t elementSize) {
    std::uint8_t* block = Carve(HeapStringBytes(count, elementSize));
    WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, block);
    std::copy(elements, elements + count * elementSize, block + THeapStringHeader::Size);
    return chunks_.back().Address + THeapStringHeader::Size;
}

std::uint32_t TSheetHeap::NewAnsiString(std::string_view bytes) {
    return NewString(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 1);
}

std::uint32_t TSheetHeap::NewWideString(std::u16string_view units) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return NewString(bytes.data(), units.size(), 2);
}

std::uint8_t* TSheetHeap::Writable(std::uint32_t address) { return const_cast<std::uint8_t*>(Resolve(address)); }

const std::uint8_t* TSheetHeap::Resolve(std::uint32_t address) const {
    for (const TChunk& chunk : chunks_)
        if (address >= chunk.Address && address - chunk.Address < chunk.Bytes.size())
            return chunk.Bytes.data() + (address - chunk.Address);
    return nullptr;
}

}  // namespace bajty::figures
