// The report's message box, with room to break a long word.
#include "platform/vcl/ReportBox.h"

#include <QLabel>
#include <QMessageBox>

#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// A message box wraps its text at blanks only: a longer run without one (a value of two hundred
// digits) ran off the box's edge, and the box off the screen.
constexpr qsizetype LongestUnbrokenRun = 30;
constexpr QChar BreakOpportunity(0x200B);

// The text as shown: within each longer run a zero-width space after every character, so that
// the run breaks wherever the line is full. Surrogate pairs and marks stay with their character.
QString WithBreaks(const QString& text) {
    QString shown;
    shown.reserve(text.size() * 2);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace()) continue;
        const QStringView run = QStringView(text).mid(runStart, i - runStart);
        for (qsizetype j = 0; j < run.size(); ++j) {
            shown += run[j];
            const bool last = j + 1 == run.size();
            if (run.size() > LongestUnbrokenRun && !last && !run[j].isHighSurrogate() && !run[j + 1].isMark())
                shown += BreakOpportunity;
        }
        if (i < text.size()) shown += text[i];
        runStart = i + 1;
    }
    return shown;
}

}  // namespace

void ShowReportBox(QWidget* parent, std::u16string_view caption, std::u16string_view text) {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithBreaks(ToQString(text)));
    // A screen reader reads the text itself, without the breaks.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(ToQString(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace bajty::vcl
