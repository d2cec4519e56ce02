// The texts of a display, built from a block's address and bytes alone.
#include "core/MemoryView.h"

#include <cassert>

#include "core/HexDigits.h"

namespace bajty {

TAddressText AddressText(std::uint32_t address) {
    std::array<char16_t, 8> digits{};
    for (int i = 7; i >= 0; --i, address >>= 4) digits[static_cast<std::size_t>(i)] = HexDigit(address);
    return TAddressText({digits.data(), digits.size()});
}

TBitsText BitsText(std::uint8_t value) {
    // Bits are tested from the least significant upwards, each put in front of those built:
    // the character of mask 1 ends the text, that of mask 128 starts it.
    std::array<char16_t, 8> bits{};
    std::size_t front = 8;
    for (unsigned mask = 1; mask <= 128; mask <<= 1) bits[--front] = (value & mask) ? u'1' : u'0';
    return TBitsText({bits.data(), bits.size()});
}

THexText HexText(std::uint8_t value) {
    THexText text(u"  $");
    if (value >= 16) text += HexDigit(value >> 4);
    text += HexDigit(value);
    return text;
}

TMemoryView BuildMemoryView(const TStorageBlock& block, std::uint32_t rowCount) {
    assert(rowCount >= 1 && rowCount <= MaxRowCount && rowCount <= block.Size);
    TMemoryView view;
    view.BlockAddress = block.Address;
    view.PointerLine += PointerLinePrefix;
    view.PointerLine += AddressText(block.Address);
    for (std::uint32_t offset = 0; offset < rowCount; ++offset) {
        const std::uint32_t address = block.Address + offset;
        const std::uint8_t value = block.Bytes[offset];
        view.Rows.push_back({offset, address, value, AddressText(address), BitsText(value), HexText(value)});
    }
    return view;
}

}  // namespace bajty
