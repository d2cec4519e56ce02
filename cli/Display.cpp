// Terminal texts built from the same view the window shows.
#include "cli/Display.h"

#include "core/HexDigits.h"
#include "core/LittleEndian.h"
#include "core/Text.h"

namespace bajty::cli {
namespace {

void AppendHexByte(std::string& out, std::uint8_t value) {
    out += HexDigit<char>(value >> 4);
    out += HexDigit<char>(value);
}

}  // namespace

std::string FormatDisplay(const TMemoryView& view) {
    std::string out = Utf16ToUtf8(view.PointerLine) + "\n";
    for (const TMemoryRow& row : view.Rows)
        out += Utf16ToUtf8(row.AddressText) + " " + Utf16ToUtf8(row.BitsText) + Utf16ToUtf8(row.HexText) + "\n";
    return out;
}

std::string FormatReferencedString(TVariableKind kind, const TMemoryView& view, const THeap& heap) {
    if (!IsReferenceKind(kind)) return {};
    const std::uint32_t address = LoadLittleEndian32(heap.Resolve(view.BlockAddress));
    if (address == 0) return "Null reference: no string\n";
    // The string's length lies in its bookkeeping, just ahead of the first element.
    const std::uint8_t* first = heap.Resolve(address);
    const THeapStringHeader header = heap.StringHeader(address);
    std::string out = "String at $" + Utf16ToUtf8(AddressText(address)) + ", " + std::to_string(header.Length) +
                      (kind == vkWideRef ? " UTF-16 units:" : " bytes:");
    const std::size_t size = std::size_t{header.Length} * header.ElementSize;
    for (std::size_t i = 0; i < size; ++i) {
        out += ' ';
        AppendHexByte(out, first[i]);
    }
    return out + "\n";
}

void AppendRowBytes(std::string& out, const TMemoryView& view) {
    for (std::size_t i = 0; i < view.Rows.size(); ++i) {
        if (i != 0) out += ' ';
        AppendHexByte(out, view.Rows[i].Value);
    }
}

std::string FormatCatalogue() {
    std::string out = "This position has no type. The positions are:\n";
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        out += std::to_string(entry.Position) + "\t";
        out += entry.Kind ? std::string(KindName(*entry.Kind)) + "\t" + std::to_string(entry.StorageSize) + " B"
                          : std::string("-");
        out += "\n";
    }
    return out;
}

}  // namespace bajty::cli
