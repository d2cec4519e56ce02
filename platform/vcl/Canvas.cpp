// Drawing onto the retained layer of the form.
#include "platform/vcl/Canvas.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToRgb(color)); }

}  // namespace

TCanvas::TCanvas(std::function<void(const TRect&)> invalidate) : invalidate_(std::move(invalidate)) {}

void TCanvas::EnsureSize(int width, int height) {
    wanted_ = QSize(std::max(width, wanted_.width()), std::max(height, wanted_.height()));
    if (!drawing_.isNull()) Layer();
}

QImage& TCanvas::Layer() {
    if (wanted_.isEmpty() || wanted_ == drawing_.size()) return drawing_;
    QImage grown(wanted_, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter painter(&grown);
    if (!drawing_.isNull()) painter.drawImage(0, 0, drawing_);
    painter.end();
    drawing_ = std::move(grown);
    return drawing_;
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    if (!Layer().isNull()) {
        QPainter painter(&drawing_);
        painter.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(penX_, penY_, x, y);
    }
    const int reach = Pen.Width / 2 + 1;
    invalidate_(TRect{std::min(penX_, x) - reach, std::min(penY_, y) - reach, std::max(penX_, x) + reach + 1,
                      std::max(penY_, y) + reach + 1});
    MoveTo(x, y);
}

void TCanvas::TextOut(int x, int y, std::u16string_view text) {
    const TRect extent = TextExtentAt(x, y, text);
    if (!Layer().isNull()) {
        QPainter painter(&drawing_);
        const QRect area(extent.Left, extent.Top, extent.Width(), extent.Height());
        if (Brush.Style == TBrushStyle::bsSolid) painter.fillRect(area, ToQColor(Brush.Color));
        painter.setFont(QtFont(Font));
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(x, y + MetricsOf(Font).Ascent, ToQString(text));
    }
    invalidate_(extent);
}

int TCanvas::TextWidth(std::u16string_view text) const { return TextWidthOf(Font, text); }

int TCanvas::TextHeight(std::u16string_view) const { return MetricsOf(Font).Height(); }

TRect TCanvas::TextExtentAt(int x, int y, std::u16string_view text) const {
    return TRect{x, y, x + TextWidth(text), y + TextHeight(text)};
}

void TCanvas::Erase(const TRect& rect) {
    if (!drawing_.isNull()) {
        QPainter painter(&drawing_);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), Qt::transparent);
    }
    invalidate_(rect);
}

}  // namespace bajty::vcl
