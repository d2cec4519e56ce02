// Drawing onto the kept drawings of the form, in tiles.
#include "platform/vcl/Canvas.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToRgb(color)); }

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

TRect ToTRect(const QRect& rect) { return TRect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

// The tile that holds a coordinate; coordinates are never negative here.
int TileOf(int coordinate, int size) { return coordinate / size; }

}  // namespace

TCanvas::TCanvas(std::function<void(const TRect&)> invalidate) : invalidate_(std::move(invalidate)) {}

void TCanvas::EnsureSize(int width, int height) {
    keptSize_ = QSize(std::max(width, keptSize_.width()), std::max(height, keptSize_.height()));
}

const TResolvedFont& TCanvas::CurrentFont() const {
    if (!resolved_ || !(resolvedFor_ == Font)) {
        resolvedFor_ = Font;
        resolved_ = &ResolveFont(Font);
    }
    return *resolved_;
}

QRect TCanvas::DrawKept(const QRect& area, const std::function<void(QPainter&)>& draw) {
    const QRect kept = area.intersected(QRect(QPoint(0, 0), keptSize_));
    if (kept.isEmpty()) return kept;
    for (int row = TileOf(kept.top(), TileSize); row <= TileOf(kept.bottom(), TileSize); ++row) {
        for (int column = TileOf(kept.left(), TileSize); column <= TileOf(kept.right(), TileSize); ++column) {
            QImage& tile = tiles_[{column, row}];
            if (tile.isNull()) {
                tile = QImage(TileSize, TileSize, QImage::Format_ARGB32_Premultiplied);
                tile.fill(Qt::transparent);
            }
            QPainter painter(&tile);
            painter.translate(-column * TileSize, -row * TileSize);
            painter.setClipRect(kept);
            draw(painter);
        }
    }
    return kept;
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    const int reach = Pen.Width / 2 + 1;
    const QRect area = QRect(QPoint(std::min(penX_, x) - reach, std::min(penY_, y) - reach),
                             QPoint(std::max(penX_, x) + reach, std::max(penY_, y) + reach));
    const QPen pen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QLine line(penX_, penY_, x, y);
    const QRect drawn = DrawKept(area, [&](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(line);
    });
    if (!drawn.isEmpty()) invalidate_(ToTRect(drawn));
    MoveTo(x, y);
}

void TCanvas::TextOut(int x, int y, std::u16string_view text) {
    const TResolvedFont& font = CurrentFont();
    const QRect extent = ToQRect(TextExtentAt(x, y, text));
    // The emboldened copy reaches a pixel further right.
    const QRect area = extent.adjusted(0, 0, font.Embolden ? 1 : 0, 0);
    const QString line = ToQString(text);
    const QRect drawn = DrawKept(area, [&](QPainter& painter) {
        if (Brush.Style == TBrushStyle::bsSolid) painter.fillRect(extent, ToQColor(Brush.Color));
        painter.setFont(font.Font);
        painter.setPen(ToQColor(Font.Color));
        DrawTextLine(painter, font, x, y + font.Metrics.Ascent, line);
    });
    if (!drawn.isEmpty()) invalidate_(ToTRect(drawn));
}

int TCanvas::TextWidth(std::u16string_view text) const {
    return CurrentFont().QtMetrics.horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(std::u16string_view) const { return CurrentFont().Metrics.Height(); }

TRect TCanvas::TextExtentAt(int x, int y, std::u16string_view text) const {
    return TRect{x, y, x + TextWidth(text), y + TextHeight(text)};
}

void TCanvas::Erase(const TRect& rect) {
    const QRect area = ToQRect(rect);
    for (auto& [index, tile] : tiles_) {
        const QRect bounds(index.first * TileSize, index.second * TileSize, TileSize, TileSize);
        if (!bounds.intersects(area)) continue;
        QPainter painter(&tile);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area.intersected(bounds).translated(-bounds.topLeft()), Qt::transparent);
    }
    invalidate_(rect);
}

void TCanvas::PaintOnto(QPainter& painter, const QRect& area) const {
    for (const auto& [index, tile] : tiles_) {
        const QRect bounds(index.first * TileSize, index.second * TileSize, TileSize, TileSize);
        const QRect shown = bounds.intersected(area);
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), tile, shown.translated(-bounds.topLeft()));
    }
}

std::size_t TCanvas::KeptBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : tiles_) bytes += static_cast<std::size_t>(entry.second.sizeInBytes());
    return bytes;
}

}  // namespace bajty::vcl
