// The commands through the window's own handlers and controls: the list's change, the show
// button and its failures, and typing into the list.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "core/MemoryView.h"
#include "core/TypeCatalogue.h"
#include "platform/rtl/Runtime.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

// Drives the window from its controls and checks what the user would then see. A test picks a list
// position and a value, runs the display, then reads the panel's last line. The address in that
// line is parsed back and compared with the captions of the byte rows, so panel and rows have to
// agree on it. The helpers read the shared Form1 and row control arrays, so StartWindow has to run
// before any of them.
class CommandsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        StartWindow();
    }
    std::u16string PanelText() const { return Form1->Memo1->Lines().Text(); }
    // Needs a panel with at least one line, since the index is Count() - 1.
    std::u16string LastPanelLine() const {
        const vcl::TStrings& lines = Form1->Memo1->Lines();
        return lines[lines.Count() - 1];
    }
    // Drops the fixed prefix and reads the rest as hexadecimal. A line shorter than the prefix, or
    // one without digits after it, throws instead of yielding a bogus address.
    static std::uint32_t AddressIn(std::u16string_view pointerLine) {
        return static_cast<std::uint32_t>(std::stoul(Utf8(pointerLine.substr(PointerLinePrefix.size())), nullptr, 16));
    }
    // A row counts as visible by its address label; both edits must agree with it. An edit that is
    // still null counts as hidden, so this also works before any display.
    static int VisibleRows() {
        int visible = 0;
        for (int i = 0; i < RowControlCount; ++i) {
            // The row edits are created by the first display.
            const bool shown = AddressLabels[i]->Visible();
            EXPECT_EQ(BitsEdits[i] && BitsEdits[i]->Visible(), shown);
            EXPECT_EQ(HexEdits[i] && HexEdits[i]->Visible(), shown);
            visible += shown;
        }
        return visible;
    }
    struct TRowTexts {
        std::u16string_view Bits;
        std::u16string_view Hex;
    };
    // Rows are given from the lowest address up: row i must be captioned address + i. The count
    // check comes first, so surplus visible rows fail too.
    static void ExpectRows(std::uint32_t address, std::initializer_list<TRowTexts> rows) {
        EXPECT_EQ(VisibleRows(), static_cast<int>(rows.size()));
        int i = 0;
        for (const TRowTexts& row : rows) {
            SCOPED_TRACE(i);
            EXPECT_EQ(AddressLabels[i]->Caption(), AddressText(address + static_cast<std::uint32_t>(i)));
            EXPECT_EQ(BitsEdits[i]->Text(), row.Bits);
            EXPECT_EQ(HexEdits[i]->Text(), row.Hex);
            ++i;
        }
    }
};

// Red along the shaft at y = 59 from x 350 to 390 and at both barbs.
void ExpectArrow(const QImage& image) {
    for (int x = 350; x <= 390; ++x) EXPECT_TRUE(IsReddish(image.pixelColor(x, 59))) << "x = " << x;
    EXPECT_TRUE(IsReddish(image.pixelColor(383, 57)));
    EXPECT_TRUE(IsReddish(image.pixelColor(383, 61)));
}

// 1.5 as a four-byte float is 0x3FC00000, and with the lowest byte first the rows read 0, 0, $C0,
// $3F. The comma must be set as separator before the value is converted.
TEST_F(CommandsTest, TheTypicalRequestOfARealNumber) {
    rtl::SetDecimalSeparator(u',');
    Show(13, u"1,5");
    // The message is evaluated only when the assertion fails, so index 0 then exists.
    ASSERT_TRUE(reports.All().empty()) << Utf8(reports.All()[0].Text);
    const std::u16string pointerLine = LastPanelLine();
    EXPECT_EQ(PanelText(), HelpText("Real") + u"\n" + pointerLine);
    ExpectRows(AddressIn(pointerLine),
               {{u"00000000", u"  $0"}, {u"00000000", u"  $0"}, {u"11000000", u"  $C0"}, {u"00111111", u"  $3F"}});
    EXPECT_TRUE(PointerLabel->Visible());
    ExpectArrow(Grab());
}

TEST_F(CommandsTest, TheTypicalRequestOfAWholeNumber) {
    Show(2, u"1");
    ASSERT_TRUE(reports.All().empty()) << Utf8(reports.All()[0].Text);
    const std::u16string pointerLine = LastPanelLine();
    EXPECT_EQ(pointerLine.substr(0, PointerLinePrefix.size()), PointerLinePrefix);
    // Exactly eight characters follow the prefix, the width of a 32-bit address in hexadecimal.
    EXPECT_EQ(pointerLine.size(), PointerLinePrefix.size() + 8);
    EXPECT_EQ(PanelText(), HelpText("Integer") + u"\n" + pointerLine);
    ExpectRows(AddressIn(pointerLine),
               {{u"00000001", u"  $1"}, {u"00000000", u"  $0"}, {u"00000000", u"  $0"}, {u"00000000", u"  $0"}});
    EXPECT_TRUE(PointerLabel->Visible());
    EXPECT_TRUE(BitsEdits[3]->Widget()->isVisible());
    ExpectArrow(Grab());
}

// -2 in eight bytes is $FE followed by seven $FF. The three lines are the help text and one
// pointer line per display; the last two must differ, so the second value may not reuse the first
// one's address.
TEST_F(CommandsTest, EachDisplayAppendsALineWithAnAddressOfItsOwn) {
    Show(6, u"-2");
    Press();
    const vcl::TStrings& lines = Form1->Memo1->Lines();
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_NE(lines[1], lines[2]);
    ExpectRows(AddressIn(lines[2]), {{u"11111110", u"  $FE"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"},
                                     {u"11111111", u"  $FF"}});
}

TEST_F(CommandsTest, PositionsWithoutAKindHideTheRowsAndReloadTheIntroduction) {
    for (const int position : {-1, 1, 10, 18}) {
        SCOPED_TRACE(position);
        // Brings four rows back on each pass, otherwise the hiding would be seen only for the
        // first position.
        Show(2, u"7");
        ASSERT_EQ(VisibleRows(), 4);
        Form1->ComboBox1->SetItemIndex(position);
        // Overwrites the panel after the position is set, so an introduction found later can only
        // come from the button press.
        Form1->Memo1->Lines().SetText(u"změněný text");
        Press();
        EXPECT_EQ(VisibleRows(), 0);
        EXPECT_TRUE(PointerLabel->Visible());
        EXPECT_EQ(Utf8(PanelText()), Utf8(IntroText));
    }
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(CommandsTest, ChoosingAPositionShowsItsHelpTextAndDropsThePointerLines) {
    // Leaves a pointer line in the panel for the first selection to drop.
    Show(2, u"7");
    const struct {
        int Position;
        const char* Family;
    } cases[] = {{0, "Boolean"}, {4, "Integer"}, {13, "Real"}, {19, "Char"}, {22, "Str"}};
    for (const auto& c : cases) {
        Select(c.Position);
        EXPECT_EQ(Utf8(PanelText()), Utf8(HelpText(c.Family)));
    }
    for (const int position : {1, 10, 18, CataloguePositionCount}) {
        Select(position);
        EXPECT_EQ(Utf8(PanelText()), Utf8(IntroText));
    }
}

// The earlier display of 7 matters: its rows must vanish while its pointer line stays.
TEST_F(CommandsTest, AValueThatCannotBeStoredLeavesRowsHiddenAndAddsNoLine) {
    Show(2, u"7");
    const std::u16string before = PanelText();
    Form1->Edit1->SetText(u"sedm");
    Press();
    ASSERT_EQ(reports.All().size(), 1u);
    EXPECT_EQ(reports.All()[0].Text, u"''sedm'' is not a valid integer value.");
    EXPECT_EQ(VisibleRows(), 0);
    EXPECT_EQ(PanelText(), before);
    EXPECT_EQ(Form1->Edit1->Text(), u"sedm");
    EXPECT_TRUE(PointerLabel->Visible());
    ExpectArrow(Grab());
    Form1->Edit1->SetText(u"8");
    Press();
    EXPECT_EQ(VisibleRows(), 4);
    // Help text, the line for 7 and the line for 8; the failed press in between added nothing.
    EXPECT_EQ(Form1->Memo1->Lines().Count(), 3);
}

// Only the first character is kept, so x disappears from the edit. č is U+010D, and the single row
// shows its low byte, $0D.
TEST_F(CommandsTest, TheCharacterKindPutsTheStoredCharacterBack) {
    Show(19, u"čx");
    ASSERT_TRUE(reports.All().empty());
    EXPECT_EQ(Form1->Edit1->Text(), u"č");
    ExpectRows(AddressIn(LastPanelLine()), {{u"00001101", u"  $D"}});
}

// Position 13 takes its help from the removed file, while position 2 still loads. The failed load
// leaves the panel and the four rows alone, yet the list stays at the new position.
TEST_F(CommandsTest, AMissingHelpFileIsReportedAndThePanelKeepsItsText) {
    dir.Remove("PrReal.txt");
    const std::u16string report = OpenErrorReport(u"PrReal.txt");
    Show(2, u"7");
    const std::u16string before = PanelText();
    Select(13);
    ASSERT_EQ(reports.All().size(), 1u);
    EXPECT_EQ(Utf8(reports.All()[0].Text), Utf8(report));
    // Checks the expected text itself, as the comparison above would also pass if neither report
    // named the file.
    EXPECT_NE(report.find(u"PrReal.txt"), std::u16string::npos);
    EXPECT_EQ(PanelText(), before);
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 13);
    EXPECT_EQ(VisibleRows(), 4);
}

TEST_F(CommandsTest, TypingIntoTheListLoadsAHelpTextAtEveryChange) {
    QLineEdit* edit = Form1->ComboBox1->Combo()->lineEdit();
    Form1->ComboBox1->SetFocus();
    // Selected text is replaced by the first key, so typing starts from an empty entry.
    edit->selectAll();
    QTest::keyClicks(edit, "Si");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 13);
    EXPECT_EQ(Form1->ComboBox1->Text(), TypeList[13]);
    EXPECT_EQ(Utf8(PanelText()), Utf8(HelpText("Real")));
    // The x replaces the completed tail, and no entry begins with "Six", so the index falls to -1
    // and the introduction returns.
    QTest::keyClick(edit, 'x');
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(Utf8(PanelText()), Utf8(IntroText));
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(CommandsTest, TheButtonOfTheWindowRunsTheDisplay) {
    Form1->ComboBox1->SetItemIndex(3);
    Form1->Edit1->SetText(u"-1");
    // click() runs the connected handlers before it returns, so the row can be checked at once.
    // Position 3 stores one byte, hence -1 gives a single $FF.
    static_cast<QAbstractButton*>(Form1->Button1->Widget())->click();
    ExpectRows(AddressIn(LastPanelLine()), {{u"11111111", u"  $FF"}});
}

TEST_F(CommandsTest, ClosingTheWindowClosesIt) {
    Form1->Close();
    // Form1 is still used here, so closing must hide the window without destroying the form.
    EXPECT_FALSE(Form1->Surface()->isVisible());
}

}  // namespace
}  // namespace bajty::testing
