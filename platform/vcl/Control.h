// Controls: what every control has (place, size, visibility, font), and the two ways a
// control appears: drawn by its form on the form's own surface (graphic controls, such as
// labels) or as a window of its own over that surface (windowed controls).
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

class QPainter;

namespace bajty::vcl {

class TForm;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TForm* Parent() const { return parent_; }
    // Joins the form's controls (or leaves them, for nullptr); the font follows the form's
    // while ParentFont is set.
    virtual void SetParent(TForm* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    // Called by the parent form when its font changes.
    void ParentFontChanged();

    // The tooltip text. A control with a hint shows it while the mouse rests on it (as
    // with ShowHint set); an empty hint shows nothing.
    const std::u16string& Hint() const { return hint_; }
    void SetHint(std::u16string_view hint);

    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

protected:
    virtual void HintChanged() {}
    virtual void BoundsChanged(const TRect& old) = 0;
    virtual void VisibleChanged() = 0;
    virtual void FontChanged() = 0;
    virtual void ParentChanged() = 0;

private:
    TForm* parent_ = nullptr;
    TRect bounds_;
    bool visible_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    std::u16string hint_;
};

// Drawn by the form on its own surface, below whatever the form's canvas draws.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    ~TGraphicControl() override;
    // Paints the control within its bounds; the painter is in the form's client coordinates.
    virtual void Paint(QPainter& painter) const = 0;
    // What assistive technology reads out for the control.
    virtual std::u16string AccessibleText() const { return {}; }

protected:
    void Invalidate() const;
    // Tells a listening screen reader that AccessibleText changed.
    void AccessibleTextChanged() const;
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;
    void FontChanged() override;
    void ParentChanged() override;
};

// A window of its own, a child of the form's surface; the canvas never draws over it.
class TWinControl : public TControl {
public:
    // Takes the widget into the control's keeping.
    TWinControl(TComponent* owner, QWidget* widget);
    ~TWinControl() override;

    // Place in the form's tab order from 0; setting it moves the others along.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    bool Focused() const;
    void SetFocus();

    // The Qt widget, for tests that drive it as a user would.
    QWidget* Widget() const { return widget_; }
    // What assistive technology names the control by; the hint is its description.
    void SetAccessibleName(std::u16string_view name);

    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

protected:
    void HintChanged() override;
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;
    void FontChanged() override;
    void ParentChanged() override;

private:
    QPointer<QWidget> widget_;
    bool tabStop_ = true;
};

}  // namespace bajty::vcl
