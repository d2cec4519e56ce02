// The edit box on a QLineEdit.
#include "platform/vcl/Edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "platform/vcl/Application.h"

#include "platform/vcl/DesignFile.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Frame and margins above and below the text of an edit box with its height set by the font.
constexpr int EditFrameHeight = 8;

// The line edit that reports its character keys and the loss of the focus to its TEdit.
class TLineEditWidget final : public QLineEdit {
public:
    explicit TLineEditWidget(TEdit& edit) : edit_(edit) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString text = event->text();
        const bool character = enter || (text.size() == 1 && text[0].isPrint());
        if (!edit_.OnKeyPress || !character) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        char16_t key = enter ? u'\r' : static_cast<char16_t>(text[0].unicode());
        const char16_t pressed = key;
        Dispatch([&] { edit_.OnKeyPress(&edit_, key); });
        if (key == 0) {
            event->accept();
        } else if (key != pressed && !enter) {
            insert(QString(QChar(key)));
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
    }
    // The focus leaving for another control of the window; not the window losing the activation
    // or a context menu opening, after which the focus comes back to the edit.
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const bool staysInTheEdit =
            event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
        if (edit_.OnExit && !staysInTheEdit) Dispatch([this] { edit_.OnExit(&edit_); });
    }

private:
    TEdit& edit_;
};

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new TLineEditWidget(*this)) {
    LineEdit()->setTextMargins(0, 0, 0, 0);
    // No length limit of its own: a long value reaches the engine whole, not cut at 32767.
    LineEdit()->setMaxLength(std::numeric_limits<int>::max());
    SetBounds(0, 0, 121, 21);
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }

std::u16string TEdit::Text() const { return FromQString(LineEdit()->text()); }

void TEdit::SetText(std::u16string_view text) { LineEdit()->setText(ToQString(text)); }

bool TEdit::Modified() const { return LineEdit()->isModified(); }

void TEdit::SetModified(bool modified) { LineEdit()->setModified(modified); }

void TEdit::SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

void TEdit::SetMaxLength(int maxLength) {
    maxLength_ = std::max(maxLength, 0);
    LineEdit()->setMaxLength(maxLength_ == 0 ? std::numeric_limits<int>::max() : maxLength_);
}

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    if (autoSize_ && !Loading()) SetHeight(MetricsOf(Font().Data()).Height() + EditFrameHeight);
}

bool TEdit::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    if (property.Name() == u"Text")
        SetText(property.AsString());
    else if (property.Name() == u"AutoSize")
        SetAutoSize(property.AsBoolean());

    else
        return TWinControl::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
