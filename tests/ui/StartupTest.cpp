// Start-up of the window: every designed and created control in place, and what the
// window shows when a file of the start-up cannot be read.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <functional>

#include "core/TypeCatalogue.h"
#include "platform/vcl/FontMapping.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

using vcl::TControl;

struct TExpectedControl {
    const char* Name;
    std::function<TControl*()> Control;
    // Height is compared only where Tahoma itself is installed.
    int Left, Top, Width, Height;  // Width 0: the label's own text width
    std::function<std::u16string()> Text;
    std::u16string_view Expected;
    std::u16string_view FontName;
    bool Bold;
};

// True when the mapping gives Tahoma back as itself and puts no other family in its place.
bool TahomaInstalled() { return vcl::FamilyFor(u"Tahoma") == QStringLiteral("Tahoma"); }

// Adds no set-up: each test starts the window itself, so that it can first empty or remove a file
// the start-up reads.
class StartupTest : public WindowFixture {};

TEST_F(StartupTest, EveryDesignedControlHasItsPlaceTextAndFont) {
    StartWindow();
    TForm1& f = *Form1;
    // The controls and texts are lambdas, so each is read when the loop reaches its entry, not
    // when the table is built. Form1 is already dereferenced above, which is why the window has to
    // be started first.
    const TExpectedControl controls[] = {
        {"Label1", [&] { return f.Label1; }, 8, 8, 0, 13, [&] { return f.Label1->Caption(); }, u"Vyberte typ proměnné",
         u"Tahoma", false},
        {"ComboBox1", [&] { return f.ComboBox1; }, 8, 27, 201, 21, [&] { return f.ComboBox1->Text(); }, u"Typ proměnné",
         u"Tahoma", false},
        {"Label2", [&] { return f.Label2; }, 8, 61, 0, 13, [&] { return f.Label2->Caption(); },
         u"Napište obsah proměnné zvoleného typu", u"Tahoma", false},
        {"Edit1", [&] { return f.Edit1; }, 8, 80, 201, 21, [&] { return f.Edit1->Text(); }, u"0", u"Tahoma", false},
        {"Button1", [&] { return f.Button1; }, 8, 133, 201, 25, [&] { return f.Button1->Caption(); },
         u"Zobrazit organizaci v paměti", u"Tahoma", false},
        {"Memo1", [&] { return f.Memo1; }, 8, 216, 777, 337, [&] { return f.Memo1->Lines().Text(); }, IntroText,
         u"Courier", false},
        {"Label3", [&] { return f.Label3; }, 400, 8, 0, 13, [&] { return f.Label3->Caption(); },
         u"--------------  PAMĚŤ POČÍTAČE  -------------", u"Tahoma", true},
        {"Label4", [&] { return f.Label4; }, 408, 24, 49, 28, [&] { return f.Label4->Caption(); }, u"Adresa paměti",
         u"Tahoma", true},
        {"Label5", [&] { return f.Label5; }, 507, 24, 54, 40, [&] { return f.Label5->Caption(); }, u" Obsah binárně",
         u"Tahoma", true},
        {"Label6", [&] { return f.Label6; }, 610, 24, 55, 28, [&] { return f.Label6->Caption(); }, u"Obsah  hexa",
         u"Tahoma", true},
    };
    for (const TExpectedControl& c : controls) {
        SCOPED_TRACE(c.Name);
        const TControl* control = c.Control();
        EXPECT_EQ(control->Left(), c.Left);
        EXPECT_EQ(control->Top(), c.Top);
        // Measured with the font the label really has, so the expected width also holds when
        // another family stands in for Tahoma.
        const int width = c.Width ? c.Width : vcl::TextWidthOf(control->Font().Data(), c.Expected);
        EXPECT_EQ(control->Width(), width);
        if (TahomaInstalled()) {
            EXPECT_EQ(control->Height(), c.Height);
        }
        EXPECT_EQ(Utf8(c.Text()), Utf8(c.Expected));
        EXPECT_EQ(Utf8(control->Font().Name()), Utf8(c.FontName));
        // In the VCL a negative height counts the characters without their internal leading; -11
        // is 8 points at 96 dots per inch (8 * 96 / 72 = 10.67, rounded).
        EXPECT_EQ(control->Font().Height(), -11);
        EXPECT_EQ((control->Font().Style() & vcl::fsBold) != 0, c.Bold);
        EXPECT_TRUE(control->Visible());
    }
    for (vcl::TLabel* heading : {f.Label4, f.Label5, f.Label6}) EXPECT_TRUE(heading->WordWrap());
    EXPECT_TRUE(f.Memo1->WordWrap());
    EXPECT_EQ(f.Memo1->ScrollBars(), vcl::TScrollStyle::ssNone);
    // The Qt widget is asked as well as the property, since the property alone would not show that
    // the bar is really off.
    EXPECT_EQ(f.Memo1->TextEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Timer1->Interval(), 100);
}

TEST_F(StartupTest, TheWindowHasItsSizeCaptionColourAndTabOrder) {
    StartWindow();
    // The window system may settle the size after the window is shown, so the test waits up to two
    // seconds. The two lines below then give the actual numbers if it never gets there.
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->Width() == 800 && Form1->Height() == 600; }, 2000));
    EXPECT_EQ(Form1->Width(), 800);
    EXPECT_EQ(Form1->Height(), 600);
    // The frame is counted in: 800 by 600 is the outer size, not that of the client area.
    EXPECT_EQ(Form1->Surface()->frameGeometry().size(), QSize(800, 600));
    EXPECT_EQ(Form1->Caption(), u"Datové typy proměnných");
    EXPECT_EQ(Form1->Surface()->windowTitle(), QStringLiteral("Datové typy proměnných"));
    EXPECT_EQ(Form1->Color(), vcl::clBtnFace);
    EXPECT_EQ(Form1->Font().Name(), u"Tahoma");
    EXPECT_EQ(Form1->Font().Color(), vcl::clWindowText);
    EXPECT_EQ(Form1->Button1->TabOrder(), 0);
    EXPECT_EQ(Form1->ComboBox1->TabOrder(), 1);
    EXPECT_EQ(Form1->Edit1->TabOrder(), 2);
    EXPECT_EQ(Form1->Memo1->TabOrder(), 3);
    // The row edits, made by the first display, follow the designed controls.
    EnsureRowEdits();
    for (int i = 0; i < RowControlCount; ++i) {
        // Bits and hex edits alternate, so Tab goes across a row before going down: row 0 has 4
        // and 5, row 1 has 6 and 7.
        EXPECT_EQ(BitsEdits[i]->TabOrder(), 4 + 2 * i);
        EXPECT_EQ(HexEdits[i]->TabOrder(), 5 + 2 * i);
    }
    EXPECT_TRUE(Form1->Button1->Focused());
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(StartupTest, TabGoesThroughTheControlsInTabOrderPassingHiddenOnes) {
    StartWindow();
    ASSERT_TRUE(Form1->Button1->Focused());
    // Starts with the second control because the button already has the focus, and ends with the
    // button to show that Tab wraps round.
    const vcl::TWinControl* expected[] = {Form1->ComboBox1, Form1->Edit1, Form1->Memo1, Form1->Button1};
    for (const vcl::TWinControl* control : expected) {
        // The key goes to whatever has the focus now, so each step starts where the one before
        // ended and a wrong stop shows up at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(control->Focused()) << Utf8(control->Name());
    }
}

TEST_F(StartupTest, TheTimerRunsFromConstructionOn) {
    // Only the form is created here, without StartWindow, so the timer has to be running by the
    // end of construction.
    vcl::Application.CreateForm(Form1);
    EXPECT_TRUE(Form1->Timer1->Running());
}

// The row edits are many windowed controls that only a display shows: the window starts
// without them, and they are made hidden at their tops when first needed.
TEST_F(StartupTest, RowsAndPointerLabelExistHiddenAtTheirTops) {
    StartWindow();
    // This has to be checked before EnsureRowEdits, which fills both arrays.
    EXPECT_EQ(BitsEdits.front(), nullptr);
    EXPECT_EQ(HexEdits.back(), nullptr);
    EnsureRowEdits();
    ASSERT_NE(PointerLabel, nullptr);
    EXPECT_FALSE(PointerLabel->Visible());
    EXPECT_FALSE(PointerLabel->AutoSize());
    // Rectangles are left, top, right, bottom: this one is 50 wide and 16 high, with the same top
    // as row 0.
    EXPECT_EQ(PointerLabel->BoundsRect(), (vcl::TRect{310, 53, 360, 69}));
    EXPECT_EQ(PointerLabel->Caption(), u"Ukazatel");
    EXPECT_EQ(PointerLabel->Owner(), Form1);
    for (int i = 0; i < RowControlCount; ++i) {
        SCOPED_TRACE(i);
        // Rows touch without a gap: row 0 covers 53 to 69, row 1 starts at 69, row 3 at 101.
        const int top = 53 + 16 * i;
        ASSERT_NE(AddressLabels[i], nullptr);
        ASSERT_NE(BitsEdits[i], nullptr);
        ASSERT_NE(HexEdits[i], nullptr);
        EXPECT_EQ(AddressLabels[i]->BoundsRect(), (vcl::TRect{400, top, 470, top + 16}));
        EXPECT_EQ(BitsEdits[i]->BoundsRect(), (vcl::TRect{490, top, 560, top + 16}));
        EXPECT_EQ(HexEdits[i]->BoundsRect(), (vcl::TRect{610, top, 645, top + 16}));
        EXPECT_FALSE(AddressLabels[i]->Visible() || BitsEdits[i]->Visible() || HexEdits[i]->Visible());
        EXPECT_FALSE(BitsEdits[i]->Widget()->isVisible());
        EXPECT_EQ(AddressLabels[i]->Caption(), u"");
        EXPECT_EQ(BitsEdits[i]->Font().Name(), u"Courier");
        EXPECT_EQ(HexEdits[i]->Font().Name(), u"Tahoma");
        EXPECT_EQ(BitsEdits[i]->Parent(), Form1);
    }
}

TEST_F(StartupTest, TheListHoldsTheFileLinesWithNothingSelected) {
    StartWindow();
    vcl::TStrings& items = Form1->ComboBox1->Items();
    // Stops the test on a wrong count, because the loop below indexes by the catalogue's
    // positions.
    ASSERT_EQ(items.Count(), CataloguePositionCount);
    for (int i = 0; i < CataloguePositionCount; ++i) EXPECT_EQ(items[i], TypeList[i]);
    // The prompt is text without a selection: the index stays -1 while the box shows it.
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(Form1->ComboBox1->Text(), u"Typ proměnné");
}

TEST_F(StartupTest, AnEmptyTypeListGivesAnEmptyListShowingThePrompt) {
    dir.Write("SeznamPromennych.txt", "");
    StartWindow();
    EXPECT_EQ(Form1->ComboBox1->Items().Count(), 0);
    EXPECT_EQ(Form1->ComboBox1->Text(), u"Typ proměnné");
    EXPECT_TRUE(reports.All().empty());
    // The pointer label shows that start-up went on past the empty list; after a list that cannot
    // be read it stays null.
    EXPECT_NE(PointerLabel, nullptr);
}

TEST_F(StartupTest, AMissingTypeListStopsStartUpAfterTheCaption) {
    dir.Remove("SeznamPromennych.txt");
    const std::u16string report = OpenErrorReport(u"SeznamPromennych.txt");
    StartWindow();
    // Exactly one report, and a fatal check, since the next lines read the first entry.
    ASSERT_EQ(reports.All().size(), 1u);
    EXPECT_EQ(Utf8(reports.All()[0].Text), Utf8(report));
    EXPECT_EQ(reports.All()[0].Caption, vcl::Application.Title());
    EXPECT_EQ(Form1->Caption(), u"Datové typy proměnných");
    EXPECT_TRUE(Form1->Surface()->isVisible());
    EXPECT_EQ(Form1->ComboBox1->Items().Count(), 0);
    // A control whose text is still its own name was not reached by start-up; only the form's
    // caption was set before the failure.
    EXPECT_EQ(Form1->ComboBox1->Text(), u"ComboBox1");
    EXPECT_EQ(Form1->Memo1->Lines().Text(), u"Memo1");
    EXPECT_EQ(Form1->Label1->Caption(), u"Label1");
    EXPECT_EQ(Form1->Label6->Caption(), u"Label6");
    EXPECT_EQ(PointerLabel, nullptr);
    EXPECT_EQ(AddressLabels[0], nullptr);
    // The show button still works: nothing is selected, so the introduction comes back.
    Press();
    EXPECT_EQ(Utf8(Form1->Memo1->Lines().Text()), Utf8(IntroText));
    // Still the one report from start-up: the press added none.
    EXPECT_EQ(reports.All().size(), 1u);
}

TEST_F(StartupTest, AMissingIntroductionStopsStartUpAfterTheList) {
    dir.Remove("UvodPromenne.txt");
    const std::u16string report = OpenErrorReport(u"UvodPromenne.txt");
    StartWindow();
    ASSERT_EQ(reports.All().size(), 1u);
    EXPECT_EQ(Utf8(reports.All()[0].Text), Utf8(report));
    // The list was filled before the introduction failed, so it is complete and has its prompt.
    EXPECT_EQ(Form1->ComboBox1->Items().Count(), CataloguePositionCount);
    EXPECT_EQ(Form1->ComboBox1->Text(), u"Typ proměnné");
    EXPECT_EQ(Form1->Memo1->Lines().Text(), u"Memo1");
    EXPECT_EQ(Form1->Label2->Caption(), u"Label2");
    // A full start-up gives the panel Courier; Tahoma here shows that this step was not reached
    // either.
    EXPECT_EQ(Form1->Memo1->Font().Name(), u"Tahoma");
    EXPECT_EQ(PointerLabel, nullptr);
    // A display without rows still gives its pointer line.
    Show(2, u"1");
    EXPECT_EQ(reports.All().size(), 1u);
    // The untouched "Memo1" line and the pointer line after it; the introduction never came in.
    EXPECT_EQ(Form1->Memo1->Lines().Count(), 2);
    EXPECT_EQ(Form1->Memo1->Lines()[1].substr(0, PointerLinePrefix.size()), PointerLinePrefix);
}

}  // namespace
}  // namespace bajty::testing
