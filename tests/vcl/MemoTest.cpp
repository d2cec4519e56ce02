// The text panel as the window uses it: the newest added line in view, the top of a loaded
// text in view, and long runs of characters wrapped anywhere while words wrap at their ends.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include "platform/vcl/Form.h"
#include "platform/vcl/Memo.h"

namespace bajty::vcl {
namespace {

class TPlainForm : public TForm {
public:
    std::u16string ClassName() const override { return u"TPlainForm"; }
};

std::u16string Words(std::size_t units) {
    std::u16string text;
    while (text.size() < units) text += u"slovo paměť ";
    text.resize(units);
    return text;
}

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientWidth(800);
        form.SetClientHeight(600);
        memo->SetParent(&form);
        memo->SetBounds(8, 216, 777, 337);
        memo->Font().SetName(u"Courier");
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface()));
    }
    QPlainTextEdit* Edit() const { return memo->TextEdit(); }
    // Where a paragraph stands in the panel's viewport, in pixels: from the top of its first
    // character to the bottom of its last.
    QRect Place(const QTextBlock& block) const {
        QTextCursor first(block);
        QTextCursor last(block);
        last.movePosition(QTextCursor::EndOfBlock);
        return Edit()->cursorRect(first).united(Edit()->cursorRect(last));
    }
    bool FullyInView(const QTextBlock& block) const {
        const QRect place = Place(block);
        return place.top() >= 0 && place.bottom() < Edit()->viewport()->height();
    }
    TPlainForm form;
    TMemo* memo = new TMemo(&form);
};

TEST_F(MemoTest, AnAddedLineIsInViewAndTheUserCanScrollBack) {
    memo->Lines().SetText(u"Nápověda\n" + Words(2000));
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
    for (int i = 0; i < 60; ++i) {
        memo->Lines().Add(u"Pointer ukazuje na adresu: $405610" +
                          std::u16string(1, static_cast<char16_t>(u'A' + i % 6)));
        ASSERT_TRUE(FullyInView(Edit()->document()->lastBlock())) << "after line " << i;
    }
    EXPECT_GT(Edit()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(FullyInView(Edit()->document()->firstBlock()));
    // The wheel and the keyboard scroll back to the help text.
    for (int i = 0; i < 100 && Edit()->verticalScrollBar()->value() > 0; ++i) {
        const QPoint at(10, 10);
        QWheelEvent wheel(at, Edit()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Edit()->viewport(), &wheel);
    }
    EXPECT_TRUE(FullyInView(Edit()->document()->firstBlock()));
    memo->SetFocus();
    QTest::keyClick(Edit(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(FullyInView(Edit()->document()->lastBlock()));
    QTest::keyClick(Edit(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
    // A new text is shown from its top.
    memo->Lines().Add(u"Pointer ukazuje na adresu: $40561100");
    memo->Lines().SetText(Words(4000));
    EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
    const QRect top = Place(Edit()->document()->firstBlock());
    EXPECT_GE(top.top(), 0);
    EXPECT_LT(top.top(), Edit()->fontMetrics().height());
}

// The lines Qt laid out for a paragraph, as text.
std::vector<QString> LaidOutLines(const QTextBlock& block) {
    block.document()->documentLayout()->blockBoundingRect(block);
    std::vector<QString> lines;
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.push_back(block.text().mid(line.textStart(), line.textLength()));
    }
    return lines;
}

TEST_F(MemoTest, RunsWiderThanThePanelWrapAnywhereAndWordsAtTheirEnds) {
    const std::u16string run(5000, u'9');
    const struct {
        std::u16string Text;
        bool Anywhere;
    } cases[] = {
        {Words(3000), false},
        {u"Dlouhé číslo: " + run + u" a slova za ním", true},
        {Words(3000) + u"\n" + std::u16string(1024, u'x'), false},
        {Words(3000) + u"\n" + std::u16string(1025, u'x'), true},
        {Words(400), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.size());
        memo->Lines().SetText(c.Text);
        EXPECT_EQ(memo->WrapsAnywhere(), c.Anywhere);
        ASSERT_EQ(memo->Lines().Text(), c.Text);
        const std::vector<QString> lines = LaidOutLines(Edit()->document()->firstBlock());
        ASSERT_GT(lines.size(), 1u);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // Every line but the last is full: it ends at a blank, or anywhere if so wrapped.
            if (!c.Anywhere) {
                EXPECT_TRUE(lines[i].endsWith(u' ')) << lines[i].toStdString();
            }
            EXPECT_GT(lines[i].size(), 80) << lines[i].toStdString();
        }
    }
}

TEST_F(MemoTest, PastingARunWiderThanThePanelWrapsAnywhere) {
    memo->Lines().SetText(Words(500));
    ASSERT_FALSE(memo->WrapsAnywhere());
    QTextCursor cursor(Edit()->document());
    cursor.movePosition(QTextCursor::End);
    Edit()->setTextCursor(cursor);
    Edit()->insertPlainText(QString(3000, u'7'));
    EXPECT_TRUE(memo->WrapsAnywhere());
    EXPECT_GT(Edit()->document()->firstBlock().layout()->lineCount(), 3000 / 120);
}

TEST_F(MemoTest, ALineAsLongAsThePanelHoldsIsShownWhole) {
    // Room left for one pointer line.
    const std::u16string line(MemoCapacity - 40, u'a');
    memo->Lines().SetText(line);
    EXPECT_EQ(memo->Lines().Text().size(), line.size());
    const QTextBlock block = Edit()->document()->firstBlock();
    // Laid out in full-width lines of the fixed-pitch font.
    const int perLine = block.layout()->lineAt(0).textLength();
    EXPECT_GT(perLine, 80);
    EXPECT_EQ(block.layout()->lineCount(), (static_cast<int>(line.size()) + perLine - 1) / perLine);
    memo->Lines().Add(u"Pointer ukazuje na adresu: $40561000");
    EXPECT_TRUE(FullyInView(Edit()->document()->lastBlock()));
}

}  // namespace
}  // namespace bajty::vcl
