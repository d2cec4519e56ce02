// The heap of a worksheet: blocks and heap strings carved one after another from a buffer at a
// fixed address, so that the same sheet shows the same addresses whenever it is made.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty::figures {

class TSheetHeap final : public THeap {
public:
    // Where the sheets' blocks begin: an address of the kind the window shows.
    static constexpr std::uint32_t kBase = 0x41230000;

    TStorageBlock TryObtainBlock(std::uint32_t size) override;
    THeapString TryNewString(std::size_t count, std::uint32_t elementSize) override;
    const std::uint8_t* Resolve(std::uint32_t address) const override;
    std::uint8_t* Writable(std::uint32_t address) override;
    // The chunks after the mark go, and their addresses are given out again.
    THeapMark Mark() const override { return {chunks_.size(), next_}; }
    void ReleaseTo(const THeapMark& mark) override;

private:
    // Zero-filled; nullptr beyond the sheet's room.
    std::uint8_t* Carve(std::size_t size);

    // Blocks of their own, so that a block never moves when the heap grows.
    struct TChunk {
        std::uint32_t Address;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<TChunk> chunks_;
    std::uint32_t next_ = kBase;
};

}  // namespace bajty::figures
