// One display of a storage block: the pointer line and a row per shown byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "core/Storage.h"

namespace bajty {

inline constexpr std::u16string_view PointerLinePrefix = u"Pointer ukazuje na adresu: $";
inline constexpr std::uint32_t MaxRowCount = 10;

// Eight upper-case hexadecimal digits; eight bit characters; two blanks, "$" and two digits.
using TAddressText = TFixedText<8>;
using TBitsText = TFixedText<8>;
using THexText = TFixedText<5>;
using TPointerLine = TFixedText<PointerLinePrefix.size() + 8>;

struct TMemoryRow {
    std::uint32_t Offset = 0;
    std::uint32_t Address = 0;
    std::uint8_t Value = 0;
    TAddressText AddressText;
    TBitsText BitsText;
    THexText HexText;
};

// The rows of one display, in place: at most MaxRowCount.
class TMemoryRows {
public:
    void push_back(const TMemoryRow& row) { rows_[count_++] = row; }
    std::size_t size() const { return count_; }
    const TMemoryRow& operator[](std::size_t i) const { return rows_[i]; }
    const TMemoryRow* begin() const { return rows_.data(); }
    const TMemoryRow* end() const { return rows_.data() + count_; }

private:
    std::array<TMemoryRow, MaxRowCount> rows_{};
    std::size_t count_ = 0;
};

struct TMemoryView {
    std::uint32_t BlockAddress = 0;
    TPointerLine PointerLine;
    TMemoryRows Rows;
    // Only the character kind has one: the one stored code unit, put back into the value edit.
    std::optional<std::u16string> CharEcho;
};

// Eight upper-case hexadecimal digits, zero-filled: 0012FFFE.
TAddressText AddressText(std::uint32_t address);
// Eight bit characters, most significant first: 01000001.
TBitsText BitsText(std::uint8_t value);
// Two blanks, "$" and the digits without leading zeros: "  $A", "  $FF".
THexText HexText(std::uint8_t value);

// Reads the block and changes nothing. rowCount is 1..10 and at most block.Size.
TMemoryView BuildMemoryView(const TStorageBlock& block, std::uint32_t rowCount);

}  // namespace bajty
