// Helpers for tests of the window: a temporary working directory with text files, a
// report that records instead of opening a box, and pixels of a grabbed window.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Application.h"

namespace bajty::testing {

// Makes a fresh directory the working directory for as long as it lives.
class TWorkingDirectory {
public:
    TWorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TWorkingDirectory() { QDir::setCurrent(previous_); }
    TWorkingDirectory(const TWorkingDirectory&) = delete;
    TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

    void Write(const std::string& name, std::string_view bytes) const;
    void WriteUtf8(const std::string& name, std::u16string_view text) const;
    void Remove(const std::string& name) const;
    // The path as the system spells it (symbolic links resolved).
    std::u16string FullPath(const std::string& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

struct TReport {
    std::u16string Caption;
    std::u16string Text;
};

// Records every report of the application while it lives.
class TRecordedReports {
public:
    TRecordedReports();
    ~TRecordedReports();
    TRecordedReports(const TRecordedReports&) = delete;
    TRecordedReports& operator=(const TRecordedReports&) = delete;
    const std::vector<TReport>& All() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    std::vector<TReport> reports_;
    vcl::TExceptionReport previous_;
};

bool IsReddish(QColor color);
// How many pixels of the rectangle are reddish (antialiased red text or lines).
int CountReddish(const QImage& image, const QRect& area);
// How many pixels of the rectangle have exactly this colour.
int CountPixels(const QImage& image, const QRect& area, QColor color);
// How many pixels of the rectangle differ from the colour.
int CountPixelsOtherThan(const QImage& image, const QRect& area, QColor color);

std::string Utf8(std::u16string_view text);

// What a Qt label or tooltip shows for the text it was given: Qt renders a text that looks
// like markup as rich text, and any other text as it stands.
std::u16string ShownText(const QString& text);

// What the real report box showed while `report` ran: its text and format, and the label that
// draws it. The box is closed as soon as it has been read.
struct TShownBox {
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QString LabelText;
    Qt::TextFormat LabelFormat = Qt::AutoText;
    bool LabelHasPicture = false;
};
TShownBox ReadTheBoxOf(const std::function<void()>& report);

}  // namespace bajty::testing
