// The push button on a QPushButton.
#include "platform/vcl/Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/vcl/Application.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// A Qt push button outside a dialog ignores Return; a focused button of this layer is
// pressed by Return and by keypad Enter as by a click. A held key presses it once.
class TPushButtonWidget final : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!event->isAutoRepeat()) click();
    }
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner, new TPushButtonWidget) {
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
