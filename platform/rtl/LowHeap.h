// The low-address heap: memory mapped below 4 GiB, so that every block and heap
// string has a real 32-bit address. Nothing is ever returned or reused while the program runs.
#pragma once

#include <cstddef>
#include <cstdint>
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

    TStorageBlock ObtainBlock(std::uint32_t size) override;
    std::uint32_t NewAnsiString(std::string_view bytes) override;
    std::uint32_t NewWideString(std::u16string_view units) override;
    const std::uint8_t* Resolve(std::uint32_t address) const override;
    std::uint8_t* Writable(std::uint32_t address) override;

    // Raw carving: size bytes aligned to 8, below 4 GiB; raises EOutOfMemory.
    std::uint8_t* Allocate(std::size_t size);
    // Bytes handed out so far, for the memory figures of the benchmarks.
    std::size_t BytesAllocated() const { return allocated_; }

private:
    struct TRegion {
        std::uint8_t* Base;
        std::size_t Size;
    };
    std::uint8_t* MapRegion(std::size_t size);
    // Room for count elements after the bookkeeping, with the terminating zero; returns the first.
    std::uint8_t* NewString(std::uint32_t count, std::uint32_t elementSize);

    std::vector<TRegion> regions_;
    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
    std::size_t allocated_ = 0;
};

// The address a pointer into this heap has, as the display shows it.
std::uint32_t AddressOf(const void* pointer);

}  // namespace bajty::rtl
