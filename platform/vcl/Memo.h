// A multi-line text panel on a QPlainTextEdit: word wrap, no scroll bars, editable by the user.
#pragma once

#include <memory>

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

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

    QPlainTextEdit* TextEdit() const;
    // The first shown line counted over the whole text, as the scroll bar counts.
    int FirstVisibleLine() const;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

    // Whether the text is wrapped anywhere rather than at word boundaries: only for a text
    // with a run of characters far wider than the panel, which Qt wraps slowly otherwise.
    bool WrapsAnywhere() const { return wrapAnywhere_; }

private:
    class TLines;
    void SetWrapAnywhere(bool anywhere);
    void ApplyWrap();
    // Chooses the wrapping for a text about to be shown.
    void WrapFor(const QString& text);
    qsizetype TextLength() const;
    bool EndsInBreak() const;
    void Append(const QString& addition);

    std::unique_ptr<TLines> lines_;
    bool wordWrap_ = true;
    bool wrapAnywhere_ = false;
    // While the whole text is replaced, its wrapping is already chosen.
    bool replacingText_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};

}  // namespace bajty::vcl
