// Mapping below 4 GiB and carving the mappings into blocks and heap strings.
#include "platform/rtl/LowHeap.h"

#include <sys/mman.h>

#include <cassert>
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"

namespace bajty::rtl {
namespace {

constexpr std::size_t kRegionSize = std::size_t{1} << 20;
constexpr std::size_t kAlignment = 8;
constexpr std::uint64_t kFourGiB = std::uint64_t{1} << 32;

std::size_t RoundUp(std::size_t size, std::size_t to) { return (size + to - 1) / to * to; }

bool LiesBelowFourGiB(const void* base, std::size_t size) {
    return reinterpret_cast<std::uintptr_t>(base) + size <= kFourGiB;
}

// One anonymous mapping wholly below 4 GiB, or nullptr.
void* MapLow(std::size_t size) {
#if defined(__x86_64__) && defined(MAP_32BIT)
    void* base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (base != MAP_FAILED && LiesBelowFourGiB(base, size)) return base;
    if (base != MAP_FAILED) munmap(base, size);
#endif
    // Without MAP_32BIT the kernel takes the address only as a hint: check what it gives.
    for (std::uint64_t hint = 0x10000000; hint + size <= kFourGiB; hint += 0x10000000) {
        void* base2 =
            mmap(reinterpret_cast<void*>(hint), size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base2 == MAP_FAILED) continue;
        if (LiesBelowFourGiB(base2, size)) return base2;
        munmap(base2, size);
    }
    return nullptr;
}

}  // namespace

std::uint32_t AddressOf(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

TLowHeap::~TLowHeap() {
    for (const TRegion& region : regions_) munmap(region.Base, region.Size);
}

std::uint8_t* TLowHeap::MapRegion(std::size_t size) {
    void* base = MapLow(size);
    if (base == nullptr) throw EOutOfMemory();
    regions_.push_back({static_cast<std::uint8_t*>(base), size});
    return static_cast<std::uint8_t*>(base);
}

std::uint8_t* TLowHeap::Allocate(std::size_t size) {
    const std::size_t rounded = RoundUp(size == 0 ? 1 : size, kAlignment);
    if (rounded > kFourGiB / 2) throw EOutOfMemory();
    if (rounded > kRegionSize / 4) {
        // A large string gets a mapping of its own, so the shared region is not wasted.
        allocated_ += rounded;
        return MapRegion(RoundUp(rounded, kRegionSize));
    }
    if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < rounded) {
        next_ = MapRegion(kRegionSize);
        end_ = next_ + kRegionSize;
    }
    std::uint8_t* block = next_;
    next_ += rounded;
    allocated_ += rounded;
    return block;
}

TStorageBlock TLowHeap::ObtainBlock(std::uint32_t size) {
    std::uint8_t* bytes = Allocate(size);
    return {bytes, AddressOf(bytes), size};
}

std::uint8_t* TLowHeap::NewString(std::uint32_t count, std::uint32_t elementSize) {
    std::uint8_t* block = Allocate(HeapStringBytes(count, elementSize));
    WriteHeapStringHeader({elementSize, count}, block);
    std::uint8_t* first = block + THeapStringHeader::Size;
    std::memset(first + std::size_t{count} * elementSize, 0, elementSize);
    return first;
}

std::uint32_t TLowHeap::NewAnsiString(std::string_view bytes) {
    if (bytes.size() > kFourGiB / 4) throw EOutOfMemory();
    std::uint8_t* first = NewString(static_cast<std::uint32_t>(bytes.size()), 1);
    if (!bytes.empty()) std::memcpy(first, bytes.data(), bytes.size());
    return AddressOf(first);
}

std::uint32_t TLowHeap::NewWideString(std::u16string_view units) {
    if (units.size() > kFourGiB / 8) throw EOutOfMemory();
    std::uint8_t* first = NewString(static_cast<std::uint32_t>(units.size()), 2);
    // Each code unit little-endian, as the display shows a UTF-16 string, whatever the host.
    for (std::size_t i = 0; i < units.size(); ++i) StoreLittleEndian(units[i], 2, first + 2 * i);
    return AddressOf(first);
}

const std::uint8_t* TLowHeap::Resolve(std::uint32_t address) const {
    // Every address this heap hands out is the pointer itself.
    return reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

std::uint8_t* TLowHeap::Writable(std::uint32_t address) {
    return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

}  // namespace bajty::rtl
