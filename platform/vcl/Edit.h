// A single-line edit box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/vcl/Control.h"

class QLineEdit;

namespace bajty::vcl {

// A character key pressed in a control; Key is the character (Return is #13). A handler that
// sets Key to 0 takes the key: the control does nothing more with it.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    std::u16string Text() const;
    // Sets the text and clears Modified.
    void SetText(std::u16string_view text);
    // Whether the user has changed the text since it was last set.
    bool Modified() const;
    void SetModified(bool modified);
    // On: the height follows the font (the font's height and the frame) when the font changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The most characters the edit holds, typed, pasted or set (the rest of a longer text is cut
    // off); 0, the default, for no limit of its own.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    QLineEdit* LineEdit() const;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

    // The keyboard focus has left the edit for another control of its window.
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

protected:
    void FontChanged() override;

private:
    bool autoSize_ = true;
    int maxLength_ = 0;
};

}  // namespace bajty::vcl
