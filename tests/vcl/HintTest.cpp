// Hints: a windowed control's widget carries its tooltip; the form shows the tooltip of the
// label under the mouse, the topmost one where labels overlap, and none where there is none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/QtText.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

class HintTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    void TearDown() override { QToolTip::hideText(); }
    TLabel* AddLabel(int left, int top) {
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(left, top, 80, 16);
        return label;
    }
    // What the form shows when the mouse rests at a point of its client area; the form
    // leaves the event unaccepted where it has nothing to show.
    std::u16string ToolTipAt(int x, int y) {
        const QPoint at(x, y);
        QHelpEvent event(QEvent::ToolTip, at, form.Surface()->mapToGlobal(at));
        QCoreApplication::sendEvent(form.Surface(), &event);
        if (!event.isAccepted()) return u"";
        EXPECT_TRUE(QToolTip::isVisible());
        return bajty::testing::ShownText(QToolTip::text());
    }
    TPlainForm form;
};

TEST_F(HintTest, LabelsShowTheirHintsThroughTheForm) {
    TLabel* first = AddLabel(10, 10);
    TLabel* second = AddLabel(10, 40);
    first->SetHint(u"bajt 0: dolních 8 bitů zlomku");
    second->SetHint(u"bajt 1: bity 8 až 15 zlomku");
    EXPECT_EQ(ToolTipAt(15, 15), u"bajt 0: dolních 8 bitů zlomku");
    EXPECT_EQ(ToolTipAt(15, 45), u"bajt 1: bity 8 až 15 zlomku");
    EXPECT_EQ(ToolTipAt(200, 150), u"");
    // Hidden or without a hint, a label shows nothing.
    second->SetVisible(false);
    EXPECT_EQ(ToolTipAt(15, 45), u"");
    first->SetHint(u"");
    EXPECT_EQ(ToolTipAt(15, 15), u"");
}

TEST_F(HintTest, TheTopmostOfOverlappingLabelsWins) {
    AddLabel(10, 10)->SetHint(u"spodní");
    AddLabel(50, 10)->SetHint(u"horní");
    EXPECT_EQ(ToolTipAt(60, 15), u"horní");
    EXPECT_EQ(ToolTipAt(20, 15), u"spodní");
}

TEST_F(HintTest, WindowedControlsCarryTheirHintOnTheirWidget) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetHint(u"bajt 3: znaménko a horních 7 bitů exponentu");
    EXPECT_EQ(edit->Hint(), u"bajt 3: znaménko a horních 7 bitů exponentu");
    EXPECT_EQ(bajty::testing::ShownText(edit->Widget()->toolTip()), u"bajt 3: znaménko a horních 7 bitů exponentu");
    edit->SetHint(u"");
    EXPECT_TRUE(edit->Widget()->toolTip().isEmpty());
}

// Qt takes a tooltip that looks like markup for rich text; a hint is shown as written.
TEST_F(HintTest, HintsThatLookLikeMarkupShowAsWritten) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    TLabel* label = AddLabel(10, 10);
    const std::u16string_view hints[] = {
        u"<b>5</b><img src=\"/dev/zero\">", u"<h1>5</h1>", u"a < b && c > d", u"&amp; &lt;", u"<qt>tučně</qt>",
        u"  dvě  mezery\na řádek"};
    for (const std::u16string_view hint : hints) {
        SCOPED_TRACE(bajty::testing::Utf8(hint));
        edit->SetHint(hint);
        label->SetHint(hint);
        EXPECT_EQ(bajty::testing::ShownText(edit->Widget()->toolTip()), hint);
        EXPECT_EQ(ToolTipAt(15, 15), hint);
    }
}

}  // namespace
}  // namespace bajty::vcl
