// What the engine needs of the platform: storage blocks with 32-bit addresses,
// heap strings, conversion to the ANSI code page and the decimal separator.
// The platform's run-time layer implements these; tests give their own.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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

// Where a heap string's elements go: the caller fills them, the heap has written the rest.
// First is nullptr for a string that could not be had.
struct THeapString {
    std::uint8_t* First = nullptr;
    std::uint32_t Address = 0;  // of the first element, as a reference holds it
};

// Where a heap stands: what ReleaseTo goes back to.
struct THeapMark {
    std::size_t Region = 0;
    std::size_t Used = 0;
};

// UTF-16 code units as a heap string holds them: two bytes each, least significant first.
inline void StoreUnits(std::u16string_view units, std::uint8_t* out) {
    if constexpr (std::endian::native == std::endian::little) {
        if (!units.empty()) std::memcpy(out, units.data(), 2 * units.size());
    } else {
        for (std::size_t i = 0; i < units.size(); ++i) StoreLittleEndian(units[i], 2, out + 2 * i);
    }
}

class THeap {
public:
    virtual ~THeap() = default;
    // A fresh block, or one without bytes (nullptr) when no memory can be had. Its bytes are what
    // the memory held: the caller clears what it must.
    virtual TStorageBlock TryObtainBlock(std::uint32_t size) = 0;
    // A new heap string of `count` elements of `elementSize` bytes (1 for 8-bit characters, 2 for
    // UTF-16 units) laid out as THeapStringHeader says, its header and zero element written and its
    // elements left to the caller; one without elements (nullptr) when no memory can be had.
    virtual THeapString TryNewString(std::size_t count, std::uint32_t elementSize) = 0;
    // The bytes at an address this heap handed out (a block or a string), for reading back.
    virtual const std::uint8_t* Resolve(std::uint32_t address) const = 0;
    // The same bytes for writing, at an address of a block this heap handed out: what the
    // window's rows show is real memory that the student may change.
    virtual std::uint8_t* Writable(std::uint32_t address) = 0;

    // Everything obtained after the mark was taken is given back by ReleaseTo, and later blocks
    // may lie where it lay, their bytes what a block never used would hold. The window releases
    // nothing; the batch releases each request's blocks and strings once it has answered.
    virtual THeapMark Mark() const = 0;
    virtual void ReleaseTo(const THeapMark& mark) = 0;

    // The same steps raising EOutOfMemory ("Out of memory") when no memory can be had.
    TStorageBlock ObtainBlock(std::uint32_t size);
    std::uint32_t NewAnsiString(std::string_view bytes);
    std::uint32_t NewWideString(std::u16string_view units);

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

    // The same in two steps that need no memory of their own: the number of bytes the text
    // gives, then those bytes written to `out`, which has room for them.
    virtual std::size_t ConvertedSize(std::u16string_view text) const { return FromUnicode(text).size(); }
    virtual void ConvertInto(std::u16string_view text, char* out) const;
};

// Everything a display depends on besides the position and the text.
struct TEncodingEnvironment {
    THeap& Heap;
    const TAnsiConversion& Ansi;
    char16_t DecimalSeparator;
};

}  // namespace bajty
