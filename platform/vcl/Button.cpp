// The push button on a QPushButton.
#include "platform/vcl/Button.h"

#include <QPushButton>

#include "platform/vcl/Application.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
    SetBounds(0, 0, 75, 25);
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(), [this] { Click(); });
}

void TButton::SetCaption(std::u16string_view caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption_));
}

void TButton::Click() {
    if (OnClick) Dispatch([this] { OnClick(this); });
}

bool TButton::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    if (property.Name() == u"Caption")
        SetCaption(property.AsString());
    else if (property.Name() == u"OnClick")
        OnClick = context.NotifyHandler(property);
    else
        return TWinControl::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
