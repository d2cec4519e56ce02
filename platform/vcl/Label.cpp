// Label painting and sizing.
#include "platform/vcl/Label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include "platform/vcl/DesignFile.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Breaks at blanks so that each line fits the width, as long as it has more than one word.
QStringList WrapLines(const QFontMetrics& metrics, const QString& text, int width) {
    // With 6 pixels a character and a width of 60, "one two three" first grows to "one two" (42).
    // Adding "three" would make 78, so it starts the second line. An empty text gives one empty
    // line.
    QStringList lines;
    QString line;
    bool first = true;
    for (const QString& word : text.split(u' ')) {
        if (first) {
            line = word;
            first = false;
            continue;
        }
        const QString candidate = line + u' ' + word;
        // A single word wider than the label keeps a line to itself and overflows. The trimmed
        // test stops leading blanks from producing an empty line of their own.
        if (metrics.horizontalAdvance(candidate) > width && !line.trimmed().isEmpty()) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

}  // namespace

// font_ points into the fonts that ResolveFont keeps for the life of the process, so the label
// neither owns nor frees it.
TLabel::TLabel(TComponent* owner) : TGraphicControl(owner), font_(&ResolveFont(Font().Data())) {
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(std::u16string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // The old lines must go before AdjustSize, which counts Lines() for a wrapped label; at an
    // unchanged width it would get those of the old caption.
    lines_.reset();
    AdjustSize();
    Invalidate();
    AccessibleTextChanged();
    NameFocusControl();
}

void TLabel::SetFocusControl(TWinControl* control) {
    focusControl_ = control;
    if (!control) {
        delete buddy_.data();
        return;
    }
    if (!buddy_) {
        // The label's text is drawn by Paint, not by this QLabel. It stays hidden and only carries
        // Qt's buddy link between the caption and the control.
        buddy_ = new QLabel;
        buddy_->setTextFormat(Qt::PlainText);
        buddy_->hide();
    }
    // As a sibling of the control it now belongs to the same parent widget, which deletes it if it
    // goes first.
    buddy_->setParent(control->Widget()->parentWidget());
    buddy_->setBuddy(control->Widget());
    NameFocusControl();
}

void TLabel::NameFocusControl() {
    if (!focusControl_) return;
    focusControl_->SetAccessibleName(caption_);
    buddy_->setText(ToQString(caption_));
}

TLabel::~TLabel() { delete buddy_.data(); }

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    lines_.reset();
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged() {
    // Resolved before AdjustSize, which measures with font_.
    font_ = &ResolveFont(Font().Data());
    lines_.reset();
    AdjustSize();
    TGraphicControl::FontChanged();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustSize does nothing while the design is loading, so the order of Caption, WordWrap and
    // the bounds there does not matter; the size is settled here.
    AdjustSize();
}

const QStringList& TLabel::Lines() const {
    // A new width is noticed here, so changing the bounds needs no reset; caption, font and
    // wrapping changes clear lines_ themselves.
    if (!lines_ || linesWidth_ != Width()) {
        lines_ =
            wordWrap_ ? WrapLines(font_->QtMetrics, ToQString(caption_), Width()) : QStringList{ToQString(caption_)};
        linesWidth_ = Width();
    }
    return *lines_;
}

void TLabel::AdjustSize() {
    if (!autoSize_ || Loading()) return;
    const int lineHeight = font_->Metrics.Height();
    if (!wordWrap_) {
        SetBounds(Left(), Top(), font_->QtMetrics.horizontalAdvance(ToQString(caption_)), lineHeight);
        return;
    }
    // Wrapping keeps the width and changes only the height: three lines of 13 pixels make 39.
    SetBounds(Left(), Top(), Width(), static_cast<int>(Lines().size()) * lineHeight);
}

void TLabel::Paint(QPainter& painter) const {
    const QRect area(Left(), Top(), Width(), Height());
    const QColor background = QColor::fromRgb(ColorToRgb(Parent() ? Parent()->Color() : clBtnFace));
    painter.save();
    // Intersecting keeps the clip that the form has set for the part being repainted, and cuts off
    // text that overflows the label.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, background);
    painter.setFont(font_->Font);
    painter.setPen(QColor::fromRgb(ColorToRgb(Font().Color())));
    // Lines stand at the layout's line height, which can differ from Qt's own for the font.
    int y = Top() + font_->Metrics.Ascent;
    // y is a baseline, not a line's top. With Top 20, ascent 11 and descent 2, the lines stand at
    // 31, 44 and so on.
    for (const QString& line : Lines()) {
        DrawTextLine(painter, *font_, Left(), y, line);
        y += font_->Metrics.Height();
    }
    painter.restore();
}

bool TLabel::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    const std::u16string& name = property.Name();
    if (name == u"Caption")
        SetCaption(property.AsString());
    else if (name == u"AutoSize")
        SetAutoSize(property.AsBoolean());
    else if (name == u"WordWrap")
        SetWordWrap(property.AsBoolean());
    else
        return TGraphicControl::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
