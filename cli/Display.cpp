// Terminal texts built from the same view the window shows.
#include "cli/Display.h"

#include "core/HexDigits.h"
#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"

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
    if (address == 0) return "Nulový odkaz (nil), řetězec nevznikl\n";
    // The string's length lies in its header, just ahead of the first element.
    const std::uint8_t* first = heap.Resolve(address);
    const THeapStringHeader header = heap.StringHeader(address);
    const std::u16string length = kind == vkWideRef ? analysis::Counted(header.Length, u"kódová jednotka",
                                                                        u"kódové jednotky", u"kódových jednotek") +
                                                          u" UTF-16"
                                                    : analysis::Bytes(header.Length);
    const std::size_t size = std::size_t{header.Length} * header.ElementSize;
    // The code units of a UTF-16 string as numbers, then its bytes in address order.
    std::u16string units;
    if (kind == vkWideRef)
        for (std::uint32_t i = 0; i < header.Length; ++i)
            units += (i == 0 ? u" (" : u" ") + analysis::HexNumber(LoadLittleEndian16(first + 2 * i));
    const std::u16string bytes = units.empty() ? u": " : units + u"), bajty ";
    const std::u16string line = u"Řetězec na adrese " + analysis::AddressText(address) + u", " + length +
                                (size == 0 ? u"" : bytes + analysis::HexBytes(first, size));
    return Utf16ToUtf8(line) + "\n";
}

void AppendRowBytes(std::string& out, const TMemoryView& view) {
    for (std::size_t i = 0; i < view.Rows.size(); ++i) {
        if (i != 0) out += ' ';
        AppendHexByte(out, view.Rows[i].Value);
    }
}

std::string FormatCatalogue(std::int32_t position) {
    const bool listed = static_cast<std::uint32_t>(position) < TypeCatalogue.size();
    std::string out =
        "Pozice " + std::to_string(position) +
        (listed ? " jen odděluje skupiny seznamu typů a žádný typ nemá.\n"
                : " v seznamu typů není (pozice jsou 0 až " + std::to_string(CataloguePositionCount - 1) + ").\n");
    out += "Seznam typů:\n";
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        const auto type = TypeAt(entry.Position);
        out += std::to_string(entry.Position) + "\t";
        out += type ? Utf16ToUtf8(type->Name) + " (" + std::to_string(entry.StorageSize) + " B)"
                    : std::string("(odděluje skupiny)");
        out += "\n";
    }
    return out;
}

}  // namespace bajty::cli
