// What a screen reader finds in a form: its windowed controls as Qt exposes them, and each
// shown label that the form paints, with its text and its place on the screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "platform/vcl/Accessibility.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Builds a live form, adds controls to it and reads the result back through Qt's accessibility
// tree rather than from the controls. The fixture shows an empty form first; each test then adds
// its labels, edits or list, and the helper that walks the window's children takes a snapshot of
// their names, roles and rectangles. A snapshot does not follow later changes, so a test that
// alters a control takes a new one. Places are compared in screen coordinates, converted from the
// form's own.
class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

// Holds copies, not the interface itself, so an entry stays readable after its control has moved,
// changed or been deleted.
struct TFound {
    QString Name;
    QAccessible::Role Role;
    QRect Place;
};

class AccessibilityTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test compares screen places of
    // a window that never appeared.
    void SetUp() override {
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    TLabel* AddLabel(std::u16string_view caption, int left, int top) {
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(left, top, 80, 16);
        // Turned off before the caption is set, so that the text's length cannot change the 80 by
        // 16 box the tests expect.
        label->SetAutoSize(false);
        label->SetCaption(caption);
        return label;
    }
    // Without an interface for the window the result is empty, which the callers' size checks then
    // report.
    std::vector<TFound> Children() const {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Surface());
        std::vector<TFound> found;
        if (!window) return found;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            // Checks that the tree agrees in both directions: the child at i reports index i and
            // this window as its parent. EXPECT is used because gtest's ASSERT cannot stand in a
            // method that returns a value.
            EXPECT_EQ(window->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), window);
            found.push_back({child->text(QAccessible::Name), child->role(), child->rect()});
        }
        return found;
    }
    // Only the corner is mapped; the size is carried over. With the form's surface at (100, 50) on
    // the screen, a label at (10, 20) is expected at (110, 70).
    QRect OnScreen(int left, int top, int width, int height) const {
        return QRect(form.Surface()->mapToGlobal(QPoint(left, top)), QSize(width, height));
    }
    TPlainForm form;
};

TEST_F(AccessibilityTest, ShownLabelsAreStaticTextsWithTheirCaptionAndPlace) {
    AddLabel(u"Adresa paměti", 10, 20);
    TLabel* pointer = AddLabel(u"Ukazatel", 10, 60);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(200, 20, 70, 16);
    edit->SetAccessibleName(u"bajt 0, adresa 40561000, binárně");
    edit->SetHint(u"bajt 0: dolních 8 bitů");
    TLabel* hidden = AddLabel(u"skrytý", 10, 100);
    hidden->SetVisible(false);

    std::vector<TFound> found = Children();
    // Three entries, as the hidden label is left out. The edit comes first although two labels
    // were added before it: windowed controls precede painted labels, which here follow in the
    // order they were added.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Name, QStringLiteral("bajt 0, adresa 40561000, binárně"));
    EXPECT_EQ(found[0].Role, QAccessible::EditableText);
    EXPECT_EQ(found[1].Name, QStringLiteral("Adresa paměti"));
    EXPECT_EQ(found[1].Role, QAccessible::StaticText);
    EXPECT_EQ(found[1].Place, OnScreen(10, 20, 80, 16));
    EXPECT_EQ(found[2].Name, QStringLiteral("Ukazatel"));
    EXPECT_EQ(found[2].Place, OnScreen(10, 60, 80, 16));
    // The hint is exposed as the description, apart from the name, so neither replaces the other.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->Widget())->text(QAccessible::Description),
              QStringLiteral("bajt 0: dolních 8 bitů"));

    // Captions, places and visibility are read as they are now.
    pointer->SetCaption(u"Ukazatel na bajt 0");
    pointer->SetLeft(30);
    hidden->SetVisible(true);
    found = Children();
    // The label shown again takes index 3, and the entries before it keep their indices.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[2].Name, QStringLiteral("Ukazatel na bajt 0"));
    // Only the left edge moves, from 10 to 30; the longer caption leaves the width at 80.
    EXPECT_EQ(found[2].Place, OnScreen(30, 60, 80, 16));
    EXPECT_EQ(found[3].Name, QStringLiteral("skrytý"));
}

TEST_F(AccessibilityTest, APointFindsTheControlOnTopThere) {
    // The labels span x 10 to 89 and 50 to 129 on the same rows, so they overlap from 50 to 89.
    // There the one added later wins.
    AddLabel(u"spodní", 10, 10);
    AddLabel(u"horní", 50, 10);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Surface());
    ASSERT_NE(window, nullptr);
    const auto nameAt = [&](int x, int y) {
        const QPoint at = form.Surface()->mapToGlobal(QPoint(x, y));
        // childAt takes screen coordinates, hence the mapping above. A null result becomes an
        // empty name, which is what the empty spot at (300, 200) expects.
        QAccessibleInterface* child = window->childAt(at.x(), at.y());
        return child ? child->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(nameAt(20, 15), QStringLiteral("spodní"));
    EXPECT_EQ(nameAt(60, 15), QStringLiteral("horní"));
    EXPECT_EQ(nameAt(300, 200), QString());
}

TEST_F(AccessibilityTest, ALabelThatGoesTakesItsInterfaceWithIt) {
    TLabel* label = AddLabel(u"dočasný", 10, 10);
    // This first walk also obtains the label's interface, so the deletion below is tested with an
    // interface already in use.
    ASSERT_EQ(Children().size(), 1u);
    delete label;
    EXPECT_TRUE(Children().empty());
}

// An editable list is named on this platform only by the label Qt relates to it, an edit by its
// own name: both follow the caption of the label that names them.
TEST_F(AccessibilityTest, ALabelNamesItsFocusControlByItsCaption) {
    auto* list = new TComboBox(&form);
    list->SetParent(&form);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    TLabel* listLabel = AddLabel(u"Label1", 10, 10);
    TLabel* editLabel = AddLabel(u"Label2", 10, 50);
    // The links are made while the captions are still placeholders. A name copied at this moment
    // would stay "Label1", so the checks below pass only if it follows the later caption.
    listLabel->SetFocusControl(list);
    editLabel->SetFocusControl(edit);
    listLabel->SetCaption(u"Vyberte typ proměnné");
    editLabel->SetCaption(u"Napište obsah proměnné zvoleného typu");
    const auto labelOf = [](const TWinControl* control) {
        const auto labels = QAccessible::queryAccessibleInterface(control->Widget())->relations(QAccessible::Label);
        // Anything but exactly one related label gives an empty string, so a missing relation and
        // a doubled one both fail the comparison.
        return labels.size() == 1 ? labels.front().first->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(labelOf(list), QStringLiteral("Vyberte typ proměnné"));
    EXPECT_EQ(labelOf(edit), QStringLiteral("Napište obsah proměnné zvoleného typu"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit->Widget())->text(QAccessible::Name),
              QStringLiteral("Napište obsah proměnné zvoleného typu"));
}

// What the form announces is the last child of its window, a notification of the latest text
// (the events that a listening screen reader hears are checked under AT-SPI, tests/e2e).
TEST_F(AccessibilityTest, TheLatestAnnouncementIsANotificationOfTheWindow) {
    AddLabel(u"Ukazatel", 10, 10);
    // Before the first announcement the window has no notification child, just the label.
    EXPECT_EQ(Children().size(), 1u);
    Announce(form, u"Pointer ukazuje na adresu: $40561000.");
    Announce(form, u"Bajty teď znamenají: -1,5 (Single)");
    const std::vector<TFound> found = Children();
    // Two announcements add one child between them: the second text replaces the first.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.back().Role, QAccessible::Notification);
    EXPECT_EQ(found.back().Name, QStringLiteral("Bajty teď znamenají: -1,5 (Single)"));
}

}  // namespace
}  // namespace bajty::vcl
