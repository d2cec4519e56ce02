// Terminal texts built from the same view the window shows.
#include "cli/Display.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/HexDigits.h"
#include "core/LittleEndian.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"

namespace bajty::cli {
namespace {

// "3F " for every byte, with a fourth byte so that each can be copied as one word; the next
// byte's copy overwrites it.
constexpr std::array<std::array<char, 4>, 256> kHexTriples = [] {
    std::array<std::array<char, 4>, 256> triples{};
    for (std::size_t b = 0; b < triples.size(); ++b) triples[b] = {HexDigit<char>(b >> 4), HexDigit<char>(b), ' ', ' '};
    return triples;
}();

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

void AppendHexLine(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    // Written in place, each byte's triple but the last as one word, the next overwriting its
    // fourth byte; the last byte's blank becomes the line's end.
    const std::size_t start = out.size();
    out.resize(start + 3 * count);
    char* text = out.data() + start;
    for (std::size_t i = 0; i + 1 < count; ++i) std::memcpy(text + 3 * i, kHexTriples[bytes[i]].data(), 4);
    std::memcpy(text + 3 * (count - 1), kHexTriples[bytes[count - 1]].data(), 2);
    text[3 * count - 1] = '\n';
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
