// A heap for tests: blocks carved from a buffer of our own, at an address we choose,
// so that views can be checked without depending on where the real heap puts a block.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/Storage.h"

namespace bajty::testing {

class TTestHeap final : public THeap {
public:
    explicit TTestHeap(std::uint32_t baseAddress = 0x0012FFFE, std::size_t capacity = 1 << 20, std::uint8_t fill = 0xCC)
        : base_(baseAddress), memory_(capacity, fill) {}

    TStorageBlock ObtainBlock(std::uint32_t size) override {
        std::uint8_t* bytes = Carve(size);
        return {bytes, AddressAt(bytes), size};
    }
    std::uint32_t NewAnsiString(std::string_view bytes) override {
        std::uint8_t* first = NewString(bytes.size(), 1);
        if (!bytes.empty()) std::memcpy(first, bytes.data(), bytes.size());
        return AddressAt(first);
    }
    std::uint32_t NewWideString(std::u16string_view units) override {
        std::uint8_t* first = NewString(units.size(), 2);
        // Each code unit little-endian, as in the real heap, whatever the host.
        for (std::size_t i = 0; i < units.size(); ++i) StoreLittleEndian(units[i], 2, first + 2 * i);
        return AddressAt(first);
    }
    const std::uint8_t* Resolve(std::uint32_t address) const override { return memory_.data() + (address - base_); }
    std::uint8_t* Writable(std::uint32_t address) override { return memory_.data() + (address - base_); }
    std::uint32_t NextAddress() const { return base_ + static_cast<std::uint32_t>(used_); }

private:
    std::uint8_t* Carve(std::size_t size) {
        if (used_ + size > memory_.size()) throw EOutOfMemory();
        std::uint8_t* bytes = memory_.data() + used_;
        used_ += size;
        return bytes;
    }
    std::uint32_t AddressAt(const std::uint8_t* bytes) const {
        return base_ + static_cast<std::uint32_t>(bytes - memory_.data());
    }
    // Laid out as the real heap's strings: the header ahead, room for the elements, a zero
    // element after; returns the first element.
    std::uint8_t* NewString(std::size_t count, std::uint32_t elementSize) {
        std::uint8_t* block = Carve(HeapStringBytes(count, elementSize));
        WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, block);
        std::uint8_t* first = block + THeapStringHeader::Size;
        std::memset(first + count * elementSize, 0, elementSize);
        return first;
    }

    std::uint32_t base_;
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
