// What the engine needs of the platform: storage blocks with 32-bit addresses,
// heap strings, conversion to the ANSI code page and the decimal separator.
// The platform's run-time layer implements these; tests give their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LittleEndian.h"

namespace bajty {

// One run of bytes obtained for a display. Address is the 32-bit address the
// display shows; Bytes is where the engine reads and writes them.
struct TStorageBlock {
    std::uint8_t* Bytes = nullptr;
    std::uint32_t Address = 0;
    std::uint32_t Size = 0;
};

// The bookkeeping every heap string keeps just ahead of its first element: the element size
// (1 for 8-bit strings, 2 for UTF-16), then the length in elements without the terminating
// zero element that follows the last one. Both are 4 bytes, little-endian.
struct THeapStringHeader {
    static constexpr std::uint32_t Size = 8;
    std::uint32_t ElementSize = 0;
    std::uint32_t Length = 0;
};

constexpr THeapStringHeader ReadHeapStringHeader(const std::uint8_t* header) {
    return {LoadLittleEndian32(header), LoadLittleEndian32(header + 4)};
}

constexpr void WriteHeapStringHeader(const THeapStringHeader& header, std::uint8_t* out) {
    StoreLittleEndian(header.ElementSize, 4, out);
    StoreLittleEndian(header.Length, 4, out + 4);
}

// The bytes of a heap string of `count` elements: the header, the elements, the zero element.
constexpr std::size_t HeapStringBytes(std::size_t count, std::uint32_t elementSize) {
    return THeapStringHeader::Size + (count + 1) * elementSize;
}

class THeap {
public:
    virtual ~THeap() = default;
    // A fresh block, never handed out before; raises EOutOfMemory when none can be had.
    // Its bytes are what the memory held: the caller clears what it must.
    virtual TStorageBlock ObtainBlock(std::uint32_t size) = 0;
    // A new heap string of 8-bit characters, laid out as THeapStringHeader says; returns the
    // address of its first byte.
    virtual std::uint32_t NewAnsiString(std::string_view bytes) = 0;
    // A new heap string of UTF-16 code units; returns the address of its first unit.
    virtual std::uint32_t NewWideString(std::u16string_view units) = 0;
    // The bytes at an address this heap handed out (a block or a string), for reading back.
    virtual const std::uint8_t* Resolve(std::uint32_t address) const = 0;
    // The same bytes for writing, at an address of a block this heap handed out: what the
    // window's rows show is real memory that the student may change.
    virtual std::uint8_t* Writable(std::uint32_t address) = 0;

    // The bookkeeping of the heap string whose first element lies at this address.
    THeapStringHeader StringHeader(std::uint32_t firstElement) const {
        return ReadHeapStringHeader(Resolve(firstElement) - THeapStringHeader::Size);
    }
};

class TAnsiConversion {
public:
    virtual ~TAnsiConversion() = default;
    // UTF-16 to the ANSI code page; never refuses a text (missing characters are replaced).
    virtual std::string FromUnicode(std::u16string_view text) const = 0;
    // The code page's bytes back to UTF-16, so that what a stored text became can be compared
    // with what was typed; never refuses bytes.
    virtual std::u16string ToUnicode(std::string_view bytes) const = 0;
    // The code page's number, as the system names it: 1250.
    virtual std::uint32_t CodePage() const = 0;
};

// Everything a display depends on besides the position and the text.
struct TEncodingEnvironment {
    THeap& Heap;
    const TAnsiConversion& Ansi;
    char16_t DecimalSeparator;
};

}  // namespace bajty
