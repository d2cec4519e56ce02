// The push button from the keyboard: Return and keypad Enter press a focused button as a
// click does, once a press; other keys and other controls keep their own behaviour.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"

namespace bajty::vcl {
namespace {

// Sends key events to a focused push button and counts the clicks that its OnClick handler
// receives. The fixture shows the form before it asks for the focus, because the cases rest on the
// button having it. Key delivers press, repeats and release synchronously, so the count is final
// when it returns.
class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button->SetParent(&form);
        edit->SetParent(&form);
        edit->SetTop(40);
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
        button->SetFocus();
        ASSERT_TRUE(button->Focused());
    }
    // A key as the keyboard sends it: pressed, perhaps repeated while held, released.
    void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, int repeats = 0) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(widget, &press);
        for (int i = 0; i < repeats; ++i) {
            // The last argument marks the event as an automatic repeat, which is how a held key
            // differs from a second press.
            QKeyEvent again(QEvent::KeyPress, key, modifiers, QString(), true);
            QCoreApplication::sendEvent(widget, &again);
        }
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(widget, &release);
    }
    // Members are built in the order of declaration, so the form must stand before the controls
    // whose initialisers pass its address.
    TPlainForm form;
    TButton* button = new TButton(&form);
    TEdit* edit = new TEdit(&form);
    int clicks = 0;
};

TEST_F(ButtonTest, ReturnAndKeypadEnterPressTheFocusedButtonOnceAPress) {
    // Keypad Enter counts although it carries a modifier of its own, while Shift or Ctrl with
    // Return does not press. The case with five repeats sends six key presses and still expects
    // one click.
    const struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Repeats;
        int Clicks;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 0, 1},    {Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
        {Qt::Key_Return, Qt::NoModifier, 5, 1},    {Qt::Key_Space, Qt::NoModifier, 0, 1},
        {Qt::Key_Return, Qt::ShiftModifier, 0, 0}, {Qt::Key_Return, Qt::ControlModifier, 0, 0},
        {Qt::Key_A, Qt::NoModifier, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.Key | c.Modifiers.toInt()).toString().toStdString());
        clicks = 0;
        Key(button->Widget(), c.Key, c.Modifiers, c.Repeats);
        EXPECT_EQ(clicks, c.Clicks);
        // Handling the key must not move the focus on to the next control.
        EXPECT_TRUE(button->Focused());
    }
}

TEST_F(ButtonTest, ReturnInAnotherControlDoesNotPressTheButton) {
    edit->SetFocus();
    // The same two keys that press a focused button go to the edit here, and the button on the
    // same form must not pick them up.
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    QTest::keyClick(edit->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace bajty::vcl
