// The form's canvas: lines and text drawn onto the form at the moment of the call.
// What is drawn is kept, so the form paints it again whenever it repaints; it lies over
// the form's labels and under its windowed controls.
#pragma once

#include <QImage>
#include <functional>
#include <string_view>

#include "platform/vcl/Graphics.h"

namespace bajty::vcl {

class TCanvas {
public:
    // invalidate is told the area each drawing touched, so that it is shown.
    explicit TCanvas(std::function<void(const TRect&)> invalidate);

    TPen Pen;
    TBrush Brush;
    TFontData Font;

    void MoveTo(int x, int y);
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // The text with its top-left corner at (x, y); with a solid brush on the brush's colour.
    void TextOut(int x, int y, std::u16string_view text);
    int TextWidth(std::u16string_view text) const;
    int TextHeight(std::u16string_view text) const;
    TRect TextExtentAt(int x, int y, std::u16string_view text) const;
    // Gives the area back to the form's own surface: what was drawn there is gone.
    void Erase(const TRect& rect);

    // What has been drawn, transparent elsewhere; grows with the form and never loses content.
    // Null until the first drawing, so that a form that draws nothing costs nothing.
    const QImage& Drawing() const { return drawing_; }
    void EnsureSize(int width, int height);

private:
    // The layer at the size the form has now, created at the first drawing.
    QImage& Layer();
    std::function<void(const TRect&)> invalidate_;
    QImage drawing_;
    QSize wanted_;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace bajty::vcl
