// The application object and its default exception report.
#include "platform/vcl/Application.h"

#include <QApplication>
#include <QWidget>
#include <new>

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/ReportBox.h"

namespace bajty::vcl {

// Carries the forms through the message loop to their destruction and turns whatever a handler
// throws into text for the user. An exception passes from HandleException through ExceptionReport
// to ShowReport, which prefers an installed report function and otherwise opens a box over the
// main form.
TApplication Application;

std::u16string ApplicationTitleFromPath(std::u16string_view path) {
    const std::size_t slash = path.find_last_of(u"/\\");
    std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    // Without a "." find gives npos and the whole name stays; a name that begins with "." leaves
    // an empty title.
    name = name.substr(0, name.find(u'.'));
    const QString title = ToQString(name);
    return FromQString(title.left(1) + title.mid(1).toLower());
}

std::u16string ExceptionMessage(std::exception_ptr error) {
    try {
        // Rethrowing lets the catch clauses sort the error by type, so error must not be null.
        std::rethrow_exception(error);
    } catch (const EExplainedError& e) {
        return ExceptionMessage(e.Error());
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::bad_alloc&) {
        return u"Out of memory";
    } catch (const std::exception& e) {
        return Utf8ToUtf16(e.what()).value_or(u"Unknown error");
    } catch (...) {
        return u"Unknown error";
    }
}

std::u16string ExceptionReport(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EExplainedError& e) {
        // Nested explanations come out innermost first: E explained by "a", then by "b", reports
        // E, "a", "b".
        return ExceptionReport(e.Error()) + u"\n" + e.Explanation();
    } catch (...) {
        return ExceptionReportText(ExceptionMessage(error));
    }
}

void TApplication::Initialize() {
    title_ = ApplicationTitleFromPath(FromQString(QCoreApplication::applicationFilePath()));
}

void TApplication::Run() {
    if (mainForm_) {
        mainForm_->Show();
        QApplication::exec();
    }
    DestroyForms();
}

void TApplication::DestroyForms() {
    // Cleared first, so a report raised while forms are being destroyed takes no dying form as
    // parent; the forms then go in reverse order of creation.
    mainForm_ = nullptr;
    while (!forms_.empty()) forms_.pop_back();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    try {
        ShowReport(ExceptionReport(error));
    } catch (...) {
        // A report that fails itself has nowhere left to go; the loop goes on.
    }
}

void TApplication::ShowException(std::u16string_view message) { ShowReport(ExceptionReportText(message)); }

void TApplication::ShowReport(std::u16string_view text) {
    if (report_)
        report_(title_, text);
    else
        ShowReportBox(MainForm() ? MainForm()->Surface() : nullptr, title_, text);
}

TExceptionReport TApplication::SetExceptionReport(TExceptionReport report) {
    // After the swap the parameter holds the former report; installing an empty function brings
    // the box back.
    std::swap(report, report_);
    return report;
}

}  // namespace bajty::vcl
