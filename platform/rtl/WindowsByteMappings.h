// Where Windows' tables for the DOS code pages and 932 differ from the IBM tables ICU has for them.
#pragma once

#include <cstdint>
#include <vector>

namespace bajty::rtl {

// Stands for a byte that Windows leaves undefined.
inline constexpr char16_t kNoCharacter = 0xFFFF;

// A byte and the character Windows reads it as and writes it for (both ways), or kNoCharacter.
struct TByteMapping {
    unsigned char Byte;
    char16_t Unit;
};

// The bytes of the code page that Windows maps otherwise than ICU's table; none for the pages ICU
// has right. Each byte is a character of its own in its code page, never part of a longer sequence.
std::vector<TByteMapping> WindowsByteMappings(std::uint32_t codePage);

}  // namespace bajty::rtl
