// The main window, TForm1. Its designed controls come from the design resource TFORM1
// (Unit1.design); FormCreate adds the pointer label and eleven hidden rows of byte
// controls. The handlers only delegate: the list's change loads a help text, the show
// button hands the list position and the value text to the engine's ShowVariable and
// puts the view it returns on the window (ApplyMemoryView), the timer draws the banner.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/MemoryView.h"
#include "core/WindowFacts.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Timer.h"

namespace bajty {

using vcl::TObject;

class TForm1 : public vcl::TForm {
public:
    TForm1();
    ~TForm1() override;
    std::u16string ClassName() const override { return u"TForm1"; }

    // Designed controls, bound by name when the design is loaded.
    vcl::TButton* Button1 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TTimer* Timer1 = nullptr;

    void ComboBox1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, vcl::TCloseAction& Action);
    void Timer1Timer(TObject* Sender);
    // Moves the banner line with the window's size, so that it is not left at the old place.
    void FormResize(TObject* Sender);
    // The row edits: a byte typed into one, ended by Enter or by leaving the edit, is written
    // into the shown block at that row's address.
    void RowEditExit(TObject* Sender);
    void RowEditKeyPress(TObject* Sender, char16_t& Key);

    // Names the controls for a screen reader once the design is loaded: the list and the value
    // edit by the labels above them, the text panel by what it holds.
    void Loaded() override;

protected:
    void PublishMembers(vcl::TPublished& published) override;
};

inline constexpr std::u16string_view TypeListFile = u"SeznamPromennych.txt";
inline constexpr std::u16string_view PanelAccessibleName = u"Nápověda a výpis";
inline constexpr int RowControlCount = 11;
inline constexpr int RowTop = 53;
inline constexpr int RowPitch = 16;

// The module's state: the one window and the controls that FormCreate creates. They are
// null until created, and again once the window is destroyed. The row edits, many windowed
// controls that only a display shows, are created by the first display (EnsureRowEdits).
extern TForm1* Form1;
extern vcl::TLabel* PointerLabel;
extern std::array<vcl::TLabel*, RowControlCount> AddressLabels;
extern std::array<vcl::TEdit*, RowControlCount> BitsEdits;
extern std::array<vcl::TEdit*, RowControlCount> HexEdits;

// Creates the row edits beside the row labels, once; nothing where FormCreate stopped before
// the rows.
void EnsureRowEdits();

// The display the rows show: the list position it was made for and its block, whose bytes the
// row edits write. Nothing before the first display.
struct TShownDisplay {
    std::int32_t Position = -1;
    std::uint32_t BlockAddress = 0;
};
extern std::optional<TShownDisplay> ShownDisplay;

// Puts one display on the window: the character echo, the pointer line, the rows, the arrow;
// a screen reader is told the pointer line and the rows.
void ApplyMemoryView(const TMemoryView& view);
// A line added to the text panel that a screen reader is told at once.
void AddPanelLine(std::u16string_view line);

// Drawing on the window's canvas.
extern std::int32_t BannerPosition;

void DrawPointerArrow();
void DrawBannerStep();
// The banner characters drawn so far, moved to where the window's size now puts the line.
void MoveBannerLine();
// Back to the state of a program that has just started (the window is gone).
void ForgetBannerLine();

}  // namespace bajty
