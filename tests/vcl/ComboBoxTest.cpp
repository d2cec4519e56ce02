// The editable list as a user drives it: typing, completion, picking, and its change events.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"

namespace bajty::vcl {
namespace {

// Drives an editable combo box both from code and with simulated keys, and compares the change
// events that result. The fixture's OnChange handler stores the index and text it finds at the
// time of the event, so the tests also show that both are already up to date by then. Changes made
// by the program raise no event, which lets a test prepare a selection without disturbing the
// record. Typing goes to the inner line edit, while picking goes to the combo box itself.
class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        combo->SetParent(&form);
        combo->Items().SetText(u"Boolean\nInteger\nInt64\nSingle");
        combo->SetText(u"Typ");
        combo->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, combo);
            changes.push_back({combo->ItemIndex(), combo->Text()});
        };
        form.Show();
        combo->SetFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    QLineEdit* Edit() const { return combo->Combo()->lineEdit(); }

    struct TChange {
        int ItemIndex;
        std::u16string Text;
        // Lets a whole recorded change be compared in one check.
        friend bool operator==(const TChange&, const TChange&) = default;
    };
    TPlainForm form;
    TComboBox* combo = new TComboBox(&form);
    std::vector<TChange> changes;
};

TEST_F(ComboBoxTest, ProgramChangesRaiseNoEvent) {
    combo->SetItemIndex(2);
    combo->SetText(u"jiný");
    combo->Items().Add(u"Char");
    EXPECT_TRUE(changes.empty());
    // Setting a text that matches no item leaves the index where it was, and so does adding an
    // item at the end.
    EXPECT_EQ(combo->ItemIndex(), 2);
}

// Any index that is not an item's, above the list or below -1, means no selection: index -1
// and an empty edit field, without an event, as -1 itself does.
TEST_F(ComboBoxTest, AnIndexOutsideTheItemsSelectsNothing) {
    // The four items have indices 0 to 3, so 4 is the first one past the end.
    for (const int index : {4, 5, 1000, -1, -2, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(index);
        // Each round starts from a real selection, so that the cleared state afterwards is the
        // work of the call under test.
        combo->SetItemIndex(1);
        ASSERT_EQ(Edit()->text(), QStringLiteral("Integer"));
        combo->SetItemIndex(index);
        EXPECT_EQ(combo->ItemIndex(), -1);
        EXPECT_EQ(combo->Text(), u"");
        EXPECT_EQ(combo->Combo()->currentIndex(), -1);
    }
    combo->SetItemIndex(3);
    EXPECT_EQ(combo->ItemIndex(), 3) << "the last item is still an item";
    EXPECT_EQ(combo->Text(), u"Single");
    EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBoxTest, TypingCompletesToTheFirstMatchingItemAndSelectsIt) {
    // Clearing the field from code adds no change, which is why three keys give exactly three.
    Edit()->clear();
    QTest::keyClicks(Edit(), "int");
    // Every key is one change: "i" completes to Integer, "in" keeps it, "int" too.
    ASSERT_EQ(changes.size(), 3u);
    // Both Integer and Int64 start with "int"; the earlier one in the list wins. The match ignores
    // case, and the text takes on the item's spelling.
    EXPECT_EQ(changes[0], (TChange{1, u"Integer"}));
    EXPECT_EQ(changes[2], (TChange{1, u"Integer"}));
    // The completed rest is selected so that the next key replaces it: typing 6 turns "int" and
    // its selected "eger" into "int6", which only Int64 matches.
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("eger"));
    QTest::keyClick(Edit(), '6');
    EXPECT_EQ(changes.back(), (TChange{2, u"Int64"}));
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(ComboBoxTest, TypingWhatNoItemStartsWithSelectsNothing) {
    Edit()->clear();
    QTest::keyClicks(Edit(), "x");
    ASSERT_EQ(changes.size(), 1u);
    // The event comes even without a match, and the typed text stays as it is.
    EXPECT_EQ(changes[0], (TChange{-1, u"x"}));
}

TEST_F(ComboBoxTest, DeletingDoesNotCompleteAgain) {
    Edit()->clear();
    QTest::keyClicks(Edit(), "Si");
    ASSERT_EQ(combo->Text(), u"Single");
    QTest::keyClick(Edit(), Qt::Key_Backspace);  // removes the completed part
    EXPECT_EQ(combo->Text(), u"Si");
    // "Si" still begins Single, but after a deletion it is neither completed nor selected;
    // otherwise Backspace could never get past the completed part.
    EXPECT_EQ(combo->ItemIndex(), -1);
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(combo->Text(), u"S");
    // Two typed letters and two deletions, one change for each key.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(ComboBoxTest, PickingWithTheKeysSelectsAndRaisesTheEvent) {
    combo->SetItemIndex(0);
    QTest::keyClick(combo->Combo(), Qt::Key_Down);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (TChange{1, u"Integer"}));
}

TEST_F(ComboBoxTest, ShowsItsDesignedListSettings) {
    EXPECT_TRUE(combo->Combo()->isEditable());
    EXPECT_EQ(combo->DropDownCount(), 8);
    // With this policy, pressing Return on a text that is not in the list does not add it as an
    // item.
    EXPECT_EQ(combo->Combo()->insertPolicy(), QComboBox::NoInsert);
}

TEST_F(ComboBoxTest, DroppedDownItemsStandATextHeightAndTwoPixelsApartAndTheListKeepsItsPlace) {
    // Two font sizes, so that the distance between rows has to follow the font and cannot be a
    // constant.
    for (const int height : {-11, -16}) {
        SCOPED_TRACE(height);
        combo->Font().SetHeight(height);
        combo->SetBounds(8, 27, 201, 21);
        combo->Combo()->showPopup();
        const QAbstractItemView* view = combo->Combo()->view();
        const int wanted = MetricsOf(combo->Font().Data()).Height() + 2;
        // Compares the tops of neighbouring rows, hence the stop one before the last item. The
        // popup must be open, since the rows are measured as laid out in the view.
        for (int i = 0; i + 1 < combo->Items().Count(); ++i) {
            const QModelIndex item = view->model()->index(i, 0);
            const QModelIndex next = view->model()->index(i + 1, 0);
            EXPECT_GE(view->visualRect(next).top() - view->visualRect(item).top(), wanted) << i;
        }
        combo->Combo()->hidePopup();
        EXPECT_EQ(combo->Combo()->geometry(), QRect(8, 27, 201, 21));
        // TRect holds edges where QRect takes a size: 8 + 201 gives the right edge 209, and 27 +
        // 21 the bottom edge 48.
        EXPECT_EQ(combo->BoundsRect(), (TRect{8, 27, 209, 48}));
    }
}

}  // namespace
}  // namespace bajty::vcl
