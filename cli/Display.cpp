// Terminal texts built from the same view the window shows.
#include "cli/Display.h"

#include "core/Text.h"
#include "core/TypeCatalogue.h"

namespace bajty::cli {

std::string FormatDisplay(const TMemoryView& view) {
    std::string out = Utf16ToUtf8(view.PointerLine) + "\n";
    for (const TMemoryRow& row : view.Rows)
        out += Utf16ToUtf8(row.AddressText) + " " + Utf16ToUtf8(row.BitsText) + Utf16ToUtf8(row.HexText) + "\n";
    return out;
}

void AppendRowBytes(std::string& out, const TMemoryView& view) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < view.Rows.size(); ++i) {
        if (i != 0) out += ' ';
        out += digits[view.Rows[i].Value >> 4];
        out += digits[view.Rows[i].Value & 0xF];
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
