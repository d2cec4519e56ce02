// The form's canvas: lines and text drawn onto the form at the moment of the call.
// What is drawn is kept, so the form paints it again whenever it repaints; it lies over
// the form's labels and under its windowed controls.
#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/Graphics.h"

class QPainter;

namespace bajty::vcl {

struct TResolvedFont;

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

    // Drawings are kept within the largest size the form has had; what lies outside is lost.
    void EnsureSize(int width, int height);
    // Paints what has been drawn within the area (client coordinates) onto the form.
    void PaintOnto(QPainter& painter, const QRect& area) const;
    // How many bytes the kept drawings take.
    std::size_t KeptBytes() const;

private:
    // Square pieces of the kept drawings, made when a drawing first touches them, so that an
    // arrow and a banner line keep a few small images rather than one of the form's size.
    static constexpr int TileSize = 64;
    using TTileIndex = std::pair<int, int>;

    // Text on a solid brush covers its extent whole, so it is kept as text and painted over
    // the tiles: drawing it costs nothing until the form repaints its extent. Cells never
    // overlap one another; a drawing onto the tiles that reaches a cell turns it into pixels
    // first, so that what is drawn later lies over what was drawn before.
    struct TTextCell {
        QRect Extent;
        int X = 0;
        int Y = 0;
        QString Text;
        // The text's glyphs laid out, where it stands glyph by glyph at the advances; else empty.
        QGlyphRun Glyphs;
        // Whether the drawing must be cut to the extent.
        bool Clip = true;
        QColor Ink;
        QColor Back;
        const TResolvedFont* Font = nullptr;
    };
    // A text measured in the current font, and its glyphs.
    struct TTextRun {
        int Width = 0;
        QGlyphRun Glyphs;
        // What the glyphs can ink, from the top left of the extent.
        QRect Ink;
    };

    // Runs draw on a painter in client coordinates for every tile the area touches, making
    // the tiles that are missing; the area is cut to the kept size and returned.
    QRect DrawKept(const QRect& area, const std::function<void(QPainter&)>& draw);
    // Turns the cells that the area reaches into pixels of the tiles.
    void FlattenCells(const QRect& area);
    void AddCell(TTextCell cell);
    static void PaintCell(QPainter& painter, const TTextCell& cell);
    const TResolvedFont& CurrentFont() const;
    TTextRun RunOf(std::u16string_view text) const;
    QRect KeptRect() const { return QRect(QPoint(0, 0), keptSize_); }

    std::function<void(const TRect&)> invalidate_;
    std::map<TTileIndex, QImage> tiles_;
    std::vector<TTextCell> cells_;
    QSize keptSize_;
    int penX_ = 0;
    int penY_ = 0;
    mutable TFontData resolvedFor_;
    mutable const TResolvedFont* resolved_ = nullptr;
    // Short texts measured and laid out in the current font: the banner draws one character
    // a tick, and laying it out anew each time costs more than drawing it.
    mutable std::map<std::u16string, TTextRun, std::less<>> runs_;
};

}  // namespace bajty::vcl
