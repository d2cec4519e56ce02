// The rows of a display are real memory: a byte typed into a row's bits or hex edit is written
// into the block at that row's address, both edits of the row show it, and the panel says what
// the variable's bytes now mean. A text that is no byte writes nothing and says what a byte
// looks like. Nothing here reads memory through a reference.
#include <span>
#include <string>

#include "core/ByteText.h"
#include "core/MemoryView.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"
#include "platform/rtl/Runtime.h"
#include "ui/Unit1.h"

namespace bajty {
namespace {

struct TRowEdit {
    std::uint32_t Row = 0;
    bool Bits = false;  // the bits edit, else the hex edit
};

std::optional<TRowEdit> RowEditOf(TObject* sender) {
    for (std::uint32_t row = 0; row < RowControlCount; ++row) {
        if (BitsEdits[row] != nullptr && BitsEdits[row] == sender) return TRowEdit{row, true};
        if (HexEdits[row] != nullptr && HexEdits[row] == sender) return TRowEdit{row, false};
    }
    return std::nullopt;
}

void ShowRowByte(std::uint32_t row, std::uint8_t value) {
    BitsEdits[row]->SetText(BitsText(value));
    HexEdits[row]->SetText(HexText(value));
}

// The variable's bytes at the block's start: the kind's, for ShortString the length byte and
// the characters it counts.
std::span<const std::uint8_t> VariableBytes(TVariableKind kind, const std::uint8_t* block) {
    const std::size_t size = kind == vkShortText ? std::size_t{1} + block[0] : KindFacts(kind).StorageSize;
    return {block, size};
}

// "Bajty teď znamenají: 1,75 (Single)" or "… asi 0,09999999404 (Single)", with what changed for a reference, or that the byte lies
// outside the variable. ShortString's bytes past its text are the variable's own, only unused.
std::u16string MeaningLine(const TShownDisplay& shown, std::uint32_t row, const TEncodingEnvironment& env) {
    const TTypeFacts type = *TypeAt(shown.Position);
    const std::span<const std::uint8_t> bytes = VariableBytes(type.Kind, env.Heap.Resolve(shown.BlockAddress));
    const TDecodedValue decoded = DecodeStoredBytes(type, bytes, env.DecimalSeparator, env.Ansi);
    std::u16string line = u"Bajty teď znamenají: " + analysis::WithoutApproximationSign(decoded.Value) + u" (" +
                          std::u16string(type.Name) + u")";
    if (row >= bytes.size() && row < KindFacts(type.Kind).StorageSize)
        return line + u"; " + analysis::ByteRun(row, row) +
               u" je nevyužitý bajt proměnné za koncem textu, hodnota se tím nezměnila";
    if (row >= bytes.size())
        return line + u"; " + analysis::ByteRun(row, row) + u" k proměnné nepatří, přepsal se zbytek bloku paměti";
    if (IsReferenceKind(type.Kind))
        line +=
            u"; odkaz teď ukazuje jinam, program na nové adrese nic nečte a řetězec, na který odkaz ukazoval, "
            u"zůstal na haldě beze změny";
    return line;
}

// What a byte looks like in each column, with the row's byte as the example.
std::u16string NotAByteLine(std::u16string_view typed, std::uint8_t shown) {
    return analysis::Quoted(typed) +
           u" není bajt, nic se nezapsalo. Ve sloupci „Obsah binárně“ se bajt píše nejvýš osmi číslicemi 0 a 1 "
           u"(například " +
           BitsText(shown) +
           u"), ve sloupci „Obsah hexa“ jednou nebo dvěma šestnáctkovými číslicemi 0 až 9 a A až F, se znakem $ "
           u"nebo bez něj (například " +
           analysis::HexNumber(shown) + u").";
}

// Writes the edit's byte, if the student changed the edit, and says what that did.
void CommitRowEdit(const TRowEdit& which) {
    vcl::TEdit* edit = which.Bits ? BitsEdits[which.Row] : HexEdits[which.Row];
    if (!ShownDisplay || !edit->Modified()) return;
    const TEncodingEnvironment env = rtl::ProcessEnvironment();
    std::uint8_t& byte = *env.Heap.Writable(ShownDisplay->BlockAddress + which.Row);
    const std::u16string typed = edit->Text();
    const auto value = which.Bits ? ReadBitsOfByte(typed) : ReadHexOfByte(typed);
    if (!value) {
        ShowRowByte(which.Row, byte);
        AddPanelLine(NotAByteLine(typed, byte));
        return;
    }
    byte = *value;
    ShowRowByte(which.Row, byte);
    AddPanelLine(MeaningLine(*ShownDisplay, which.Row, env));
}

}  // namespace

void TForm1::RowEditExit(TObject* Sender) {
    if (const auto which = RowEditOf(Sender)) CommitRowEdit(*which);
}

void TForm1::RowEditKeyPress(TObject* Sender, char16_t& Key) {
    if (Key != u'\r') return;
    const auto which = RowEditOf(Sender);
    if (!which) return;
    Key = 0;
    CommitRowEdit(*which);
}

}  // namespace bajty
