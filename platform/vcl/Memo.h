// A multi-line text panel: word wrap, no scroll bars, editable by the user. Until the user
// works in it, a light panel of our own shows it; the editor is made when first needed.
#pragma once

#include <QPointer>
#include <memory>

#include "platform/vcl/Control.h"
#include "platform/vcl/MemoPanel.h"
#include "platform/vcl/Strings.h"

class QEvent;
class QPlainTextEdit;
class QString;

namespace bajty::vcl {

// The most UTF-16 code units the panel holds; a longer text is "Text exceeds memo capacity".
// Room for the help text and some hundred thousand pointer lines, the panel's own limit
// being none but memory.
inline constexpr std::size_t MemoCapacity = 1u << 22;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    // The panel's text as lines; the text's line breaks are LF, whichever the file had.
    TStrings& Lines();
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);

    // The editor, made on the first call if the user has not yet worked in the panel: it then
    // takes the light panel's place with the same text, scroll position and caret.
    QPlainTextEdit* TextEdit();
    bool HasTextEdit() const { return edit_ != nullptr; }
    // The light panel while there is no editor, else nullptr: for tests of what is shown.
    const TMemoPanel* Panel() const { return edit_ ? nullptr : panel_.data(); }
    // The first shown line counted over the whole text, as the editor's scroll bar counts.
    int FirstVisibleLine() const;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

    // Whether the text is wrapped anywhere rather than at word boundaries: only for a text
    // with a run of characters far wider than the panel, which Qt wraps slowly otherwise.
    bool WrapsAnywhere() const { return wrapAnywhere_; }

private:
    class TLines;
    void SetWrapAnywhere(bool anywhere);
    void ApplyWrap();
    void ApplyScrollBars();
    // Chooses the wrapping for a text about to be shown.
    void WrapFor(const QString& text);
    // The text's primitives, on whichever shows it.
    qsizetype TextLength() const;
    bool EndsInBreak() const;
    void Append(const QString& addition);
    void Replace(const QString& text);
    void ClearText();
    QString PlainText() const;
    // The user starts working in the light panel: the editor takes over and gets the event.
    void Wake(QEvent& event);
    QPlainTextEdit* MakeEditor(Qt::FocusReason reason);
    void PassOn(QEvent& event);

    std::unique_ptr<TLines> lines_;
    QPointer<TMemoPanel> panel_;
    QPlainTextEdit* edit_ = nullptr;
    bool wordWrap_ = true;
    bool wrapAnywhere_ = false;
    // While the whole text is replaced, its wrapping is already chosen.
    bool replacingText_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};

}  // namespace bajty::vcl
