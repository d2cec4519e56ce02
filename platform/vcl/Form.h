// A form: a top-level window whose own surface shows its colour, its labels and what its
// canvas has drawn, with its windowed controls over them. Width and Height are the outer
// size, the frame that the window manager adds included; controls are placed in client
// coordinates.
#pragma once

#include <QMargins>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Graphics.h"

class QWidget;
class QPainter;
class QRegion;

namespace bajty::vcl {

class TControl;
class TGraphicControl;
class TWinControl;
class TPublished;
class TFormSurface;

class TForm : public TComponent {
public:
    TForm();
    ~TForm() override;

    // The class name that the design's first section must give ("TForm1").
    virtual std::u16string ClassName() const = 0;
    // The resource that holds the design: the class name in capitals ("TFORM1").
    std::u16string DesignResource() const;
    // Builds the designed components from the design resource; raises EDesignError.
    void LoadDesign();
    // Runs OnCreate; an exception that leaves it goes to the application's report.
    void DoCreate();

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string_view caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    TCanvas& Canvas() { return canvas_; }
    // The window icon from the resources ":/icons/<name>-16.png", "-32.png" and ".svg".
    void SetIconName(std::u16string_view name);

    bool Visible() const;
    void Show();
    void Close();

    TNotifyEvent OnCreate;
    // Raised whenever the outer size changes: with the client area, or with the frame.
    TNotifyEvent OnResize;
    TCloseEvent OnClose;

    // The Qt window, for tests that drive or grab it.
    QWidget* Surface() const;
    // The form whose window a widget is, if it is one.
    static const TForm* OfSurface(const QWidget* widget);

    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

    // For the controls of this form.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void InvalidateRect(const TRect& rect);
    int TabOrderOf(const TWinControl* control) const;
    void MoveInTabOrder(TWinControl* control, int order);

    // The controls that the form paints, in the order they joined it (later ones lie over
    // earlier ones).
    const std::vector<TGraphicControl*>& GraphicControls() const { return graphics_; }

    // For the form's window.
    void PaintSurface(QPainter& painter, const QRegion& region) const;
    // The topmost shown graphic control at a point of the client area that has a hint.
    const TControl* HintControlAt(int x, int y) const;
    void SurfaceResized();
    void SurfaceMoved();
    void SurfaceShown();
    // False when OnClose keeps the form open.
    bool SurfaceClosing();

    // What the form's class publishes to its design: fields and handlers by name.
    virtual void PublishMembers(TPublished& published);

private:
    void FontChanged();
    QRegion UncoveredPart(const TRect& rect) const;
    void ShowDrawn(const TRect& rect);
    void ApplyTabOrder();
    void ApplyOuterSize();
    void Resized();
    QMargins Frame() const;
    QSize OuterSize() const;
    int FrameWidth() const;
    int FrameHeight() const;

    TFormSurface* surface_;
    std::u16string caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    TCanvas canvas_;
    std::vector<TControl*> controls_;
    std::vector<TGraphicControl*> graphics_;
    std::vector<TWinControl*> tabOrder_;
    // The outer size asked for, applied again once the window manager's frame is known.
    std::optional<int> outerWidth_;
    std::optional<int> outerHeight_;
    // The outer size that OnResize last reported.
    QSize reportedSize_;
};

}  // namespace bajty::vcl
