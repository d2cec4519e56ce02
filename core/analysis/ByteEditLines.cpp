// The lines said after a byte is typed into a shown row, for the window and the web page alike.
#include "core/analysis/ByteEditLines.h"

#include <span>

#include "core/MemoryView.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"

namespace bajty::analysis {
namespace {

// The variable's bytes at the block's start: the kind's, for ShortString the length byte and
// the characters it counts.
std::span<const std::uint8_t> VariableBytes(TVariableKind kind, const std::uint8_t* block) {
    const std::size_t size = kind == vkShortText ? std::size_t{1} + block[0] : KindFacts(kind).StorageSize;
    return {block, size};
}

}  // namespace

// ShortString's bytes past its text are the variable's own, only unused.
std::u16string ByteMeaningLine(std::int32_t position, const std::uint8_t* block, std::uint32_t row, char16_t separator,
                               const TAnsiConversion& ansi) {
    const TTypeFacts type = *TypeAt(position);
    const std::span<const std::uint8_t> bytes = VariableBytes(type.Kind, block);
    const TDecodedValue decoded = DecodeStoredBytes(type, bytes, separator, ansi);
    std::u16string line =
        u"Bajty teď znamenají: " + WithoutApproximationSign(decoded.Value) + u" (" + std::u16string(type.Name) + u")";
    if (row >= bytes.size() && row < KindFacts(type.Kind).StorageSize)
        return line + u"; " + ByteRun(row, row) +
               u" je nevyužitý bajt proměnné za koncem textu, hodnota se tím nezměnila";
    if (row >= bytes.size())
        return line + u"; " + ByteRun(row, row) + u" k proměnné nepatří, přepsal se zbytek bloku paměti";
    if (IsReferenceKind(type.Kind))
        line +=
            u"; odkaz teď ukazuje jinam, program na nové adrese nic nečte a řetězec, na který odkaz ukazoval, "
            u"zůstal na haldě beze změny";
    return line;
}

std::u16string NotAByteLine(std::u16string_view typed, std::uint8_t shown) {
    return Quoted(typed) +
           u" není bajt, nic se nezapsalo. Ve sloupci „Obsah binárně“ se bajt píše nejvýš osmi číslicemi 0 a 1 "
           u"(například " +
           BitsText(shown) +
           u"), ve sloupci „Obsah hexa“ jednou nebo dvěma šestnáctkovými číslicemi 0 až 9 a A až F, se znakem $ "
           u"nebo bez něj (například " +
           HexNumber(shown) + u").";
}

}  // namespace bajty::analysis
