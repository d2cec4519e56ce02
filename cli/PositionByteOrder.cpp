// A position's value in the other byte order: its bytes reversed as one value, in a fresh block.
#include "cli/PositionByteOrder.h"

#include <vector>

#include "cli/ByteOrderRows.h"
#include "cli/Display.h"
#include "core/ByteText.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RowFieldNames.h"

namespace bajty::cli {
namespace {

// Whether the kind's bytes make one value, which the byte order turns around.
bool IsOneValue(TVariableKind kind) { return kind == vkChar16 || !LayoutFields(kind).empty(); }

}  // namespace

std::string FormatPositionInOrder(std::int32_t position, const TMemoryView& view, TByteOrder order,
                                  const TEncodingEnvironment& env) {
    // The position must have a type, since Kind is read below without a test. The view must be the
    // display of this same position, because its block is read for StorageSize bytes.
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    const std::uint8_t* stored = env.Heap.Resolve(view.BlockAddress);
    if (!IsOneValue(*entry.Kind))
        return FormatDisplay(view) +
               Utf16ToUtf8(u"Pořadí bajtů: každý bajt typu " + std::u16string(entry.TypeName) +
                           u" je hodnota sama pro sebe, v pořadí big-endian i little-endian leží stejně") +
               "\n";
    // Works on a copy, so turning the bytes leaves the block of the first display as it was.
    const std::vector<std::uint8_t> bytes(stored, stored + entry.StorageSize);
    std::string out;
    for (const TByteOrder one : DisplayOrders(order)) {
        if (!out.empty()) out += "\n";
        out += OrderedRows(InByteOrder(bytes, one), one, true, env);
    }
    return out;
}

std::u16string LittleEndianBytesText(std::int32_t position, std::u16string_view bytesText, TByteOrder order) {
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    // In these cases the text goes back unread, so a malformed one raises an error here only when
    // it would have to be turned.
    if (order != TByteOrder::Big || !entry.Kind || !IsOneValue(*entry.Kind)) return std::u16string(bytesText);
    // Turning is its own inverse, so the call that makes a big-endian display also leads back: 12
    // 34 becomes 34 12.
    const std::vector<std::uint8_t> bytes = InByteOrder(ReadByteText(bytesText), TByteOrder::Big);
    return analysis::HexBytes(bytes.data(), bytes.size());
}

bool ByteOrderTurns(std::int32_t position) {
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    // A position without a type gives false; Kind has to be tested before it is read.
    return entry.Kind && IsOneValue(*entry.Kind);
}

}  // namespace bajty::cli
