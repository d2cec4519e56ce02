// TForm1's construction, what it publishes to its design, and its start-up handler.
#include "ui/Unit1.h"

#include "core/TypeCatalogue.h"
#include "platform/vcl/DesignLoader.h"

namespace bajty {

// Holds the window's shared state and builds the controls that show memory rows. FormCreate fills
// in captions and texts, then creates the pointer label and the address labels, all hidden. The
// row edits come later, when EnsureRowEdits is called before a display. The globals below stay
// null or empty until then, and other code tests them to learn how far the window has got; the
// destructor empties them again.
TForm1* Form1 = nullptr;
vcl::TLabel* PointerLabel = nullptr;
// Index i means the same row in all three arrays. A null last entry tells that the column has not
// been completed.
std::array<vcl::TLabel*, RowControlCount> AddressLabels{};
std::array<vcl::TEdit*, RowControlCount> BitsEdits{};
std::array<vcl::TEdit*, RowControlCount> HexEdits{};
// Set by each display that has its row controls. Committing an edit adds the row to its block
// address, so row 2 writes the byte at BlockAddress + 2; while this is empty, nothing is written.
std::optional<TShownDisplay> ShownDisplay;

namespace {

// The pitch is also the height of the row controls, so neighbouring rows touch without
// overlapping.
int RowTopOf(int row) { return RowTop + RowPitch * row; }

vcl::TLabel* CreateFixedLabel(int left, int top, int width) {
    auto* label = new vcl::TLabel(Form1);
    label->SetParent(Form1);
    label->SetAutoSize(false);
    label->SetTop(top);
    label->SetLeft(left);
    label->SetWidth(width);
    label->SetHeight(RowPitch);
    return label;
}

vcl::TEdit* CreateRowEdit(int left, int top, int width) {
    auto* edit = new vcl::TEdit(Form1);
    edit->SetParent(Form1);
    edit->SetAutoSize(false);
    edit->SetTop(top);
    edit->SetLeft(left);
    edit->SetWidth(width);
    edit->SetHeight(RowPitch);
    edit->SetVisible(false);
    edit->SetMaxLength(RowEditMaxLength);
    // Controls of a window being destroyed may lose the focus after Form1 is gone.
    edit->OnExit = [](TObject* sender) {
        if (Form1) Form1->RowEditExit(sender);
    };
    edit->OnKeyPress = [](TObject* sender, char16_t& key) {
        if (Form1) Form1->RowEditKeyPress(sender, key);
    };
    return edit;
}

}  // namespace

// Does nothing before FormCreate has made the last address label, and nothing once the edits
// exist, so it can be called before every display.
void EnsureRowEdits() {
    if (!AddressLabels.back() || BitsEdits.back()) return;
    for (int i = 0; i < RowControlCount; ++i) {
        BitsEdits[i] = CreateRowEdit(490, RowTopOf(i), 70);
        BitsEdits[i]->Font().SetName(u"Courier");
        HexEdits[i] = CreateRowEdit(610, RowTopOf(i), 35);
    }
}

TForm1::TForm1() = default;

// This body runs before the base class is destroyed, so handlers that fire during the rest of the
// destruction find null pointers instead of dead controls.
TForm1::~TForm1() {
    PointerLabel = nullptr;
    AddressLabels.fill(nullptr);
    BitsEdits.fill(nullptr);
    HexEdits.fill(nullptr);
    ShownDisplay.reset();
    ForgetBannerLine();
    if (Form1 == this) Form1 = nullptr;
}

// The strings are the names the design refers to, so they must stay in step with it. The row
// controls and their handlers are absent because CreateRowEdit connects them in code.
void TForm1::PublishMembers(vcl::TPublished& published) {
    published.Field(u"Button1", Button1);
    published.Field(u"ComboBox1", ComboBox1);
    published.Field(u"Label1", Label1);
    published.Field(u"Label2", Label2);
    published.Field(u"Label3", Label3);
    published.Field(u"Label4", Label4);
    published.Field(u"Label5", Label5);
    published.Field(u"Label6", Label6);
    published.Field(u"Edit1", Edit1);
    published.Field(u"Memo1", Memo1);
    published.Field(u"Timer1", Timer1);
    published.Handler(u"ComboBox1Change", this, &TForm1::ComboBox1Change);
    published.Handler(u"Button1Click", this, &TForm1::Button1Click);
    published.Handler(u"FormCreate", this, &TForm1::FormCreate);
    published.Handler(u"FormClose", this, &TForm1::FormClose);
    published.Handler(u"Timer1Timer", this, &TForm1::Timer1Timer);
    published.Handler(u"FormResize", this, &TForm1::FormResize);
}

void TForm1::Loaded() {
    vcl::TForm::Loaded();
    Label1->SetFocusControl(ComboBox1);
    Label2->SetFocusControl(Edit1);
    // No label stands above the panel.
    Memo1->SetAccessibleName(PanelAccessibleName);
}

// A file that cannot be read stops this handler at its step; the window opens with what
// was done before it.
void TForm1::FormCreate(TObject*) {
    Form1->SetWidth(800);
    Form1->SetHeight(600);
    Form1->SetCaption(WindowCaption);
    ComboBox1->Items().LoadFromFile(TypeListFile);
    ComboBox1->SetText(TypeListPrompt);
    Memo1->Lines().LoadFromFile(IntroductionFile);
    Label1->SetCaption(TypeListLabel);
    Label2->SetCaption(ValueLabel);
    Label3->SetCaption(MemoryHeading);
    Label4->SetCaption(AddressHeading);
    Label5->SetCaption(BitsHeading);
    Label6->SetCaption(HexHeading);
    Label4->SetWordWrap(true);
    Label5->SetWordWrap(true);
    Label6->SetWordWrap(true);
    Memo1->Font().SetName(u"Courier");
    Edit1->SetMaxLength(ValueEditMaxLength);

    // Created after the files are loaded: if a load throws, this stays null, and DrawPointerArrow
    // and ApplyMemoryView then leave the rows alone.
    PointerLabel = CreateFixedLabel(310, RowTop, 50);
    PointerLabel->SetVisible(false);
    PointerLabel->SetCaption(PointerCaption);
    // Filled in ascending order, so a non-null last label means that all the others exist, which
    // EnsureRowEdits relies on.
    for (int i = 0; i < RowControlCount; ++i) {
        AddressLabels[i] = CreateFixedLabel(400, RowTopOf(i), 70);
        AddressLabels[i]->SetCaption(u"");
        AddressLabels[i]->SetVisible(false);
    }
}

}  // namespace bajty
