// The edit box on a QLineEdit.
#include "platform/vcl/Edit.h"

#include <QLineEdit>
#include <limits>

#include "platform/vcl/DesignFile.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Frame and margins above and below the text of an edit box with its height set by the font.
constexpr int EditFrameHeight = 8;

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
    LineEdit()->setTextMargins(0, 0, 0, 0);
    // No length limit of its own: a long value reaches the engine whole, not cut at 32767.
    LineEdit()->setMaxLength(std::numeric_limits<int>::max());
    SetBounds(0, 0, 121, 21);
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }

std::u16string TEdit::Text() const { return FromQString(LineEdit()->text()); }

void TEdit::SetText(std::u16string_view text) { LineEdit()->setText(ToQString(text)); }

void TEdit::SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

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
