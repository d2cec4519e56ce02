// One display of a storage block: the pointer line and a row per shown byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty {

struct TMemoryRow {
    std::uint32_t Offset;
    std::uint32_t Address;
    std::uint8_t Value;
    std::u16string AddressText;
    std::u16string BitsText;
    std::u16string HexText;
};

struct TMemoryView {
    std::uint32_t BlockAddress = 0;
    std::u16string PointerLine;
    std::vector<TMemoryRow> Rows;
    // Only the character kind has one: the one stored code unit, put back into the value edit.
    std::optional<std::u16string> CharEcho;
};

inline constexpr std::u16string_view PointerLinePrefix = u"Pointer ukazuje na adresu: $";
inline constexpr std::uint32_t MaxRowCount = 10;

// Eight upper-case hexadecimal digits, zero-filled: 0012FFFE.
std::u16string AddressText(std::uint32_t address);
// Eight bit characters, most significant first: 01000001.
std::u16string BitsText(std::uint8_t value);
// Two blanks, "$" and the digits without leading zeros: "  $A", "  $FF".
std::u16string HexText(std::uint8_t value);

// Reads the block and changes nothing. rowCount is 1..10 and at most block.Size.
TMemoryView BuildMemoryView(const TStorageBlock& block, std::uint32_t rowCount);

}  // namespace bajty
