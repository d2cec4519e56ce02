// Reserving address space below 4 GiB, committing it as it is carved into blocks and heap
// strings, and clearing what is released.
#include "platform/rtl/LowHeap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bajty::rtl {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::uint64_t kFourGiB = std::uint64_t{1} << 32;
// Below this the kernel, a program loaded at a fixed address and its break keep their room.
constexpr std::uint64_t kLowestAddress = 16 * kMiB;
// Reservations are looked for at multiples of this.
constexpr std::uint64_t kHintStep = 16 * kMiB;
// The first reservation; each further one doubles, up to the largest. A limit on the address
// space counts reserved ranges too, so they start small.
constexpr std::size_t kFirstReservation = 16 * kMiB;
constexpr std::size_t kLargestReservation = 256 * kMiB;
constexpr std::size_t kCommitStep = kMiB;
constexpr std::size_t kAlignment = 8;
// No string of the system is longer: a 32-bit address space has no room for it next to the rest.
constexpr std::size_t kLongestString = std::size_t{1} << 30;
// Released runs from this size on are given back to the system, which hands out zero pages again.
constexpr std::size_t kGiveBackSize = 64 * 1024;
// What one request of a short text takes: cleared word by word where it lies.
constexpr std::size_t kClearedOnTheSpot = 512;

// In a 32-bit address space (WebAssembly) every address lies below 4 GiB already: a range is
// ordinary zeroed memory, committed whole, and given back to nothing but the allocator. The
// system's mappings there take no address and keep no pages apart.
constexpr bool kEveryAddressIsLow = sizeof(void*) <= 4;

template <class TWhole>
TWhole RoundUp(TWhole size, TWhole to) {
    return (size + to - 1) / to * to;
}

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

enum class TReserveOutcome { Reserved, Taken, Limited };

// One range of address space, inaccessible until committed, at exactly this address. A kernel
// that does not know MAP_FIXED_NOREPLACE takes the address as a hint, so the answer is checked.
TReserveOutcome ReserveAt(std::uint64_t address, std::size_t size) {
    void* wanted = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
    void* base =
        mmap(wanted, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    if (base == MAP_FAILED) return errno == ENOMEM ? TReserveOutcome::Limited : TReserveOutcome::Taken;
    if (base == wanted) return TReserveOutcome::Reserved;
    munmap(base, size);
    return TReserveOutcome::Taken;
}

// Zeros, and the pages of a long run given back.
void Zero(std::uint8_t* from, std::uint8_t* to) {
    if (!kEveryAddressIsLow && static_cast<std::size_t>(to - from) >= kGiveBackSize) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        auto* first = reinterpret_cast<std::uint8_t*>(RoundUp(reinterpret_cast<std::uintptr_t>(from), page));
        auto* last = reinterpret_cast<std::uint8_t*>(reinterpret_cast<std::uintptr_t>(to) / page * page);
        if (madvise(first, static_cast<std::size_t>(last - first), MADV_DONTNEED) == 0) {
            std::memset(from, 0, static_cast<std::size_t>(first - from));
            std::memset(last, 0, static_cast<std::size_t>(to - last));
            return;
        }
    }
    std::memset(from, 0, static_cast<std::size_t>(to - from));
}

}  // namespace

std::uint32_t AddressOf(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

TLowHeap::~TLowHeap() {
    for (const TRegion& region : regions_) {
        if constexpr (kEveryAddressIsLow)
            std::free(region.Base);
        else
            munmap(region.Base, region.Reserved);
    }
}

std::size_t TLowHeap::BytesReserved() const {
    std::size_t reserved = 0;
    for (const TRegion& region : regions_) reserved += region.Reserved;
    return reserved;
}

// From the last reservation's end up to 4 GiB, then from the lowest address up to there; each
// size that the limit on the address space refuses is halved, down to what is needed.
bool TLowHeap::Reserve(std::size_t atLeast) {
    const std::size_t needed = RoundUp(atLeast, kCommitStep);
    const std::size_t growing = kFirstReservation << std::min<std::size_t>(regions_.size(), 4);
    std::size_t size = std::max(needed, std::min(growing, kLargestReservation));
    if constexpr (kEveryAddressIsLow) return ReserveAnywhere(needed, size);
    const std::uint64_t start = std::max(kLowestAddress, RoundUp(nextHint_, kHintStep));
    for (;;) {
        bool limited = false;
        for (const auto& [from, to] : {std::pair{start, kFourGiB}, std::pair{kLowestAddress, start}}) {
            for (std::uint64_t hint = from; hint < to && hint + size <= kFourGiB && !limited; hint += kHintStep) {
                const TReserveOutcome outcome = ReserveAt(hint, size);
                limited = outcome == TReserveOutcome::Limited;
                if (outcome != TReserveOutcome::Reserved) continue;
                auto* base = reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(hint));
                try {
                    regions_.push_back({base, size, 0, 0});
                } catch (const std::bad_alloc&) {
                    munmap(base, size);
                    return false;
                }
                nextHint_ = hint + size;
                return true;
            }
        }
        if (size == needed) {
            // Nothing of the needed size is free below 4 GiB, and no release makes more room there.
            if (!limited) refusedReservation_ = std::min(refusedReservation_, needed);
            return false;
        }
        size = std::max(needed, RoundUp(size / 2, kCommitStep));
    }
}

// The 32-bit address space's reservation: the largest size from `size` halving down to `needed`
// that the allocator still has. Its refusal is not remembered, since another heap of the program
// may give memory back.
bool TLowHeap::ReserveAnywhere(std::size_t needed, std::size_t size) {
    for (;;) {
        if (auto* base = static_cast<std::uint8_t*>(std::calloc(size, 1))) {
            try {
                regions_.push_back({base, size, size, 0});
            } catch (const std::bad_alloc&) {
                std::free(base);
                return false;
            }
            return true;
        }
        if (size == needed) return false;
        size = std::max(needed, RoundUp(size / 2, kCommitStep));
    }
}

TLowHeap::TRegion* TLowHeap::RegionWithRoom(std::size_t size) {
    for (std::size_t i = current_; i < regions_.size(); ++i) {
        if (regions_[i].Reserved - regions_[i].Used >= size) {
            current_ = i;
            return &regions_[i];
        }
    }
    if (RoundUp(size, kCommitStep) >= refusedReservation_ || !Reserve(size)) return nullptr;
    current_ = regions_.size() - 1;
    return &regions_.back();
}

// Most requests fit the committed room of the current region.
std::uint8_t* TLowHeap::Allocate(std::size_t size) {
    const std::size_t rounded = RoundUp(size == 0 ? 1 : size, kAlignment);
    if (current_ < regions_.size()) {
        TRegion& region = regions_[current_];
        if (region.Committed - region.Used >= rounded) {
            std::uint8_t* bytes = region.Base + region.Used;
            region.Used += rounded;
            allocated_ += rounded;
            return bytes;
        }
    }
    return AllocateElsewhere(rounded);
}

std::uint8_t* TLowHeap::AllocateElsewhere(std::size_t rounded) {
    if (rounded > kLongestString + kAlignment + THeapStringHeader::Size) return nullptr;
    TRegion* region = RegionWithRoom(rounded);
    if (region == nullptr) return nullptr;
    const std::size_t end = region->Used + rounded;
    if (end > region->Committed) {
        const std::size_t committed = std::min(region->Reserved, RoundUp(end, kCommitStep));
        if (mprotect(region->Base + region->Committed, committed - region->Committed, PROT_READ | PROT_WRITE) != 0)
            return nullptr;
        region->Committed = committed;
    }
    std::uint8_t* bytes = region->Base + region->Used;
    region->Used = end;
    allocated_ += rounded;
    return bytes;
}

TStorageBlock TLowHeap::TryObtainBlock(std::uint32_t size) {
    std::uint8_t* bytes = Allocate(size);
    if (bytes == nullptr) return {};
    return {bytes, AddressOf(bytes), size};
}

THeapString TLowHeap::TryNewString(std::size_t count, std::uint32_t elementSize) {
    if (count > kLongestString / elementSize) return {};
    std::uint8_t* block = Allocate(HeapStringBytes(count, elementSize));
    if (block == nullptr) return {};
    WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, block);
    std::uint8_t* first = block + THeapStringHeader::Size;
    std::memset(first + count * elementSize, 0, elementSize);
    return THeapString{first, AddressOf(first)};
}

const std::uint8_t* TLowHeap::Resolve(std::uint32_t address) const {
    // Every address this heap hands out is the pointer itself.
    return reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

std::uint8_t* TLowHeap::Writable(std::uint32_t address) {
    return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

THeapMark TLowHeap::Mark() const {
    if (regions_.empty()) return {};
    return {current_, regions_[current_].Used};
}

void TLowHeap::Clear(TRegion& region, std::size_t from) {
    Zero(region.Base + from, region.Base + region.Used);
    allocated_ -= region.Used - from;
    region.Used = from;
}

// Most requests give back a few words of the region they took them from.
void TLowHeap::ReleaseTo(const THeapMark& mark) {
    if (mark.Region == current_ && current_ + 1 == regions_.size()) {
        TRegion& region = regions_[current_];
        const std::size_t released = region.Used - mark.Used;
        if (released <= kClearedOnTheSpot) {
            // A word or two, as a number's block takes, without a call; every carving is whole words.
            if (released <= 2 * kAlignment) {
                for (std::size_t at = mark.Used; at < region.Used; at += kAlignment)
                    std::memset(region.Base + at, 0, kAlignment);
            } else {
                std::memset(region.Base + mark.Used, 0, released);
            }
            allocated_ -= released;
            region.Used = mark.Used;
            return;
        }
    }
    ReleaseWidely(mark);
}

void TLowHeap::ReleaseWidely(const THeapMark& mark) {
    if (mark.Region >= regions_.size()) return;
    for (std::size_t i = regions_.size(); i-- > mark.Region + 1;)
        if (regions_[i].Used != 0) Clear(regions_[i], 0);
    Clear(regions_[mark.Region], mark.Used);
    current_ = mark.Region;
}

}  // namespace bajty::rtl
