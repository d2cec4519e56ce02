// The edit box's events as the keyboard and the focus raise them: a character key to OnKeyPress,
// which can take it; the focus leaving for another control to OnExit, but not for a context menu
// or another window; Modified set by typing and cleared by setting the text.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit->SetParent(&form);
        other->SetParent(&form);
        other->SetTop(40);
        edit->OnExit = [this](TObject* sender) {
            EXPECT_EQ(sender, edit);
            ++exits;
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
        form.Surface()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
        edit->SetFocus();
        ASSERT_TRUE(edit->Focused());
    }
    TPlainForm form;
    TEdit* edit = new TEdit(&form);
    TEdit* other = new TEdit(&form);
    int exits = 0;
};

TEST_F(EditTest, ACharacterKeyGoesToOnKeyPressWhichMayTakeIt) {
    std::u16string pressed;
    edit->OnKeyPress = [&](TObject* sender, char16_t& key) {
        EXPECT_EQ(sender, edit);
        pressed += key;
        if (key == u'x' || key == u'\r') key = 0;
        if (key == u'a') key = u'b';
    };
    QTest::keyClicks(edit->LineEdit(), "1x0a");
    QTest::keyClick(edit->LineEdit(), Qt::Key_Return);
    QTest::keyClick(edit->LineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed, u"1x0a\r\r");
    // x was taken, a became b.
    EXPECT_EQ(edit->Text(), u"10b");
    // Keys that type no character do not reach it.
    QTest::keyClick(edit->LineEdit(), Qt::Key_Backspace);
    QTest::keyClick(edit->LineEdit(), Qt::Key_Left);
    EXPECT_EQ(pressed.size(), 6u);
    EXPECT_EQ(edit->Text(), u"10");
}

TEST_F(EditTest, TypingSetsModifiedAndSettingTheTextClearsIt) {
    edit->SetText(u"00111111");
    EXPECT_FALSE(edit->Modified());
    QTest::keyClicks(edit->LineEdit(), "1");
    EXPECT_TRUE(edit->Modified());
    edit->SetText(u"00111111");
    EXPECT_FALSE(edit->Modified());
    edit->SetModified(true);
    EXPECT_TRUE(edit->Modified());
}

TEST_F(EditTest, OnExitWhenTheFocusGoesToAnotherControlOnly) {
    QTest::keyClick(edit->LineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(exits, 1);
    edit->SetFocus();
    // A context menu and another window take the focus for a while; the edit keeps its place.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(edit->LineEdit(), &popup);
    QFocusEvent window(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(edit->LineEdit(), &window);
    EXPECT_EQ(exits, 1);
    other->SetFocus();
    EXPECT_EQ(exits, 2);
}

}  // namespace
}  // namespace bajty::vcl
