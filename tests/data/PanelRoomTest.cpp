// The shipped texts in the real window: the room the text panel gives them, each help text
// with the pointer lines of several displays on one screen, and the type list's items in
// the list's field.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <array>
#include <string>

#include "core/TypeCatalogue.h"
#include "platform/vcl/Application.h"
#include "tests/data/PanelRoom.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

namespace bajty::testing {
namespace {

constexpr std::array ShippedFiles = {
    "SeznamPromennych.txt", "UvodPromenne.txt", "PrBoolean.txt", "PrInteger.txt",
    "PrReal.txt",           "PrChar.txt",       "PrStr.txt",
};

// The window over a working directory that holds the texts as they ship.
class PanelRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : ShippedFiles) {
            const QString shipped = QStringLiteral(BAJTY_DATA_DIR "/") + QString::fromLatin1(name);
            ASSERT_TRUE(QFile::copy(shipped, QString::fromLatin1(name))) << name;
        }
        vcl::Application.Initialize();
        vcl::Application.CreateForm(Form1);
        Form1->Timer1->SetEnabled(false);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Surface()));
    }
    void TearDown() override { vcl::Application.DestroyForms(); }

    static QPlainTextEdit* Panel() { return Form1->Memo1->TextEdit(); }

    static void SetPanelText(const QString& text) {
        Panel()->setPlainText(text);
        QApplication::processEvents();
    }

    // The lines the panel's layout gives each line of its text; the text is one screen
    // when the panel has nothing to scroll.
    static std::string Layout() {
        std::string out;
        for (QTextBlock block = Panel()->document()->firstBlock(); block.isValid(); block = block.next())
            out += std::to_string(block.layout()->lineCount()) + " ";
        return out + "| scroll " + std::to_string(Panel()->verticalScrollBar()->maximum());
    }

    static bool FitsOneScreen() { return Panel()->verticalScrollBar()->maximum() == 0; }

    static bool EveryLineUnwrapped() {
        for (QTextBlock block = Panel()->document()->firstBlock(); block.isValid(); block = block.next())
            if (block.layout()->lineCount() != 1) return false;
        return true;
    }

    TWorkingDirectory dir;
    TRecordedReports reports;
};

TEST_F(PanelRoomTest, GivesTheColumnsAndLinesTheTextsAreWrittenFor) {
    const QString full(static_cast<qsizetype>(PanelColumns), QLatin1Char('W'));
    SetPanelText(full);
    EXPECT_TRUE(EveryLineUnwrapped()) << Layout();
    SetPanelText(full + QLatin1Char('W'));
    EXPECT_FALSE(EveryLineUnwrapped()) << "the panel holds more columns than the texts assume";

    QStringList lines;
    for (int i = 0; i < PanelLines; ++i) lines << QString::number(i);
    SetPanelText(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(FitsOneScreen()) << Layout();
    lines << QStringLiteral("one more");
    SetPanelText(lines.join(QLatin1Char('\n')));
    EXPECT_FALSE(FitsOneScreen()) << "the panel holds more lines than the texts assume";
}

TEST_F(PanelRoomTest, IntroductionFitsOneScreenAtStartUp) {
    ASSERT_FALSE(Panel()->toPlainText().isEmpty());
    EXPECT_TRUE(EveryLineUnwrapped()) << Layout();
    EXPECT_TRUE(FitsOneScreen()) << Layout();
}

// One position of each help text, and a value every type there takes.
struct THelpDisplay {
    int Position;
    const char16_t* Value;
};

TEST_F(PanelRoomTest, EachHelpTextKeepsSeveralPointerLinesOnItsScreen) {
    for (const THelpDisplay display : {THelpDisplay{0, u"1"}, THelpDisplay{6, u"-1"}, THelpDisplay{15, u"1"},
                                       THelpDisplay{19, u"č"}, THelpDisplay{22, u"Ahoj"}}) {
        SCOPED_TRACE("position " + std::to_string(display.Position));
        Form1->ComboBox1->SetItemIndex(display.Position);
        vcl::Dispatch([] { Form1->ComboBox1Change(Form1->ComboBox1); });
        const int helpLines = Panel()->document()->blockCount();
        for (int i = 0; i < PointerLinesBelowHelp; ++i) {
            Form1->Edit1->SetText(display.Value);
            Form1->Button1->Click();
        }
        QApplication::processEvents();
        ASSERT_TRUE(reports.All().empty()) << Utf8(reports.All().front().Text);
        EXPECT_EQ(Panel()->document()->blockCount(), helpLines + PointerLinesBelowHelp);
        EXPECT_TRUE(EveryLineUnwrapped()) << Layout();
        EXPECT_TRUE(FitsOneScreen()) << Layout();
    }
}

TEST_F(PanelRoomTest, EveryTypeListItemFitsTheListsField) {
    auto* list = qobject_cast<QComboBox*>(Form1->ComboBox1->Widget());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lineEdit(), nullptr);
    ASSERT_EQ(list->count(), CataloguePositionCount);
    // A line edit keeps two pixels free on either side of its text.
    const int room = list->lineEdit()->contentsRect().width() - 4;
    const QFontMetrics metrics(list->lineEdit()->font());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(list->itemText(i)), room) << list->itemText(i).toStdString();
}

}  // namespace
}  // namespace bajty::testing
