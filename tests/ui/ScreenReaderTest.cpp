// What a screen reader finds in the window: every control named as the window labels it, the
// text panel's text from the start, what a display and a byte edit announce, and the focus
// frame on the button that has the focus at start-up.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include "platform/rtl/Runtime.h"
#include "platform/vcl/QtText.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

class ScreenReaderTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        rtl::SetDecimalSeparator(u',');
        StartWindow();
        Form1->Surface()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Surface()));
    }
    static QAccessibleInterface* Of(const vcl::TWinControl* control) {
        return QAccessible::queryAccessibleInterface(control->Widget());
    }
    // The window's latest announcement, its last accessible child.
    static QString Announced() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Surface());
        QAccessibleInterface* last = window->child(window->childCount() - 1);
        return last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
    }
};

TEST_F(ScreenReaderTest, EveryControlIsNamedAsTheWindowLabelsIt) {
    const auto labels = Of(Form1->ComboBox1)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Vyberte typ proměnné"));
    EXPECT_EQ(Of(Form1->Edit1)->text(QAccessible::Name), QStringLiteral("Napište obsah proměnné zvoleného typu"));
    EXPECT_EQ(Of(Form1->Memo1)->text(QAccessible::Name), QStringLiteral("Nápověda a výpis"));
    EXPECT_EQ(Of(Form1->Button1)->text(QAccessible::Name), QStringLiteral("Zobrazit organizaci v paměti"));
    // The panel's text is there for the reader before anyone has been in the panel.
    QAccessibleTextInterface* text = Of(Form1->Memo1)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Úvod do paměti.\nBit, bajt, adresa."));
}

TEST_F(ScreenReaderTest, ADisplayAnnouncesThePointerLineAndTheRowsAndAByteEditItsMeaning) {
    Show(13, u"1,5");
    const QString pointer = vcl::ToQString(Form1->Memo1->Lines()[Form1->Memo1->Lines().Count() - 1]);
    ASSERT_TRUE(pointer.startsWith(QStringLiteral("Pointer ukazuje na adresu: $")));
    const QString address = pointer.mid(pointer.indexOf(u'$') + 1);
    const auto row = [&](unsigned offset, const char* bits, const char* hex) {
        const QString at = QString::number(address.toUInt(nullptr, 16) + offset, 16).toUpper().rightJustified(8, u'0');
        return QStringLiteral("bajt %1, adresa %2: binárně %3, šestnáctkově %4")
            .arg(QString::number(offset), at, QLatin1String(bits), QLatin1String(hex));
    };
    EXPECT_EQ(Announced(), pointer + QStringLiteral(". ") + row(0, "00000000", "$0") + QStringLiteral("; ") +
                               row(1, "00000000", "$0") + QStringLiteral("; ") + row(2, "11000000", "$C0") +
                               QStringLiteral("; ") + row(3, "00111111", "$3F") + QStringLiteral("."));

    BitsEdits[3]->SetFocus();
    BitsEdits[3]->LineEdit()->selectAll();
    QTest::keyClicks(BitsEdits[3]->LineEdit(), "10111111");
    QTest::keyClick(BitsEdits[3]->LineEdit(), Qt::Key_Return);
    EXPECT_EQ(Announced(), QStringLiteral("Bajty teď znamenají: -1,5 (Single)"));
    QTest::keyClicks(BitsEdits[3]->LineEdit(), "2");
    QTest::keyClick(BitsEdits[3]->LineEdit(), Qt::Key_Return);
    EXPECT_TRUE(Announced().startsWith(QStringLiteral("„101111112“ není bajt, nic se nezapsalo.")))
        << Announced().toStdString();
    EXPECT_TRUE(reports.All().empty());
}

// The button's look with the focus frame that the keyboard's focus shows, against its look
// without it: the window shows the frame from the start.
TEST_F(ScreenReaderTest, TheButtonThatHasTheFocusAtStartUpShowsItsFocusFrame) {
    QWidget* button = Form1->Button1->Widget();
    ASSERT_TRUE(button->hasFocus());
    const QImage atStart = button->grab().toImage();
    Form1->Surface()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage withoutFrame = button->grab().toImage();
    Form1->Surface()->setAttribute(Qt::WA_KeyboardFocusChange, true);
    EXPECT_NE(atStart, withoutFrame);
    EXPECT_EQ(atStart, button->grab().toImage());
}

}  // namespace
}  // namespace bajty::testing
