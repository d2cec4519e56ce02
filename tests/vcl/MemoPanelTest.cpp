// The light text panel against the editor that takes its place: the same pixels in the same
// state, the same text model, and a handover that keeps text, scroll position and caret and
// passes on the event that woke the editor.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

using TOperation = std::function<void(TMemo&)>;

// BAJTY_DATA_DIR has to be a string literal supplied by the build, since it is joined to the slash
// at compile time.
std::u16string HelpFile(const char* name) { return FromQString(QStringLiteral(BAJTY_DATA_DIR "/") + name); }

// The operation keeps the pointer and not a copy of the name, so the name must outlive it; string
// literals do. The file is read anew each time the operation runs, which replaces the text before
// it.
TOperation Load(const char* name) {
    return [name](TMemo& memo) { memo.Lines().LoadFromFile(HelpFile(name)); };
}
TOperation Set(std::u16string text) {
    return [text](TMemo& memo) { memo.Lines().SetText(text); };
}
// The last digit cycles from A to F, so neighbouring lines differ: i = 0 ends in A, i = 5 in F and
// i = 6 in A again. The lines are added to whatever text is there.
TOperation AddPointerLines(int count) {
    return [count](TMemo& memo) {
        for (int i = 0; i < count; ++i)
            memo.Lines().Add(u"Pointer ukazuje na adresu: $405610" + std::u16string(1, char16_t(u'A' + i % 6)));
    };
}
// Both operations are copied into the result, so it may be kept and run later on either memo.
TOperation Then(TOperation first, TOperation second) {
    return [first, second](TMemo& memo) {
        first(memo);
        second(memo);
    };
}

// Two panels of the window's size and font on one form: one light, one the editor from the
// start; a button ahead of them holds the focus, as the window's does.
class MemoPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientWidth(800);
        form.SetClientHeight(720);
        button->SetParent(&form);
        button->SetBounds(8, 690, 75, 25);
        for (TMemo* memo : {light, editor}) {
            memo->SetParent(&form);
            memo->Font().SetName(u"Courier");
        }
        light->SetBounds(8, 8, 777, 337);
        editor->SetBounds(8, 350, 777, 337);
        button->SetTabOrder(0);
        // Asking for TextEdit() is what turns a panel into an editor. It is done here to the
        // reference only; calling it on the light panel would end the state under test, so the
        // tests ask HasTextEdit() instead.
        editor->TextEdit();
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
        form.Surface()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface()));
        // The focus has to rest outside both panels, because a light panel that receives it hands
        // over to the editor. The ASSERT below makes sure that showing and activating the form
        // woke nothing.
        button->SetFocus();
        QApplication::processEvents();
        ASSERT_FALSE(light->HasTextEdit());
    }
    // Both memos get the same operation before events run, so layout or scrolling put off until
    // then is finished in both when they are compared.
    void Apply(const TOperation& operation) {
        operation(*light);
        operation(*editor);
        QApplication::processEvents();
    }
    // One fixed format for every shot, because images of different formats never compare equal.
    static QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Where two shots differ, for the message.
    static std::string Difference(const QImage& a, const QImage& b) {
        // Different sizes are answered first, since the loops use a's size to read b as well and
        // would otherwise run outside it.
        if (a.size() != b.size()) return "sizes differ";
        int count = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                if (count++ == 0) first = QPoint(x, y);
            }
        }
        return std::to_string(count) + " pixels differ, first at " + std::to_string(first.x()) + "," +
               std::to_string(first.y());
    }
    // Panel() gives a const pointer, while grabbing and sending events need a plain one. It is
    // null once the editor has taken over, so this may be used only while the panel is light.
    QWidget* LightWidget() const { return const_cast<TMemoPanel*>(light->Panel()); }
    // A light panel in the place of `light`, second in the tab order, in the given state; the
    // reference editor is brought to the same state.
    TMemo* FreshPanel(const TOperation& operation, int height = 337) {
        // The old light panel is hidden, not deleted, and stays in the tab order behind the new
        // memo: button, memo, light, editor. The caller deletes the returned memo before asking
        // for another. The operation also runs on the long-lived editor, so it must begin by
        // replacing the text, or lines from earlier calls would pile up there.
        light->SetVisible(false);
        auto* memo = new TMemo(&form);
        memo->SetParent(&form);
        memo->Font().SetName(u"Courier");
        memo->SetBounds(8, 8, 777, height);
        editor->SetHeight(height);
        memo->SetTabOrder(1);
        operation(*memo);
        operation(*editor);
        QApplication::processEvents();
        return memo;
    }
    static QWidget* PanelOf(const TMemo& memo) { return const_cast<TMemoPanel*>(memo.Panel()); }
    // Test points count from the widget's corner, but cursorForPosition and the viewport's events
    // count from the viewport's. With a viewport at (2, 2), for example, (40, 30) becomes (38,
    // 28).
    static QPoint InViewport(const QPlainTextEdit* edit, QPoint point) { return point - edit->viewport()->pos(); }

    // The form is declared ahead of the controls because members are initialized in that order and
    // each control's constructor is given the form.
    TPlainForm form;
    TButton* button = new TButton(&form);
    TMemo* light = new TMemo(&form);
    TMemo* editor = new TMemo(&form);
};

const std::u16string Czech = u"Příliš žluťoučký kůň úpěl ďábelské ódy. Čeština: ěščřžýáíé ůú ĚŠČŘŽÝÁÍÉ ŮÚ ňťď";

// Scrolled tells whether the state must leave the first visible line above 0.
struct TShownState {
    const char* Name;
    TOperation Operation;
    bool Scrolled = false;
};

// The states run one after another on the same two panels. Each begins with a Set or a Load, so
// wrapping and scroll position left by the state before have to be reset by the new text as well.
std::vector<TShownState> ShownStates() {
    return {
        {"empty", Set(u"")},
        {"designed", Set(u"Memo1")},
        {"UvodPromenne", Load("UvodPromenne.txt")},
        {"PrBoolean", Load("PrBoolean.txt")},
        {"PrInteger", Load("PrInteger.txt")},
        {"PrReal", Load("PrReal.txt")},
        {"PrChar", Load("PrChar.txt")},
        {"PrStr", Load("PrStr.txt")},
        {"help and 30 pointer lines", Then(Load("PrReal.txt"), AddPointerLines(30)), true},
        {"introduction and 200 pointer lines", Then(Load("UvodPromenne.txt"), AddPointerLines(200)), true},
        {"run wider than the panel", Set(u"Číslo: " + std::u16string(300, u'9') + u" a slova za ním")},
        {"run wrapped anywhere", Set(u"Dlouhé: " + std::u16string(5000, u'8') + u"\nkonec")},
        {"added run", Then(Set(u"Nápověda"), [](TMemo& memo) { memo.Lines().Add(std::u16string(3000, u'7')); }), true},
        {"Czech diacritics and no-break spaces", Set(Czech + u"\nv\u00a0domě a\u00a0v\u00a0paměti\n\n" + Czech)},
    };
}

TEST_F(MemoPanelTest, TheLightPanelShowsWhatTheEditorShows) {
    for (const TShownState& state : ShownStates()) {
        SCOPED_TRACE(state.Name);
        Apply(state.Operation);
        ASSERT_FALSE(light->HasTextEdit());
        EXPECT_EQ(light->Lines().Text(), editor->Lines().Text());
        EXPECT_EQ(light->WrapsAnywhere(), editor->WrapsAnywhere());
        EXPECT_EQ(light->FirstVisibleLine(), editor->FirstVisibleLine());
        // Two panels that both failed to scroll would agree with each other, so the expected
        // scrolling is checked on its own.
        EXPECT_EQ(light->FirstVisibleLine() > 0, state.Scrolled);
        const QImage shown = Shot(LightWidget());
        const QImage expected = Shot(editor->TextEdit());
        EXPECT_TRUE(shown == expected) << Difference(shown, expected);
    }
}

// It starts with a load, so it can be applied again and again to the same editor with the same
// result, and it ends with adds, which leave the caret at the end and the newest line in view.
const TOperation Scrolled = Then(Load("PrReal.txt"), AddPointerLines(30));

// Panels of other heights leave other room below the newest line.
TEST_F(MemoPanelTest, TheNewestLineIsScrolledAsTheEditorScrollsItAtAnyHeight) {
    // The heights run 40, 47 and so on up to 117. A step of 7 changes how much of a line is left
    // over at the bottom, which is where rounding of the scroll position would show.
    for (int height = 40; height <= 120; height += 7) {
        SCOPED_TRACE(height);
        TMemo* memo = FreshPanel(Scrolled, height);
        EXPECT_EQ(memo->FirstVisibleLine(), editor->FirstVisibleLine());
        const QImage shown = Shot(PanelOf(*memo));
        const QImage expected = Shot(editor->TextEdit());
        EXPECT_TRUE(shown == expected) << Difference(shown, expected);
        delete memo;
    }
}

TEST_F(MemoPanelTest, TheEditorTakesOverTextScrollPositionAndCaret) {
    const struct {
        const char* Name;
        TOperation Operation;
    } cases[] = {
        {"loaded", Load("PrInteger.txt")},
        {"after adds", Scrolled},
        {"after adds and a long run", Then(Scrolled, [](TMemo& m) { m.Lines().Add(std::u16string(2000, u'5')); })},
        {"cleared", Then(Scrolled, [](TMemo& m) { m.Lines().Clear(); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemo* memo = FreshPanel(c.Operation);
        memo->SetHint(u"Nápověda k typu");
        // The shot and the first line are taken before TextEdit(), since that call replaces the
        // panel they describe.
        const QImage before = Shot(PanelOf(*memo));
        const int firstLine = memo->FirstVisibleLine();
        QPlainTextEdit* edit = memo->TextEdit();
        QApplication::processEvents();
        EXPECT_TRUE(memo->HasTextEdit());
        // After the handover the memo's widget is the editor and there is no panel, so a pointer
        // got from PanelOf earlier must not be used again.
        EXPECT_EQ(memo->Panel(), nullptr);
        EXPECT_EQ(memo->Widget(), edit);
        EXPECT_EQ(edit->accessibleDescription(), QStringLiteral("Nápověda k typu"));
        EXPECT_FALSE(edit->toolTip().isEmpty());
        EXPECT_EQ(memo->Lines().Text(), editor->Lines().Text());
        EXPECT_EQ(memo->FirstVisibleLine(), firstLine);
        // The reference went through the same operation as a real editor from the start, so its
        // caret is where the new editor's has to be.
        EXPECT_EQ(edit->textCursor().position(), editor->TextEdit()->textCursor().position());
        const QImage after = Shot(edit);
        EXPECT_TRUE(before == after) << Difference(before, after);
        delete memo;
    }
}

// The caret after Add is at the end, after loading at the start: what is typed goes there.
TEST_F(MemoPanelTest, TabIntoThePanelThenTypingInsertsAtTheEditorsCaret) {
    for (const TOperation& operation : {Scrolled, Load("PrChar.txt")}) {
        TMemo* memo = FreshPanel(operation);
        button->SetFocus();
        // Keys go to whichever widget has the focus: here the button, and after the handover the
        // editor, which did not exist before this Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(memo->HasTextEdit());
        EXPECT_TRUE(memo->Focused());
        QTest::keyClicks(QApplication::focusWidget(), "xy");
        // The reference gets the same letters at its own caret without taking the focus away from
        // the memo.
        editor->TextEdit()->insertPlainText("xy");
        EXPECT_EQ(memo->Lines().Text(), editor->Lines().Text());
        EXPECT_EQ(memo->FirstVisibleLine(), editor->FirstVisibleLine());
        // Tab goes on to the next control in the tab order, past the hidden one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The memo's text was compared before this Tab, and the focus must leave the memo instead
        // of a tab character being typed.
        EXPECT_TRUE(editor->Focused());
        delete memo;
    }
}

TEST_F(MemoPanelTest, TheEventThatWakesTheEditorReachesIt) {
    // A click puts the caret where the editor puts it.
    for (const QPoint at : {QPoint(40, 30), QPoint(300, 170), QPoint(760, 320), QPoint(5, 3)}) {
        SCOPED_TRACE(at.x());
        TMemo* memo = FreshPanel(Scrolled);
        QTest::mouseClick(PanelOf(*memo), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(memo->HasTextEdit());
        EXPECT_TRUE(memo->Focused());
        const QPlainTextEdit* reference = editor->TextEdit();
        // The position is only looked up in the reference. Clicking there would move its caret and
        // the focus, and the focus check above is about the memo.
        EXPECT_EQ(memo->TextEdit()->textCursor().position(),
                  reference->cursorForPosition(InViewport(reference, at)).position());
        EXPECT_EQ(memo->FirstVisibleLine(), editor->FirstVisibleLine());
        delete memo;
    }
    // The wheel scrolls back as it does in the editor.
    TMemo* memo = FreshPanel(Scrolled);
    const int before = memo->FirstVisibleLine();
    const QPoint at(100, 100);
    // An angle delta of 120 is one notch of a common wheel, and a positive one turns towards the
    // start of the text.
    QWheelEvent wheel(at, PanelOf(*memo)->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(PanelOf(*memo), &wheel);
    ASSERT_TRUE(memo->HasTextEdit());
    // Without this, the comparison below would also pass if neither of the two had moved.
    EXPECT_LT(memo->FirstVisibleLine(), before);
    // The reference gets its event at the viewport, where a scroll area handles the wheel, with
    // the point converted to match.
    QWheelEvent same(InViewport(editor->TextEdit(), at), at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(editor->TextEdit()->viewport(), &same);
    EXPECT_EQ(memo->FirstVisibleLine(), editor->FirstVisibleLine());
    delete memo;
    // A key sent to the panel is typed into the editor, and so is an input method's text.
    memo = FreshPanel(Scrolled);
    QTest::keyClick(PanelOf(*memo), Qt::Key_Z);
    ASSERT_TRUE(memo->HasTextEdit());
    // Scrolled leaves the caret at the end, so the typed letter is the last one. The reference is
    // not typed into; its text plus the letter is what is expected.
    EXPECT_EQ(memo->Lines().Text(), editor->Lines().Text() + u"z");
    delete memo;
    memo = FreshPanel(Scrolled);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ř"));
    QCoreApplication::sendEvent(PanelOf(*memo), &composed);
    ASSERT_TRUE(memo->HasTextEdit());
    EXPECT_EQ(memo->Lines().Text(), editor->Lines().Text() + u"ř");
    delete memo;
    // A text dragged over the panel may be dropped into the editor.
    memo = FreshPanel(Scrolled);
    QMimeData dragged;
    dragged.setText(QStringLiteral("přetažený text"));
    // The event only points to the mime data, which therefore has to live until the event has been
    // sent. Acceptance is all that is checked; nothing is dropped.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(PanelOf(*memo), &enter);
    ASSERT_TRUE(memo->HasTextEdit());
    EXPECT_TRUE(enter.isAccepted());
    delete memo;
}

TEST_F(MemoPanelTest, OneModelOfTheTextInBothStates) {
    // Ten characters short of the capacity: the pointer line added later is longer than that and
    // does not fit, and the last step's text is one character too long by itself.
    const std::u16string full(MemoCapacity - 10, u'a');
    // The steps build on each other and their order matters. The first text ends in a break and
    // the third does not, so the adds after them cover both cases; the cleared and replaced texts
    // then have to undo the wrapping left by the long run.
    const struct {
        const char* Name;
        TOperation Operation;
    } steps[] = {
        {"breaks of every kind", Set(u"a\r\nb\rc\n")},
        {"added after a break", [](TMemo& m) { m.Lines().Add(u"d\r\ne"); }},
        {"separators and no-break spaces", Set(u"x\u2028y\u2029z\u00a0w\ufdd0v")},
        {"added to a text without a break", [](TMemo& m) { m.Lines().Add(u"konec"); }},
        {"pointer lines", AddPointerLines(40)},
        {"the same text", [](TMemo& m) { m.Lines().SetText(m.Lines().Text()); }},
        {"a long run", [](TMemo& m) { m.Lines().Add(std::u16string(1500, u'3')); }},
        {"cleared", [](TMemo& m) { m.Lines().Clear(); }},
        {"words again", Set(u"slova a slova")},
        {"nearly full", Set(full)},
        {"a line beyond the capacity", [](TMemo& m) { m.Lines().Add(u"Pointer ukazuje na adresu: $40561000"); }},
        {"a text beyond the capacity", Set(std::u16string(MemoCapacity + 1, u'b'))},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        std::u16string lightError;
        std::u16string editorError;
        // Each memo has its own try block, so an exception from the light panel does not keep the
        // step from the editor, and both messages can be compared.
        try {
            step.Operation(*light);
        } catch (const EOutOfResources& error) {
            lightError = error.Message();
        }
        try {
            step.Operation(*editor);
        } catch (const EOutOfResources& error) {
            editorError = error.Message();
        }
        ASSERT_FALSE(light->HasTextEdit());
        EXPECT_EQ(lightError, editorError);
        // A difference in the text or the line count ends the test, because every later step would
        // start from different texts.
        ASSERT_EQ(light->Lines().Text(), editor->Lines().Text());
        ASSERT_EQ(light->Lines().Count(), editor->Lines().Count());
        EXPECT_EQ(light->WrapsAnywhere(), editor->WrapsAnywhere());
        EXPECT_EQ(light->FirstVisibleLine(), editor->FirstVisibleLine());
    }
    // Both refused steps must leave the text as it was, so the nearly full one is still there.
    EXPECT_EQ(light->Lines().Text(), full);
}

TEST_F(MemoPanelTest, AssistiveTechnologyReadsTheLightPanelAsEditableText) {
    Apply(Load("PrBoolean.txt"));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(LightWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->role(), QAccessible::EditableText);
    EXPECT_EQ(shown->text(QAccessible::Value), ToQString(light->Lines().Text()));
    EXPECT_TRUE(shown->state().editable);
    EXPECT_TRUE(shown->state().multiLine);
    // Accessibility rectangles are in screen coordinates, hence the mapping; the size is the one
    // given in SetUp.
    EXPECT_EQ(shown->rect(), QRect(LightWidget()->mapToGlobal(QPoint(0, 0)), QSize(777, 337)));
    // indexOfChild gives -1 for an interface that is not a child, so 0 or more means the form
    // lists the panel.
    EXPECT_GE(QAccessible::queryAccessibleInterface(form.Surface())->indexOfChild(shown), 0);
    // Everything so far was only read, and reading must not wake the editor.
    EXPECT_FALSE(light->HasTextEdit());
    // Its action hands it to the editor, whose interface is Qt's own.
    ASSERT_NE(shown->actionInterface(), nullptr);
    shown->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_TRUE(light->HasTextEdit());
    EXPECT_TRUE(light->Focused());
    // The interface is asked for again because the one held in shown belongs to the panel that the
    // editor has just replaced.
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(light->TextEdit());
    EXPECT_EQ(edit->role(), QAccessible::EditableText);
    EXPECT_EQ(edit->text(QAccessible::Value), ToQString(light->Lines().Text()));
}

}  // namespace
}  // namespace bajty::vcl
