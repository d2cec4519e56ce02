// Helpers for tests of the window.
#include "tests/support/WindowTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include "core/Text.h"
#include "platform/vcl/QtText.h"

namespace bajty::testing {

// Gives window tests their files, their record of reported exceptions, their pixel counts and the
// contents of message boxes. Files are written and removed inside the working directory object's
// folder. Exception reports are diverted into a list while a recorder lives, and a box is read by
// a timer while the code that opened it is still waiting.
void TWorkingDirectory::Write(const std::string& name, std::string_view bytes) const {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + name);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TWorkingDirectory::WriteUtf8(const std::string& name, std::u16string_view text) const {
    // The three bytes put ahead of the text are the UTF-8 byte order mark.
    Write(name, "\xEF\xBB\xBF" + Utf16ToUtf8(text));
}

void TWorkingDirectory::Remove(const std::string& name) const {
    QFile::remove(dir_.filePath(QString::fromStdString(name)));
}

std::u16string TWorkingDirectory::FullPath(const std::string& name) const {
    // Only the folder is made canonical, so the file itself need not exist.
    return vcl::FromQString(QFileInfo(dir_.path()).canonicalFilePath() + u'/' + QString::fromStdString(name));
}

TRecordedReports::TRecordedReports() {
    // The handler captures this, so it must not outlive the recorder; the destructor puts the
    // previous one back. Nested recorders must therefore end in reverse order.
    previous_ = vcl::Application.SetExceptionReport([this](std::u16string_view caption, std::u16string_view text) {
        reports_.push_back(TReport{std::u16string(caption), std::u16string(text)});
    });
}

TRecordedReports::~TRecordedReports() { vcl::Application.SetExceptionReport(previous_); }

bool IsReddish(QColor color) { return color.red() > 180 && color.green() < 90 && color.blue() < 90; }

int CountReddish(const QImage& image, const QRect& area) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside the area, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += IsReddish(image.pixelColor(x, y));
    }
    return count;
}

int CountPixels(const QImage& image, const QRect& area, QColor color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // rgb() leaves out the alpha, so only red, green and blue have to match.
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y).rgb() == color.rgb();
    }
    return count;
}

int CountPixelsOtherThan(const QImage& image, const QRect& area, QColor color) {
    // A 4 by 3 area with 5 matching pixels gives 12 - 5 = 7.
    return area.width() * area.height() - CountPixels(image, area, color);
}

std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

std::u16string ShownText(const QString& text) {
    // Plain text is returned untouched, since setHtml would collapse its blanks and line breaks.
    if (!Qt::mightBeRichText(text)) return vcl::FromQString(text);
    QTextDocument document;
    document.setHtml(text);
    // The escaping of blanks and line breaks shows as blanks and line breaks.
    return vcl::FromQString(document.toRawText().replace(QChar::Nbsp, u' ').replace(QChar::LineSeparator, u'\n'));
}

TShownBox ReadTheBoxOf(const std::function<void()>& report) {
    TShownBox shown;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is up yet; the timer tries again 10 ms later.
        if (!box) return;
        shown.Text = box->text();
        shown.Format = box->textFormat();
        // The label inside the box is what is drawn.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.LabelText = label->text();
            shown.LabelFormat = label->textFormat();
            shown.LabelHasPicture = !label->pixmap().isNull();
        }
        // Closing the box ends its modal loop, which lets report() return.
        box->accept();
    });
    // Must start before report(), which blocks while a modal box is open; the timer fires from
    // that box's event loop. If no box appears, the result keeps its initial values.
    reader.start();
    report();
    return shown;
}

}  // namespace bajty::testing
