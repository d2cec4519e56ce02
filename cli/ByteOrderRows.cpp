// One display in one byte order, on a real block, as a position's display is.
#include "cli/ByteOrderRows.h"

#include <algorithm>

#include "cli/Display.h"
#include "core/MemoryView.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"

namespace bajty::cli {
namespace {

// The byte of the value a row holds, counted from the lowest: "nejnižší bajt", "bity 8 až 15".
std::u16string ByteName(std::uint32_t significance, std::uint32_t size) {
    // A single byte is both the lowest and the highest, so this case must come before the two
    // tests below.
    if (size == 1) return u"jediný bajt";
    if (significance == 0) return u"nejnižší bajt";
    if (significance + 1 == size) return u"nejvyšší bajt";
    // A byte between the two ends is named by its bits: significance 2 gives 16 to 23.
    return u"bity " + analysis::DecimalUnsigned(8 * significance) + u" až " +
           analysis::DecimalUnsigned(8 * significance + 7);
}

std::u16string OrderHeading(TByteOrder order) {
    return order == TByteOrder::Big ? u"Pořadí bajtů big-endian: nejvyšší bajt na nejnižší adrese"
                                    : u"Pořadí bajtů little-endian: nejnižší bajt na nejnižší adrese (jako x86)";
}

}  // namespace

std::vector<TByteOrder> DisplayOrders(TByteOrder order) {
    if (order == TByteOrder::Both) return {TByteOrder::Little, TByteOrder::Big};
    return {order};
}

// The vector comes in by value, so the reversal leaves the caller's bytes alone. Reversing twice
// restores them, so the same call also turns big-endian bytes back.
std::vector<std::uint8_t> InByteOrder(std::vector<std::uint8_t> bytes, TByteOrder order) {
    if (order == TByteOrder::Big) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

std::string OrderedRows(const std::vector<std::uint8_t>& bytes, TByteOrder order, bool named,
                        const TEncodingEnvironment& env) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    // The bytes must already be in address order: they are copied as they stand, and the order
    // given here only chooses the heading and the names.
    const TStorageBlock block = env.Heap.ObtainBlock(size);
    std::copy(bytes.begin(), bytes.end(), block.Bytes);
    const TMemoryView view = BuildMemoryView(block, std::min(size, MaxRowCount));
    if (!named) return FormatDisplay(view);
    std::string out = Utf16ToUtf8(OrderHeading(order)) + "\n" + Utf16ToUtf8(view.PointerLine) + "\n";
    for (const TMemoryRow& row : view.Rows) {
        // The significance is counted from the whole size, not from the rows shown. For four bytes
        // in big-endian order, offset 0 gives 4 - 1 - 0 = 3, the highest byte, and offset 3 gives
        // 0.
        const std::uint32_t significance = order == TByteOrder::Big ? size - 1 - row.Offset : row.Offset;
        std::string hex = Utf16ToUtf8(row.HexText);
        hex.resize(5, ' ');  // "  $3E": the names in one column
        out += Utf16ToUtf8(row.AddressText) + " " + Utf16ToUtf8(row.BitsText) + hex + "  " +
               Utf16ToUtf8(ByteName(significance, size)) + "\n";
    }
    return out;
}

}  // namespace bajty::cli
