// What the engine needs of the platform: storage blocks with 32-bit addresses,
// heap strings, conversion to the ANSI code page and the decimal separator.
// The platform's run-time layer implements these; tests give their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bajty {

// One run of bytes obtained for a display. Address is the 32-bit address the
// display shows; Bytes is where the engine reads and writes them.
struct TStorageBlock {
    std::uint8_t* Bytes = nullptr;
    std::uint32_t Address = 0;
    std::uint32_t Size = 0;
};

class THeap {
public:
    virtual ~THeap() = default;
    // A fresh block, never handed out before; raises EOutOfMemory when none can be had.
    // Its bytes are what the memory held: the caller clears what it must.
    virtual TStorageBlock ObtainBlock(std::uint32_t size) = 0;
    // A new heap string of 8-bit characters; returns the address of its first byte.
    virtual std::uint32_t NewAnsiString(std::string_view bytes) = 0;
    // A new heap string of UTF-16 code units; returns the address of its first unit.
    virtual std::uint32_t NewWideString(std::u16string_view units) = 0;
    // The bytes at an address this heap handed out (a block or a string), for reading back.
    virtual const std::uint8_t* Resolve(std::uint32_t address) const = 0;
};

class TAnsiConversion {
public:
    virtual ~TAnsiConversion() = default;
    // UTF-16 to the ANSI code page; never refuses a text (missing characters are replaced).
    virtual std::string FromUnicode(std::u16string_view text) const = 0;
};

// Everything a display depends on besides the position and the text.
struct TEncodingEnvironment {
    THeap& Heap;
    const TAnsiConversion& Ansi;
    char16_t DecimalSeparator;
};

}  // namespace bajty
