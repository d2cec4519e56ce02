// A single-line edit box.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/Control.h"

class QLineEdit;

namespace bajty::vcl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    std::u16string Text() const;
    void SetText(std::u16string_view text);
    // On: the height follows the font (the font's height and the frame) when the font changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    QLineEdit* LineEdit() const;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

protected:
    void FontChanged() override;

private:
    bool autoSize_ = true;
};

}  // namespace bajty::vcl
