// The low-address heap: memory below 4 GiB, so that every block and heap string has a real
// 32-bit address. Address space is reserved there in large ranges, wherever below 4 GiB it is
// free, and committed as it is used; what is released reads as zeros again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty::rtl {

class TLowHeap final : public THeap {
public:
    TLowHeap() = default;
    TLowHeap(const TLowHeap&) = delete;
    TLowHeap& operator=(const TLowHeap&) = delete;
    ~TLowHeap() override;

    TStorageBlock TryObtainBlock(std::uint32_t size) override;
    THeapString TryNewString(std::size_t count, std::uint32_t elementSize) override;
    const std::uint8_t* Resolve(std::uint32_t address) const override;
    THeapMark Mark() const override;
    void ReleaseTo(const THeapMark& mark) override;
    std::uint8_t* Writable(std::uint32_t address) override;

    // Raw carving: size bytes aligned to 8, below 4 GiB, zero until written; nullptr when no
    // memory can be had.
    std::uint8_t* Allocate(std::size_t size);
    // Bytes handed out and not released, for the memory figures of the benchmarks.
    std::size_t BytesAllocated() const { return allocated_; }
    // Address space reserved below 4 GiB.
    std::size_t BytesReserved() const;

private:
    struct TRegion {
        std::uint8_t* Base;
        std::size_t Reserved;
        std::size_t Committed;
        std::size_t Used;
    };
    // The rare paths, kept out of line so that the common ones stay short.
    [[gnu::noinline]] std::uint8_t* AllocateElsewhere(std::size_t rounded);
    [[gnu::noinline]] void ReleaseWidely(const THeapMark& mark);
    TRegion* RegionWithRoom(std::size_t size);
    bool Reserve(std::size_t atLeast);
    bool ReserveAnywhere(std::size_t needed, std::size_t size);
    void Clear(TRegion& region, std::size_t from);

    std::vector<TRegion> regions_;
    // Blocks are carved from this region or a later one, so that releasing to a mark frees a
    // stack of them.
    std::size_t current_ = 0;
    // Where the next reservation is looked for first.
    std::uint64_t nextHint_ = 0;
    // No free range of this size or more is left below 4 GiB: a request that would need one
    // fails at once.
    std::size_t refusedReservation_ = SIZE_MAX;
    std::size_t allocated_ = 0;
};

// The address a pointer into this heap has, as the display shows it.
std::uint32_t AddressOf(const void* pointer);

}  // namespace bajty::rtl
