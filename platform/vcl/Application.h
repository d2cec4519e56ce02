// The application object: creates the forms, runs the message loop, and reports every
// exception that leaves an event handler.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/Form.h"

namespace bajty::vcl {

// A handler's error with one more line for its report: the error's own message stays as it
// is, and the report shows the line under it.
class EExplainedError : public std::exception {
public:
    EExplainedError(std::exception_ptr error, std::u16string explanation)
        : error_(std::move(error)), explanation_(std::move(explanation)) {}
    const std::exception_ptr& Error() const { return error_; }
    const std::u16string& Explanation() const { return explanation_; }
    const char* what() const noexcept override { return "an error with an explanation for its report"; }

private:
    std::exception_ptr error_;
    std::u16string explanation_;
};

// Shows one report; tests put their own in place of the message box.
using TExceptionReport = std::function<void(std::u16string_view caption, std::u16string_view text)>;

class TApplication {
public:
    // Takes the title from the program file's name (see ApplicationTitleFromPath).
    void Initialize();
    bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }
    // Every top-level window has its own taskbar entry here; the setting is kept for its readers.
    void SetMainFormOnTaskBar(bool onTaskBar) { mainFormOnTaskBar_ = onTaskBar; }

    // The reference is set before the design is loaded and OnCreate runs; the first
    // form created is the main form. A faulty design raises EDesignError.
    template <class T>
    void CreateForm(T*& reference) {
        forms_.push_back(std::make_unique<T>());
        T* form = static_cast<T*>(forms_.back().get());
        reference = form;
        form->LoadDesign();
        if (!mainForm_) mainForm_ = form;
        form->DoCreate();
    }

    // Shows the main form and runs the message loop until it closes; then destroys the forms.
    void Run();
    TForm* MainForm() const { return mainForm_; }
    void DestroyForms();

    const std::u16string& Title() const { return title_; }
    void SetTitle(std::u16string_view title) { title_ = title; }

    // The default exception report: a modal box with the error icon and one OK button,
    // captioned with the title, the message followed by "." unless it ends in a blank,
    // a control character or one of ! to ".".
    void HandleException(std::exception_ptr error) noexcept;
    void ShowException(std::u16string_view message);
    // The box with exactly this text.
    void ShowReport(std::u16string_view text);
    // Returns the report that was in place.
    TExceptionReport SetExceptionReport(TExceptionReport report);

private:
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool mainFormOnTaskBar_ = false;
    std::u16string title_;
    TExceptionReport report_;
};

extern TApplication Application;

// Runs an event handler; whatever it throws goes to the application's report.
template <class F>
void Dispatch(F&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        Application.HandleException(std::current_exception());
    }
}

// The program file's name without its folder and without everything from its first "."
// on, each letter after the first in lower case: /opt/VIEWER.EXE gives "Viewer".
std::u16string ApplicationTitleFromPath(std::u16string_view path);

// The message an exception carries (an explained error's own error's message).
std::u16string ExceptionMessage(std::exception_ptr error);
// The whole text of the report for an exception: its message as ExceptionReportText gives
// it, and for an explained error the explanation on a line of its own.
std::u16string ExceptionReport(std::exception_ptr error);

}  // namespace bajty::vcl
