// The window's commands: the list's change, the show button, closing the window.
#include <algorithm>
#include <optional>
#include <string>

#include "core/ShowVariable.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/RowFieldNames.h"
#include "platform/rtl/Runtime.h"
#include "platform/vcl/Accessibility.h"
#include "platform/vcl/Application.h"
#include "ui/SeparatorNote.h"
#include "ui/Unit1.h"

namespace bajty {
namespace {

// The rows exist once FormCreate has got that far; a start-up that stopped earlier has none.
bool RowsExist() {
    EnsureRowEdits();
    return PointerLabel && AddressLabels.back() && BitsEdits.back() && HexEdits.back();
}

// What a screen reader calls the edits of a row: "bajt 0, adresa 40561000".
std::u16string RowAccessibleName(const TMemoryRow& row) {
    const std::string offset = std::to_string(row.Offset);
    return u"bajt " + std::u16string(offset.begin(), offset.end()) + u", adresa " + row.AddressText;
}

// What a screen reader says after a display: the pointer line, then each row's address and
// bytes, as the window shows them.
std::u16string DisplayAnnouncement(const TMemoryView& view, int rowCount) {
    std::u16string text = view.PointerLine + u".";
    for (int i = 0; i < rowCount; ++i) {
        const TMemoryRow& row = view.Rows[static_cast<std::size_t>(i)];
        const std::u16string_view hex = row.HexText.View();
        text += (i == 0 ? u" " : u"; ") + RowAccessibleName(row) + u": binárně " + row.BitsText + u", šestnáctkově " +
                std::u16string(hex.substr(std::min(hex.find_first_not_of(u' '), hex.size())));
    }
    return rowCount > 0 ? text + u"." : text;
}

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
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) {
        Form1->Memo1->Lines().LoadFromFile(IntroductionFile);
        return;
    }
    const std::u16string text = Form1->Edit1->Text();
    const TEncodingEnvironment environment = rtl::ProcessEnvironment();
    std::optional<TMemoryView> view;
    try {
        view = ShowVariable(position, text, environment);
    } catch (const EConvertError&) {
        // The report names the separator in force when the value was written with another.
        if (auto note = SeparatorNote(*kind, text, environment.DecimalSeparator))
            throw vcl::EExplainedError(std::current_exception(), std::move(*note));
        throw;
    }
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
    ShownDisplay = TShownDisplay{position, view.BlockAddress};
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
        const std::u16string row = RowAccessibleName(view.Rows[i]);
        BitsEdits[i]->SetAccessibleName(row + u", binárně");
        HexEdits[i]->SetAccessibleName(row + u", šestnáctkově");
    }
    for (int i = 0; i < rowCount; ++i) {
        BitsEdits[i]->SetText(view.Rows[i].BitsText);
        HexEdits[i]->SetText(view.Rows[i].HexText);
        DrawPointerArrow();
    }
    vcl::Announce(*Form1, DisplayAnnouncement(view, rowCount));
}

void AddPanelLine(std::u16string_view line) {
    Form1->Memo1->Lines().Add(line);
    vcl::Announce(*Form1, line);
}

// The storage blocks of the displays stay with the heap until the process ends; closing
// goes on as the form sets it, and closing the main window ends the program.
void TForm1::FormClose(TObject*, vcl::TCloseAction&) {}

}  // namespace bajty
