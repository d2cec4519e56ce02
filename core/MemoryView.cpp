// The texts of a display, built from a block's address and bytes alone.
#include "core/MemoryView.h"

#include <cassert>

#include "core/HexDigits.h"

namespace bajty {
std::u16string AddressText(std::uint32_t address) {
    std::u16string text(8, u'0');
    for (int i = 7; i >= 0; --i, address >>= 4) text[static_cast<std::size_t>(i)] = HexDigit(address);
    return text;
}

std::u16string BitsText(std::uint8_t value) {
    // Bits are tested from the least significant upwards, each put in front of those built:
    // the character of mask 1 ends the text, that of mask 128 starts it.
    std::u16string text(8, u'0');
    std::size_t front = 8;
    for (unsigned mask = 1; mask <= 128; mask <<= 1) text[--front] = (value & mask) ? u'1' : u'0';
    return text;
}

std::u16string HexText(std::uint8_t value) {
    std::u16string text = u"  $";
    if (value >= 16) text += HexDigit(value >> 4);
    text += HexDigit(value);
    return text;
}

TMemoryView BuildMemoryView(const TStorageBlock& block, std::uint32_t rowCount) {
    assert(rowCount >= 1 && rowCount <= MaxRowCount && rowCount <= block.Size);
    TMemoryView view;
    view.BlockAddress = block.Address;
    view.PointerLine.reserve(PointerLinePrefix.size() + 8);
    view.PointerLine.append(PointerLinePrefix).append(AddressText(block.Address));
    view.Rows.reserve(rowCount);
    for (std::uint32_t offset = 0; offset < rowCount; ++offset) {
        const std::uint32_t address = block.Address + offset;
        const std::uint8_t value = block.Bytes[offset];
        view.Rows.push_back({offset, address, value, AddressText(address), BitsText(value), HexText(value)});
    }
    return view;
}

}  // namespace bajty
