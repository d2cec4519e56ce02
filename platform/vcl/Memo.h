// A multi-line text panel: word wrap, no scroll bars, editable by the user.
#pragma once

#include <memory>

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

class QPlainTextEdit;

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
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

private:
    class TLines;
    std::unique_ptr<TLines> lines_;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};

}  // namespace bajty::vcl
