// A heap for tests: blocks carved from a buffer of our own, at an address we choose,
// so that views can be checked without depending on where the real heap puts a block.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty::testing {

class TTestHeap final : public THeap {
public:
    explicit TTestHeap(std::uint32_t baseAddress = 0x0012FFFE, std::size_t capacity = 1 << 20, std::uint8_t fill = 0xCC)
        : base_(baseAddress), fill_(fill), memory_(capacity, fill) {}

    TStorageBlock TryObtainBlock(std::uint32_t size) override {
        std::uint8_t* bytes = Carve(size);
        if (bytes == nullptr) return {};
        return {bytes, AddressAt(bytes), size};
    }
    // Laid out as the real heap's strings: the header ahead, a zero element after.
    THeapString TryNewString(std::size_t count, std::uint32_t elementSize) override {
        std::uint8_t* block = Carve(HeapStringBytes(count, elementSize));
        if (block == nullptr) return {};
        WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, block);
        std::uint8_t* first = block + THeapStringHeader::Size;
        std::memset(first + count * elementSize, 0, elementSize);
        return THeapString{first, AddressAt(first)};
    }
    const std::uint8_t* Resolve(std::uint32_t address) const override { return memory_.data() + (address - base_); }
    THeapMark Mark() const override { return {0, used_}; }
    // What is released holds the fill again, as memory never handed out does.
    void ReleaseTo(const THeapMark& mark) override {
        std::memset(memory_.data() + mark.Used, fill_, used_ - mark.Used);
        used_ = mark.Used;
    }
    std::uint8_t* Writable(std::uint32_t address) override { return memory_.data() + (address - base_); }
    std::uint32_t NextAddress() const { return base_ + static_cast<std::uint32_t>(used_); }

private:
    std::uint8_t* Carve(std::size_t size) {
        if (used_ + size > memory_.size()) return nullptr;
        std::uint8_t* bytes = memory_.data() + used_;
        used_ += size;
        return bytes;
    }
    std::uint32_t AddressAt(const std::uint8_t* bytes) const {
        return base_ + static_cast<std::uint32_t>(bytes - memory_.data());
    }

    std::uint32_t base_;
    std::uint8_t fill_;
    std::vector<std::uint8_t> memory_;
    std::size_t used_ = 0;
};

// Code page 1250's view of plain ASCII, enough for tests that do not test conversion: every
// other character becomes "?".
class TAsciiConversion final : public TAnsiConversion {
public:
    std::string FromUnicode(std::u16string_view text) const override {
        std::string out;
        for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    std::u16string ToUnicode(std::string_view bytes) const override {
        std::u16string out;
        for (const char b : bytes) out += static_cast<unsigned char>(b) < 0x80 ? static_cast<char16_t>(b) : u'\uFFFD';
        return out;
    }
    std::uint32_t CodePage() const override { return 1250; }
};

}  // namespace bajty::testing
