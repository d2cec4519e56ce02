// The window's commands: the list's change, the show button, closing the window.
#include <algorithm>

#include "core/ShowVariable.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/RowFieldNames.h"
#include "platform/rtl/Runtime.h"
#include "ui/Unit1.h"

namespace bajty {
namespace {

// The rows exist once FormCreate has got that far; a start-up that stopped earlier has none.
bool RowsExist() { return PointerLabel && AddressLabels.back() && BitsEdits.back() && HexEdits.back(); }

void HideRows() {
    for (int i = 0; i < RowControlCount; ++i) {
        if (AddressLabels[i]) AddressLabels[i]->SetVisible(false);
        if (BitsEdits[i]) BitsEdits[i]->SetVisible(false);
        if (HexEdits[i]) HexEdits[i]->SetVisible(false);
    }
}

}  // namespace

void TForm1::ComboBox1Change(TObject*) {
    const std::int32_t position = Form1->ComboBox1->ItemIndex();
    Form1->Memo1->Lines().LoadFromFile(CatalogueEntryAt(position).HelpFile);
}

void TForm1::Button1Click(TObject*) {
    HideRows();
    const std::int32_t position = Form1->ComboBox1->ItemIndex();
    if (!CatalogueEntryAt(position).Kind) {
        Form1->Memo1->Lines().LoadFromFile(IntroductionFile);
        return;
    }
    const auto view = ShowVariable(position, Form1->Edit1->Text(), rtl::ProcessEnvironment());
    if (view) ApplyMemoryView(*view);
}

void ApplyMemoryView(const TMemoryView& view) {
    if (view.CharEcho) Form1->Edit1->SetText(*view.CharEcho);
    Form1->Memo1->Lines().Add(view.PointerLine);
    if (!RowsExist()) return;
    // A view has at most ten rows; the eleventh row of controls is never shown.
    const int rowCount = std::min(static_cast<int>(view.Rows.size()), RowControlCount);
    // The view is the one of the list's position; its type names the fields of each row.
    const std::int32_t position = Form1->ComboBox1->ItemIndex();
    const bool typed = TypeAt(position).has_value();
    for (int i = 0; i < rowCount; ++i) {
        PointerLabel->SetVisible(true);
        AddressLabels[i]->SetVisible(true);
        BitsEdits[i]->SetVisible(true);
        HexEdits[i]->SetVisible(true);
        AddressLabels[i]->SetCaption(view.Rows[i].AddressText);
        const std::u16string hint = typed ? RowFieldNames(position, view.Rows[i].Offset) : std::u16string();
        AddressLabels[i]->SetHint(hint);
        BitsEdits[i]->SetHint(hint);
        HexEdits[i]->SetHint(hint);
    }
    for (int i = 0; i < rowCount; ++i) {
        BitsEdits[i]->SetText(view.Rows[i].BitsText);
        HexEdits[i]->SetText(view.Rows[i].HexText);
        DrawPointerArrow();
    }
}

// The storage blocks of the displays stay with the heap until the process ends; closing
// goes on as the form sets it, and closing the main window ends the program.
void TForm1::FormClose(TObject*, vcl::TCloseAction&) {}

}  // namespace bajty
