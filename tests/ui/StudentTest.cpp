// The window as a student works it: with the keyboard alone, many displays under one help
// text, a refused value reported in the real box exactly as typed, with the separator in
// force named for a real number written with another; and what a screen reader finds.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <map>

#include "platform/rtl/Runtime.h"
#include "platform/vcl/QtText.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

class StudentTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        rtl::SetDecimalSeparator(u',');
        std::u16string help;
        for (int line = 1; line <= 15; ++line) help += u"Řádek nápovědy k reálným číslům\r\n";
        dir.WriteUtf8("PrReal.txt", help);
        StartWindow();
        Form1->Surface()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Surface()));
    }
    // A key to whatever has the keyboard focus, as the keyboard sends it.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static int PanelLines() { return Form1->Memo1->Lines().Count(); }
    static int ShownRows() {
        int shown = 0;
        for (const vcl::TEdit* edit : BitsEdits) shown += edit && edit->Visible();
        return shown;
    }
    // The newest line of the panel lies wholly within the panel's visible area.
    static bool NewestLineInView() {
        const QPlainTextEdit* edit = Form1->Memo1->TextEdit();
        QTextCursor first(edit->document()->lastBlock());
        QTextCursor last = first;
        last.movePosition(QTextCursor::EndOfBlock);
        const QRect place = edit->cursorRect(first).united(edit->cursorRect(last));
        return place.top() >= 0 && place.bottom() < edit->viewport()->height();
    }
};

TEST_F(StudentTest, TheKeyboardAloneChoosesATypeAValueAndPressesTheButton) {
    ASSERT_TRUE(Form1->Button1->Focused());
    Key(Qt::Key_Tab);
    Type("Single");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 13);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Form1->Edit1->Focused());
    Type("1,5");
    EXPECT_EQ(Form1->Edit1->Text(), u"1,5");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Form1->Button1->Focused());
    const int before = PanelLines();
    Key(Qt::Key_Return);
    EXPECT_EQ(PanelLines(), before + 1);
    EXPECT_EQ(ShownRows(), 4);
    EXPECT_EQ(HexEdits[3]->Text(), u"  $3F");
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(PanelLines(), before + 2);
    EXPECT_TRUE(Form1->Button1->Focused());
    // Return in the value edit does not press the button.
    Form1->Edit1->SetFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(PanelLines(), before + 2);
    EXPECT_TRUE(reports.All().empty());
}

TEST_F(StudentTest, TheNewestPointerLineIsInViewAfterEveryDisplay) {
    Show(13, u"1,5");
    for (int display = 2; display <= 30; ++display) {
        Press();
        ASSERT_TRUE(NewestLineInView()) << "display " << display;
    }
    EXPECT_GT(Form1->Memo1->FirstVisibleLine(), 0);
    // Another type's help text is shown from its top.
    Select(2);
    EXPECT_EQ(Form1->Memo1->FirstVisibleLine(), 0);
}

// A help file of one line of 4 million characters, read by the real file reader.
TEST_F(StudentTest, AHelpFileOfOneLongLineIsShownWhole) {
    const std::string line(4000000, 'x');
    dir.Write("PrReal.txt", line);
    Select(13);
    ASSERT_TRUE(reports.All().empty()) << Utf8(reports.All()[0].Text);
    EXPECT_EQ(Form1->Memo1->Lines().Text().size(), line.size());
    EXPECT_TRUE(Form1->Memo1->WrapsAnywhere());
    Show(13, u"1,5");
    EXPECT_TRUE(NewestLineInView());
    // The next help text wraps at word boundaries again.
    Select(2);
    EXPECT_FALSE(Form1->Memo1->WrapsAnywhere());
}

// The real box of the report, read while it is open and then closed.
TShownBox PressAndReadTheBox() {
    const vcl::TExceptionReport recording = vcl::Application.SetExceptionReport(nullptr);
    const TShownBox shown = ReadTheBoxOf([] { Form1->Button1->Click(); });
    vcl::Application.SetExceptionReport(recording);
    return shown;
}

TEST_F(StudentTest, TypedMarkupIsReportedAsTypedInTheRealBox) {
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QStringLiteral("picture.png")));
    const struct {
        int Position;
        std::u16string_view Value;
        std::u16string_view Report;
    } cases[] = {
        {2, u"<b>5</b><img src=\"/dev/zero\">", u"''<b>5</b><img src=\"/dev/zero\">'' is not a valid integer value."},
        {13, u"<h1>5</h1><img src=\"picture.png\">",
         u"'<h1>5</h1><img src=\"picture.png\">' is not a valid floating point value."},
        {19, u"", u"'' is not a valid character."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Value));
        Select(c.Position);
        Form1->Edit1->SetText(c.Value);
        const TShownBox shown = PressAndReadTheBox();
        // A real number with a "." gets the separator's line under the message.
        EXPECT_TRUE(shown.Text.startsWith(vcl::ToQString(c.Report))) << shown.Text.toStdString();
        EXPECT_EQ(shown.Format, Qt::PlainText);
        EXPECT_EQ(shown.LabelFormat, Qt::PlainText);
        EXPECT_FALSE(shown.LabelHasPicture);
        EXPECT_EQ(ShownRows(), 0);
    }
}

TEST_F(StudentTest, ARealNumberWithAnotherSeparatorIsReportedWithTheOneInForce) {
    const struct {
        char16_t Separator;
        int Position;
        std::u16string_view Value;
        std::u16string_view Named;  // what the extra line quotes, or nothing for no line
    } cases[] = {
        {u',', 13, u"1.5", u"„,“ (čárka, U+002C)"},
        {u',', 15, u"-1.5E3", u"„,“ (čárka, U+002C)"},
        {u',', 11, u"1,5.", u"„,“ (čárka, U+002C)"},
        {u',', 13, u"jedna", u""},
        {u',', 16, u"1,5x", u""},
        {u'.', 11, u"1,5", u"„.“ (tečka, U+002E)"},
        {u'.', 12, u"abc", u""},
        {u'\u066B', 13, u"1.5", u"„٫“ (arabský desetinný oddělovač, U+066B)"},
        {u'\u066B', 17, u"1,5", u"„٫“ (arabský desetinný oddělovač, U+066B)"},
        {u'\u066B', 14, u"١٫٥", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.Value));
        rtl::SetDecimalSeparator(c.Separator);
        reports.Clear();
        Show(c.Position, c.Value);
        ASSERT_EQ(reports.All().size(), 1u);
        const std::u16string message = u"'" + std::u16string(c.Value) + u"' is not a valid floating point value.";
        const std::u16string& report = reports.All()[0].Text;
        if (c.Named.empty()) {
            EXPECT_EQ(Utf8(report), Utf8(message));
            continue;
        }
        ASSERT_EQ(Utf8(report.substr(0, message.size() + 1)), Utf8(message + u"\n"));
        const std::u16string note = report.substr(message.size() + 1);
        EXPECT_NE(note.find(c.Named), std::u16string::npos) << Utf8(note);
        EXPECT_NE(note.find(u"regionální nastavení"), std::u16string::npos) << Utf8(note);
        EXPECT_EQ(note.find(u'\n'), std::u16string::npos);
    }
    // Whole numbers and a value that reads keep their reports and displays as they were.
    rtl::SetDecimalSeparator(u',');
    reports.Clear();
    Show(2, u"1.5");
    Show(13, u"1,5");
    ASSERT_EQ(reports.All().size(), 1u);
    EXPECT_EQ(reports.All()[0].Text, u"''1.5'' is not a valid integer value.");
    EXPECT_EQ(ShownRows(), 4);
}

// Name and place of every accessible child of the window that has a name.
std::map<std::u16string, QRect> AccessibleChildren() {
    std::map<std::u16string, QRect> found;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Surface());
    for (int i = 0; window && i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        const QString name = child->text(QAccessible::Name);
        if (!name.isEmpty()) found[vcl::FromQString(name)] = child->rect();
    }
    return found;
}

TEST_F(StudentTest, AScreenReaderFindsEveryLabelAndNamesTheByteOfEachRowEdit) {
    Show(13, u"1,5");
    const std::map<std::u16string, QRect> found = AccessibleChildren();
    const auto placeOf = [](const vcl::TControl* control) {
        const vcl::TRect b = control->BoundsRect();
        return QRect(Form1->Surface()->mapToGlobal(QPoint(b.Left, b.Top)), QSize(b.Width(), b.Height()));
    };
    const vcl::TControl* labels[] = {Form1->Label1, Form1->Label2, Form1->Label3,    Form1->Label4,   Form1->Label5,
                                     Form1->Label6, PointerLabel,  AddressLabels[0], AddressLabels[3]};
    for (const vcl::TControl* control : labels) {
        const std::u16string caption = static_cast<const vcl::TLabel*>(control)->Caption();
        SCOPED_TRACE(Utf8(caption));
        ASSERT_TRUE(found.contains(caption));
        EXPECT_EQ(found.at(caption), placeOf(control));
    }
    for (int row = 0; row < 4; ++row) {
        const std::u16string address = AddressLabels[row]->Caption();
        const std::u16string name =
            u"bajt " + std::u16string(1, static_cast<char16_t>(u'0' + row)) + u", adresa " + address;
        EXPECT_EQ(Utf8(vcl::FromQString(BitsEdits[row]->Widget()->accessibleName())), Utf8(name + u", binárně"));
        EXPECT_EQ(Utf8(vcl::FromQString(HexEdits[row]->Widget()->accessibleName())), Utf8(name + u", šestnáctkově"));
        EXPECT_TRUE(found.contains(name + u", binárně"));
    }
    // A display of one byte hides the other rows: their old addresses are not read out.
    const std::u16string oldAddress = AddressLabels[1]->Caption();
    Show(3, u"7");
    EXPECT_FALSE(AccessibleChildren().contains(oldAddress));
    EXPECT_TRUE(AccessibleChildren().contains(AddressLabels[0]->Caption()));
}

}  // namespace
}  // namespace bajty::testing
