// The tooltips of the byte rows: after a display, each shown row's controls carry the
// names of the fields its bits belong to, for one value of each layout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/RowFieldNames.h"
#include "platform/rtl/Runtime.h"
#include "platform/vcl/QtText.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

// Displays values through the window and compares the address labels' hints and the edits' Qt
// tooltips with RowFieldNames, then pins some of the Czech wordings as literal texts. The first
// test takes its expectation from RowFieldNames itself, so it proves the path from there to the
// controls, not the words. SetUp sets the comma separator before the window starts, and values
// such as 0,1 rely on it.
class RowHintsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        rtl::SetDecimalSeparator(u',');
        StartWindow();
    }
};

TEST_F(RowHintsTest, EveryShownRowNamesTheFieldsOfItsLayout) {
    struct Case {
        int position;
        std::u16string_view value;
    };
    const Case cases[] = {{0, u"true"}, {3, u"300"},  {4, u"-2"},    {2, u"1"},     {6, u"-1"},   {7, u"300"},
                          {9, u"1"},    {13, u"0,1"}, {12, u"0,1"},  {11, u"0,1"},  {15, u"0,1"}, {16, u"2,5"},
                          {17, u"0,1"}, {19, u"č"},   {20, u"Ahoj"}, {21, u"Ahoj"}, {22, u"Ahoj"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Show(c.position, c.value);
        // A refused value shows no rows to compare, so the case ends here. The message indexes the
        // first report only on failure, when there is one.
        ASSERT_TRUE(reports.All().empty()) << Utf16ToUtf8(reports.All()[0].Text);
        const auto rows = CatalogueEntryAt(c.position).RowCount;
        for (std::uint32_t i = 0; i < rows; ++i) {
            SCOPED_TRACE(i);
            const std::u16string expected = RowFieldNames(c.position, i);
            EXPECT_EQ(AddressLabels[i]->Hint(), expected);
            // Read from the Qt widget, so a hint that is stored but never handed on to the widget
            // fails here.
            EXPECT_EQ(ShownText(BitsEdits[i]->Widget()->toolTip()), expected);
            EXPECT_EQ(ShownText(HexEdits[i]->Widget()->toolTip()), expected);
        }
    }
}

TEST_F(RowHintsTest, TheWordsOnTheRowsOfABinary64) {
    Show(11, u"-2,5");
    // A binary64 has 1 sign, 11 exponent and 52 mantissa bits, lowest byte first: byte 7 takes the
    // sign and 7 exponent bits, byte 6 the other 4 and the top 4 of the mantissa.
    EXPECT_EQ(Utf16ToUtf8(AddressLabels[7]->Hint()), "bajt 7: znaménkový bit a horních 7 bitů exponentu");
    EXPECT_EQ(Utf16ToUtf8(ShownText(HexEdits[6]->Widget()->toolTip())),
              "bajt 6: dolní 4 bity exponentu a horní 4 bity mantisy");
    // A later display of another type renames the rows it shows, though the kind is the same.
    Show(3, u"300");
    EXPECT_EQ(Utf16ToUtf8(BitsEdits[0]->Hint()),
              "bajt 0: celé číslo (všech 8 bitů); nejvyšší bit je znaménkový (1 = záporné číslo)");
    Show(7, u"300");
    EXPECT_EQ(Utf16ToUtf8(BitsEdits[0]->Hint()),
              "bajt 0: celé číslo (všech 8 bitů); Byte je bez znaménka, nejvyšší bit má váhu 128");
}

TEST_F(RowHintsTest, TheAddressLabelShowsItsTooltipWhereTheMouseRests) {
    Show(13, u"0,1");
    const vcl::TRect bounds = AddressLabels[3]->BoundsRect();
    const QPoint at(bounds.Left + 2, bounds.Top + bounds.Height() / 2);
    // The event goes to the form's surface, so the label has to be found from the point alone.
    QHelpEvent event(QEvent::ToolTip, at, Form1->Surface()->mapToGlobal(at));
    QCoreApplication::sendEvent(Form1->Surface(), &event);
    ASSERT_TRUE(event.isAccepted());
    EXPECT_EQ(Utf16ToUtf8(ShownText(QToolTip::text())), "bajt 3: znaménkový bit a horních 7 bitů exponentu");
    // The tooltip is shared by the whole application and would otherwise outlast this test.
    QToolTip::hideText();
}

}  // namespace
}  // namespace bajty::testing
