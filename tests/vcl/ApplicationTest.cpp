// The application's title and its default exception report.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "core/Errors.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/Timer.h"
#include "tests/support/WindowTestSupport.h"

namespace bajty::vcl {
namespace {

using bajty::testing::ReadTheBoxOf;
using bajty::testing::TRecordedReports;
using bajty::testing::TShownBox;
using bajty::testing::Utf8;

// Follows an exception from an event handler to the user: Dispatch runs the handler and catches
// what it throws, the message is completed, and the text goes to a recorder or to the real message
// box. The real box blocks its caller in a modal event loop, so whatever reads and closes it must
// be arranged beforehand, by a timer or by ReadTheBoxOf. Application is shared by the tests, so
// those that compare a caption set the title first. The path rules for that title are checked
// separately.
TEST(ApplicationTest, TitleIsTheProgramNameCapitalisedAsWritten) {
    struct Case {
        std::u16string_view Path;
        std::u16string_view Title;
    };
    // The file name is cut at its first dot, so MyTool.v2.exe leaves MyTool and .hidden leaves
    // nothing. The first letter keeps its case and the rest become lower case, Czech letters
    // included: ŠKOLA gives Škola, while bajty stays as it is. Both slash and backslash separate
    // folders.
    const Case cases[] = {
        {u"/opt/VIEWER.EXE", u"Viewer"},   {u"/usr/bin/bajty", u"bajty"}, {u"C:\\Programs\\MyTool.v2.exe", u"Mytool"},
        {u"/home/učitel/ŠKOLA", u"Škola"}, {u"/a/.hidden", u""},          {u"plain", u"plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8(ApplicationTitleFromPath(c.Path)), Utf8(c.Title)) << Utf8(c.Path);
}

TEST(ApplicationTest, InitializeTakesTheTitleFromTheProgramFile) {
    Application.Initialize();
    // This is the name of the test executable itself, so renaming that program means changing the
    // expectation.
    EXPECT_EQ(Application.Title(), u"vcl_tests");
}

TEST(ApplicationTest, EveryExceptionOfAHandlerReachesTheReport) {
    TRecordedReports reports;
    Application.SetTitle(u"Bajty");
    Dispatch([] { throw EConvertError(u"'x' is not a valid integer value"); });
    Dispatch([] { throw Exception(u"Ends with a blank "); });
    Dispatch([] { throw Exception(u"Already done!"); });
    Dispatch([] { throw std::bad_alloc(); });
    Dispatch([] { throw std::runtime_error("Řádek"); });
    Dispatch([] { throw 42; });
    Dispatch([] {});
    // Seven handlers ran but six reports arrived: the last one throws nothing and must leave no
    // report.
    ASSERT_EQ(reports.All().size(), 6u);
    EXPECT_EQ(reports.All()[0].Caption, u"Bajty");
    EXPECT_EQ(reports.All()[0].Text, u"'x' is not a valid integer value.");
    // A full stop is added after a letter, as in the report before this one, but a message ending
    // in a blank or an exclamation mark is left alone.
    EXPECT_EQ(reports.All()[1].Text, u"Ends with a blank ");
    EXPECT_EQ(reports.All()[2].Text, u"Already done!");
    // Running out of memory gets a fixed text in place of the library's what().
    EXPECT_EQ(reports.All()[3].Text, u"Out of memory.");
    EXPECT_EQ(reports.All()[4].Text, u"Řádek.");
    // A thrown int carries no message, so a general text stands in for it.
    EXPECT_EQ(reports.All()[5].Text, u"Unknown error.");
}

TEST(ApplicationTest, TheDefaultReportIsAModalErrorBoxUnderWhichTimersGoOn) {
    Application.SetTitle(u"Bajty");
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&ticks](TObject*) { ++ticks; };
    timer.SetInterval(5);
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    // ShowException does not return while the box is open, so the box is inspected from this
    // timer, which fires inside the box's own event loop.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Waits for both the box and three ticks. No event loop runs in this test before the
        // box's, so the ticks counted here happened under the open box.
        if (!box || ticks < 3) return;
        // The properties are copied out while the box exists; accept() then ends the modal loop
        // and lets ShowException return.
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
        box->accept();
    });
    closer.start();
    Application.ShowException(u"Nelze");
    EXPECT_EQ(caption, QStringLiteral("Bajty"));
    EXPECT_EQ(text, QStringLiteral("Nelze."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_GE(ticks, 3);
}

TEST(ApplicationTest, TheReportBoxShowsTheTypedCharactersAsTheyStand) {
    // Tags, entities and an unclosed br are samples that Qt could take for rich text if the format
    // were left to its guess.
    const std::u16string_view typed[] = {u"<b>5</b><img src=\"/dev/zero\">", u"<h1>5</h1><img src=\"picture.png\">",
                                         u"<qt>a</qt>", u"&lt;&amp;", u"a <br> b"};
    for (const std::u16string_view text : typed) {
        SCOPED_TRACE(Utf8(text));
        const std::u16string message = u"'" + std::u16string(text) + u"' is not a valid floating point value";
        const TShownBox shown = ReadTheBoxOf([&] { Dispatch([&] { throw EConvertError(message); }); });
        const QString expected = ToQString(message + u".");
        EXPECT_EQ(shown.Text, expected);
        EXPECT_EQ(shown.Format, Qt::PlainText);
        EXPECT_EQ(shown.LabelText, expected);
        EXPECT_EQ(shown.LabelFormat, Qt::PlainText);
    }
}

TEST(ApplicationTest, AnExplainedErrorIsReportedWithItsMessageAndTheExplanationUnderIt) {
    const auto explained = [] {
        try {
            throw EConvertError(u"'1.5' is not a valid floating point value");
        } catch (...) {
            // Thrown inside the catch block, where current_exception() still refers to the
            // conversion error being wrapped.
            throw EExplainedError(std::current_exception(), u"Oddělovač je „,“.");
        }
    };
    {
        // The recorder lives only in this block; once it is gone, the same error can reach the
        // real box below.
        TRecordedReports reports;
        Dispatch(explained);
        ASSERT_EQ(reports.All().size(), 1u);
        // The full stop completes the message before the line break, and the explanation follows
        // unchanged on its own line.
        EXPECT_EQ(Utf8(reports.All()[0].Text), "'1.5' is not a valid floating point value.\nOddělovač je „,“.");
    }
    const TShownBox shown = ReadTheBoxOf([&] { Dispatch(explained); });
    EXPECT_EQ(shown.Text, QStringLiteral("'1.5' is not a valid floating point value.\nOddělovač je „,“."));
    // Asked for the message alone, a wrapped error yields that of its inner exception, without the
    // explanation or the full stop.
    EXPECT_EQ(
        ExceptionMessage(std::make_exception_ptr(EExplainedError(std::make_exception_ptr(EOutOfMemory()), u"navíc"))),
        u"Out of memory");
}

// A value of two hundred digits is one word that the box wraps wherever its lines are full:
// the box stays on the screen, and a screen reader reads its text as it is.
TEST(ApplicationTest, AReportWithAVeryLongWordStaysOnTheScreenAndKeepsItsText) {
    Application.SetTitle(u"Bajty");
    const std::u16string message = u"''" + std::u16string(200, u'1') + u"'' is not a valid integer value";
    const QString expected = ToQString(message + u".");
    QRect box, screen, label;
    QString read, shown;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* shownBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shownBox || !shownBox->isVisible()) return;
        // Qt's own object name for the label that holds a message box's text.
        auto* text = shownBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        box = shownBox->frameGeometry();
        screen = shownBox->screen()->availableGeometry();
        // Mapped into the box's coordinates, so that its right edge can be compared with the box's
        // width.
        label = QRect(text->mapTo(shownBox, QPoint(0, 0)), text->size());
        shown = text->text();
        read = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
        shownBox->accept();
    });
    closer.start();
    Application.ShowException(message);
    EXPECT_TRUE(screen.contains(box)) << box.width() << " x " << box.height();
    EXPECT_LE(label.right(), box.width());
    // Laid out in several lines, each within the label.
    EXPECT_GT(label.height(), 3 * QFontMetrics(QApplication::font()).height());
    // The label's text may hold zero-width spaces (U+200B) as break points in the long word. They
    // are removed before this comparison, whereas the accessible name below must be free of them
    // already.
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)), expected);
    EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace bajty::vcl
