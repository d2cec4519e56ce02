// A push button.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/Control.h"

namespace bajty::vcl {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string_view caption);
    // As if the user pressed it.
    void Click();

    TNotifyEvent OnClick;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

private:
    std::u16string caption_;
};

}  // namespace bajty::vcl
