// Place, size, visibility and font of controls, kept in step with the form and with Qt.
#include "platform/vcl/Control.h"

#include "platform/vcl/Accessibility.h"
#include "platform/vcl/DesignFile.h"
#include "platform/vcl/DesignValues.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {

namespace {

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

// A widget that shows the font already, as one taking the application's font does, is left
// alone: a font change makes some widgets build parts they would otherwise build only when
// used (a drop-down list's window).
void ShowFont(QWidget& widget, const TFontData& font) {
    const QFont qt = QtFont(font);
    if (widget.font() != qt) widget.setFont(qt);
}

}  // namespace

// Tells two sources of a font change apart by takingParentFont_, which is set only while
// ParentFontChanged copies the form's font. Any other change reported by font_ clears parentFont_,
// so a control given a font of its own stops following the form.
TControl::TControl(TComponent* owner) : TComponent(owner) {
    font_.SetOnChange([this] {
        if (!takingParentFont_) parentFont_ = false;
        FontChanged();
    });
}

// The derived parts are already destroyed here, a windowed control's widget included, so
// RemoveControl must not call the control's pure virtual methods on this path.
TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TForm* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    // Set before ParentChanged, whose overrides read Parent() to find the new form; the old form
    // has let go of the control by then.
    parent_ = parent;
    // The widget joins the form's window before the form puts it in its tab order.
    ParentChanged();
    if (parent_) {
        parent_->InsertControl(this);
        if (parentFont_) ParentFontChanged();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect old = bounds_;
    // The right and bottom edges are stored, not the size: 8, 10, 121, 21 becomes 8, 10, 129, 31.
    // SetLeft(20) then passes the width 121 on, and the right edge moves to 141.
    bounds_ = TRect{left, top, left + width, top + height};
    if (old != bounds_) BoundsChanged(old);
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetHint(std::u16string_view hint) {
    if (hint == hint_) return;
    hint_ = hint;
    HintChanged();
}

// Switching it on takes the form's font at once; switching it off keeps the font the control has
// now.
void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parent_ || !parentFont_) return;
    takingParentFont_ = true;
    font_.Assign(parent_->Font().Data());
    takingParentFont_ = false;
}

// Each name goes to the setter the program would use, so Left and Width on separate lines are two
// SetBounds calls. A name unknown here is tried as a font property, then by TComponent.
bool TControl::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    const std::u16string& name = property.Name();
    if (name == u"Left")
        SetLeft(property.AsInteger());
    else if (name == u"Top")
        SetTop(property.AsInteger());
    else if (name == u"Width")
        SetWidth(property.AsInteger());
    else if (name == u"Height")
        SetHeight(property.AsInteger());
    else if (name == u"Visible")
        SetVisible(property.AsBoolean());
    else if (name == u"ParentFont")
        SetParentFont(property.AsBoolean());
    else if (name == u"Hint")
        SetHint(property.AsString());
    else if (!SetFontDesignProperty(font_, property))
        return TComponent::SetDesignProperty(property, context);
    return true;
}

TGraphicControl::~TGraphicControl() { ForgetAccessible(*this); }

void TGraphicControl::Invalidate() const {
    if (Parent()) Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::AccessibleTextChanged() const { NotifyAccessible(*this, TAccessibleChange::TextChanged); }

// Repaints both places: the old one to clear what the control leaves behind, the new one to draw
// it.
void TGraphicControl::BoundsChanged(const TRect& old) {
    if (!Parent()) return;
    Parent()->InvalidateRect(old);
    Invalidate();
}

void TGraphicControl::VisibleChanged() {
    // Needed when hiding too, so that the form redraws the place without the control.
    Invalidate();
    NotifyAccessible(*this, Visible() ? TAccessibleChange::Shown : TAccessibleChange::Hidden);
}
void TGraphicControl::FontChanged() { Invalidate(); }
void TGraphicControl::ParentChanged() { Invalidate(); }

// Hidden explicitly, although Visible starts as true: the widget has no parent yet, and
// ParentChanged shows it once it has one.
TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner), widget_(widget) { widget_->hide(); }

// The QPointer turns null if Qt has already destroyed the widget together with its parent widget,
// and the delete then does nothing.
TWinControl::~TWinControl() { delete widget_.data(); }

int TWinControl::TabOrder() const { return Parent() ? Parent()->TabOrderOf(this) : -1; }

// Without a form the order is dropped, not remembered, so the parent has to be set first.
void TWinControl::SetTabOrder(int order) {
    if (Parent()) Parent()->MoveInTabOrder(this, order);
}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    // Without a tab stop the control can still take the focus by a click.
    widget_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::Focused() const { return widget_->hasFocus(); }

void TWinControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool TWinControl::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    if (property.Name() == u"TabOrder")
        SetTabOrder(property.AsInteger());
    else if (property.Name() == u"TabStop")
        SetTabStop(property.AsBoolean());
    else
        return TControl::SetDesignProperty(property, context);
    return true;
}

// A windowed control's own widget shows the tooltip; the form shows those of graphic controls.
void TWinControl::HintChanged() {
    widget_->setToolTip(PlainToolTip(Hint()));
    widget_->setAccessibleDescription(ToQString(Hint()));
}

void TWinControl::SetAccessibleName(std::u16string_view name) { widget_->setAccessibleName(ToQString(name)); }

void TWinControl::BoundsChanged(const TRect&) { widget_->setGeometry(ToQRect(BoundsRect())); }

void TWinControl::VisibleChanged() {
    // A widget without a parent would become a window of its own.
    if (Parent()) widget_->setVisible(Visible());
}

void TWinControl::FontChanged() { ShowFont(*widget_, Font().Data()); }

void TWinControl::ParentChanged() {
    // Qt's setParent hides the widget and moves it to 0, 0 of the new parent, so the geometry and
    // the visibility must follow it. With no form the widget stays hidden.
    widget_->setParent(Parent() ? Parent()->Surface() : nullptr);
    widget_->setGeometry(ToQRect(BoundsRect()));
    // A font that has never changed since construction has not gone through FontChanged, so the
    // widget first gets it here.
    ShowFont(*widget_, Font().Data());
    if (Parent()) widget_->setVisible(Visible());
}

}  // namespace bajty::vcl
