// The rows of a display are real memory: a byte typed into a row's bits or hex edit is written
// into the block at that row's address, both edits of the row show it, and the panel says what
// the variable's bytes now mean. A text that is no byte writes nothing and says what a byte
// looks like. Nothing here reads memory through a reference.
#include <string>

#include "core/ByteText.h"
#include "core/MemoryView.h"
#include "core/analysis/ByteEditLines.h"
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
        AddPanelLine(analysis::NotAByteLine(typed, byte));
        return;
    }
    byte = *value;
    ShowRowByte(which.Row, byte);
    AddPanelLine(analysis::ByteMeaningLine(ShownDisplay->Position, env.Heap.Resolve(ShownDisplay->BlockAddress),
                                           which.Row, env.DecimalSeparator, env.Ansi));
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
