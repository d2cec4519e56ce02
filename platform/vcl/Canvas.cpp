// Drawing onto the kept drawings of the form, in tiles.
#include "platform/vcl/Canvas.h"

#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Keeps what the program draws in two layers, a sparse map of square image tiles and a list of
// text cells painted over them. Text on a solid brush becomes a cell unless its font is
// emboldened; lines and other text are painted into the tiles, after the cells they reach have
// been flattened there. PaintOnto later replays the tiles and then the cells. Drawings are cut to
// the size given through EnsureSize, so nothing is kept before its first call, and the area
// touched is reported through the callback.
QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToRgb(color)); }

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

// QRect's right and bottom are the last pixels inside, while TRect's are one past them: left 10
// and width 5 give a right() of 14 and a Right of 15.
TRect ToTRect(const QRect& rect) { return TRect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

// Text of these scripts stands glyph by glyph at the font's advances: the canvas draws in
// monospaced and sans faces without kerning (see FontMapping.cpp), whose shaping maps each
// such character to its own glyph. So its glyph run can be laid out once and drawn as it
// stands; other text is drawn shaped.
bool StandsGlyphByGlyph(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return !c.isSurrogate() && !c.isMark() &&
               (script == QChar::Script_Common || script == QChar::Script_Latin || script == QChar::Script_Greek ||
                script == QChar::Script_Cyrillic);
    });
}

// The glyphs of the text laid out from the origin, or none where the font lacks one of
// them (another font would stand in) or draws lines of its own through the text.
QGlyphRun LayOutGlyphs(const QFont& font, const QString& text) {
    if (font.underline() || font.strikeOut() || font.overline() || !StandsGlyphByGlyph(text)) return {};
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0u)) return {};
    QList<QPointF> positions;
    QPointF at;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs)) {
        positions << at;
        at += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

// The pixels the glyphs can ink, from the top left of their extent: each glyph's box, and a
// pixel more on the right where a glyph stands between two pixels.
QRect InkOf(const QGlyphRun& run, int ascent) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QRectF ink;
    bool between = false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        ink |= raw.boundingRect(glyphs[i]).translated(positions[i]);
        between = between || positions[i].x() != std::floor(positions[i].x());
    }
    // Glyph boxes are relative to the baseline, so moving them down by the ascent measures them
    // from the top of the text. toAlignedRect rounds outwards to whole pixels.
    return ink.translated(0, ascent).toAlignedRect().adjusted(0, 0, between ? 1 : 0, 0);
}

// The tile that holds a coordinate; coordinates are never negative here.
int TileOf(int coordinate, int size) { return coordinate / size; }

}  // namespace

// The callback must be callable, as drawings invoke it without testing it.
TCanvas::TCanvas(std::function<void(const TRect&)> invalidate) : invalidate_(std::move(invalidate)) {}

// Width and height grow separately and never shrink: 300 by 100 followed by 200 by 150 keeps 300
// by 150.
void TCanvas::EnsureSize(int width, int height) {
    keptSize_ = QSize(std::max(width, keptSize_.width()), std::max(height, keptSize_.height()));
}

// Font is a public field that can change unannounced, so it is compared with the last one resolved
// at each call. The laid-out runs are dropped only when another resolved font results. That font
// is held by address here and in the cells, so it must outlive both.
const TResolvedFont& TCanvas::CurrentFont() const {
    if (!resolved_ || !(resolvedFor_ == Font)) {
        resolvedFor_ = Font;
        const TResolvedFont* resolved = &ResolveFont(Font);
        if (resolved != resolved_) runs_.clear();
        resolved_ = resolved;
    }
    return *resolved_;
}

// draw runs once for each tile touched, so it must give the same picture every time. An area from
// x 60 to 70 touches columns 0 and 1; in column 1 the painter is shifted by -64, so client x 70
// lands at 6.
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

// A cell that is only touched is still painted into the tiles whole, because it then leaves the
// list whole. Cells do not overlap, so the order of painting them does not matter.
void TCanvas::FlattenCells(const QRect& area) {
    std::erase_if(cells_, [&](const TTextCell& cell) {
        if (!cell.Extent.intersects(area)) return false;
        DrawKept(cell.Extent, [&](QPainter& painter) { PaintCell(painter, cell); });
        return true;
    });
}

// A new cell hides the cells it covers whole; those it covers in part become pixels.
void TCanvas::AddCell(TTextCell cell) {
    // Covered cells go first, so that FlattenCells does not spend tiles on pixels the new cell
    // would hide.
    std::erase_if(cells_, [&](const TTextCell& old) { return cell.Extent.contains(old.Extent); });
    FlattenCells(cell.Extent);
    cells_.push_back(std::move(cell));
}

void TCanvas::PaintCell(QPainter& painter, const TTextCell& cell) {
    // The clip, pen and font set here must not carry over to the next cell painted with the same
    // painter.
    painter.save();
    // Intersecting keeps a clip the caller has set, such as the kept area in DrawKept.
    if (cell.Clip) painter.setClipRect(cell.Extent, Qt::IntersectClip);
    painter.fillRect(cell.Extent, cell.Back);
    painter.setPen(cell.Ink);
    const int baseline = cell.Y + cell.Font->Metrics.Ascent;
    if (!cell.Glyphs.isEmpty()) {
        painter.drawGlyphRun(QPointF(cell.X, baseline), cell.Glyphs);
    } else {
        painter.setFont(cell.Font->Font);
        DrawTextLine(painter, *cell.Font, cell.X, baseline, cell.Text);
    }
    painter.restore();
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    // Leaves room for the pen's thickness and round ends: a width of 3 gives 2 pixels on every
    // side.
    const int reach = Pen.Width / 2 + 1;
    const QRect area = QRect(QPoint(std::min(penX_, x) - reach, std::min(penY_, y) - reach),
                             QPoint(std::max(penX_, x) + reach, std::max(penY_, y) + reach));
    const QPen pen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QLine line(penX_, penY_, x, y);
    // Must come before the drawing: a cell left in the list would be painted over the new line.
    FlattenCells(area);
    const QRect drawn = DrawKept(area, [&](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(line);
    });
    if (!drawn.isEmpty()) invalidate_(ToTRect(drawn));
    // The pen moves even when the line lay wholly outside the kept size.
    MoveTo(x, y);
}

void TCanvas::TextOut(int x, int y, std::u16string_view text) {
    const TResolvedFont& font = CurrentFont();
    const QRect extent = ToQRect(TextExtentAt(x, y, text));
    const QString line = ToQString(text);
    // The emboldened copy reaches a pixel beyond the extent, so such text goes to the tiles.
    if (Brush.Style == TBrushStyle::bsSolid && !font.Embolden) {
        const QRect kept = extent.intersected(KeptRect());
        if (kept.isEmpty()) return;
        const TTextRun run = RunOf(text);
        // Glyphs that stay inside the extent need no clip, which costs more than they do.
        const bool clip = run.Glyphs.isEmpty() || !kept.contains(run.Ink.translated(x, y));
        // The extent is cut to the kept size but x and y are not, so the glyphs of partly visible
        // text stay in place. Colours are copied, so later changes to Font or Brush leave the cell
        // as it is.
        AddCell(TTextCell{kept, x, y, line, run.Glyphs, clip, ToQColor(Font.Color), ToQColor(Brush.Color), &font});
        invalidate_(ToTRect(kept));
        return;
    }
    const QRect area = extent.adjusted(0, 0, font.Embolden ? 1 : 0, 0);
    FlattenCells(area);
    const QRect drawn = DrawKept(area, [&](QPainter& painter) {
        if (Brush.Style == TBrushStyle::bsSolid) painter.fillRect(extent, ToQColor(Brush.Color));
        painter.setFont(font.Font);
        painter.setPen(ToQColor(Font.Color));
        DrawTextLine(painter, font, x, y + font.Metrics.Ascent, line);
    });
    if (!drawn.isEmpty()) invalidate_(ToTRect(drawn));
}

TCanvas::TTextRun TCanvas::RunOf(std::u16string_view text) const {
    // Must precede the lookup, since it empties the runs when the font has changed.
    const TResolvedFont& font = CurrentFont();
    if (const auto found = runs_.find(text); found != runs_.end()) return found->second;
    const QString line = ToQString(text);
    TTextRun run{font.QtMetrics.horizontalAdvance(line), LayOutGlyphs(font.Font, line), QRect()};
    if (!run.Glyphs.isEmpty()) run.Ink = InkOf(run.Glyphs, font.Metrics.Ascent);
    // Short texts only, and not without end.
    if (text.size() <= 8) {
        // The 257th distinct text empties the whole store before it is added. Callers get copies,
        // so no run they hold is lost.
        if (runs_.size() >= 256) runs_.clear();
        runs_.emplace(text, run);
    }
    return run;
}

int TCanvas::TextWidth(std::u16string_view text) const { return RunOf(text).Width; }

int TCanvas::TextHeight(std::u16string_view) const { return CurrentFont().Metrics.Height(); }

TRect TCanvas::TextExtentAt(int x, int y, std::u16string_view text) const {
    return TRect{x, y, x + TextWidth(text), y + TextHeight(text)};
}

void TCanvas::Erase(const TRect& rect) {
    const QRect area = ToQRect(rect);
    std::erase_if(cells_, [&](const TTextCell& cell) { return area.contains(cell.Extent); });
    // Cells only partly inside the area become pixels before the tiles are cleared, so their parts
    // outside it survive.
    FlattenCells(area);
    for (auto& [index, tile] : tiles_) {
        const QRect bounds(index.first * TileSize, index.second * TileSize, TileSize, TileSize);
        if (!bounds.intersects(area)) continue;
        QPainter painter(&tile);
        // Painting a transparent colour in the default mode would change nothing; this mode resets
        // the pixels. The tiles themselves stay allocated.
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
    for (const TTextCell& cell : cells_) {
        // A cell is painted whole even where it reaches beyond the area; only the tiles are cut to
        // it.
        if (cell.Extent.intersects(area)) PaintCell(painter, cell);
    }
}

// Counts 16384 bytes for each tile, 64 by 64 pixels of 4 bytes, even if erased, plus the cells
// with their text. Glyph data and the stored runs are not included.
std::size_t TCanvas::KeptBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : tiles_) bytes += static_cast<std::size_t>(entry.second.sizeInBytes());
    for (const TTextCell& cell : cells_)
        bytes += sizeof cell + static_cast<std::size_t>(cell.Text.size()) * sizeof(QChar);
    return bytes;
}

}  // namespace bajty::vcl
