// The light text panel: paragraphs with their layouts made when first shown, painted and
// scrolled by the rules of Qt's plain text editor, and exposed as editable text.
#include "platform/vcl/MemoPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace bajty::vcl {
namespace {

// The characters at which the editor's document starts a new paragraph.
bool BreaksParagraph(QChar c) {
    const char16_t unit = c.unicode();
    return unit == u'\n' || unit == QChar::ParagraphSeparator || unit == 0xFDD0 || unit == 0xFDD1;
}

// Editable text whose value is the whole text; any action wakes the editor.
class TMemoPanelAccessible final : public QAccessibleWidget {
public:
    explicit TMemoPanelAccessible(TMemoPanel* panel) : QAccessibleWidget(panel, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Panel()->PlainText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.focusable = true;
        return state;
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action != QAccessibleActionInterface::setFocusAction()) return;
        // As the focus coming in, also while the window is not active.
        QFocusEvent wake(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(Panel(), &wake);
    }

private:
    TMemoPanel* Panel() const { return static_cast<TMemoPanel*>(widget()); }
};

QAccessibleInterface* PanelAccessibleFactory(const QString&, QObject* object) {
    auto* panel = dynamic_cast<TMemoPanel*>(object);
    return panel ? new TMemoPanelAccessible(panel) : nullptr;
}

}  // namespace

TMemoPanel::TMemoPanel(TWake wake) : wake_(std::move(wake)) {
    static const bool installed = (QAccessible::installFactory(PanelAccessibleFactory), true);
    (void)installed;
    paragraphs_.emplace_back();
    // As the editor's scroll area: a sunken styled panel, focus by Tab and click, drops and
    // input methods taken, the text cursor over the text.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
}

TMemoPanel::~TMemoPanel() = default;

QString TMemoPanel::Text() const {
    QString text;
    text.reserve(length_);
    for (const TParagraph& paragraph : paragraphs_) {
        if (&paragraph != &paragraphs_.front()) text += u'\n';
        text += paragraph.Text;
    }
    return text;
}

QString TMemoPanel::PlainText() const {
    QString text = Text();
    for (QChar& c : text) {
        if (c == QChar::Nbsp) c = u' ';
        if (c == QChar::LineSeparator) c = u'\n';
    }
    return text;
}

void TMemoPanel::Split(QStringView text, bool intoLast) {
    if (!intoLast) paragraphs_.clear();
    if (!intoLast) paragraphs_.emplace_back();
    paragraphs_.back().Layout.reset();
    paragraphs_.back().LineCount = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !BreaksParagraph(text[i])) continue;
        paragraphs_.back().Text += text.mid(start, i - start);
        if (i < text.size()) paragraphs_.emplace_back();
        start = i + 1;
    }
    length_ = intoLast ? length_ + text.size() : text.size();
}

void TMemoPanel::SetText(const QString& text) {
    Split(text, false);
    top_ = TMemoLine{};
    caretAtEnd_ = false;
    Changed();
}

void TMemoPanel::Append(const QString& addition) {
    Split(addition, true);
    caretAtEnd_ = true;
    ShowLastLine();
    Changed();
}

// Shown anew, and told to a screen reader that is listening.
void TMemoPanel::Changed() {
    update();
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent notice(this, PlainText());
    QAccessible::updateAccessibility(&notice);
}

void TMemoPanel::SetWrapMode(QTextOption::WrapMode mode) {
    if (mode == wrapMode_) return;
    wrapMode_ = mode;
    ForgetLayouts();
}

void TMemoPanel::ForgetLayouts() {
    for (TParagraph& paragraph : paragraphs_) {
        paragraph.Layout.reset();
        paragraph.LineCount = 0;
    }
    // The first shown paragraph stays; a line beyond its new end goes to its last.
    top_.Line = std::min(top_.Line, LayoutOf(top_.Paragraph).lineCount() - 1);
    update();
}

// Laid out as the editor's document lays out a paragraph: lines the width within the margins,
// each below the one before, leading included.
QTextLayout& TMemoPanel::LayoutOf(int paragraph) const {
    const TParagraph& held = paragraphs_[static_cast<std::size_t>(paragraph)];
    if (held.Layout) return *held.Layout;
    held.Layout = std::make_unique<QTextLayout>(held.Text, font());
    QTextLayout& layout = *held.Layout;
    QTextOption option;
    option.setWrapMode(wrapMode_);
    layout.setTextOption(option);
    // Kept shaped, so that painting again does not shape the text again.
    layout.setCacheEnabled(true);
    const int width = contentsRect().width();
    const qreal lineWidth = (width > 0 ? qreal(width) : qreal(INT_MAX)) - 2 * DocumentMargin;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(DocumentMargin, height));
        height += line.height();
        if (line.leading() < 0) height += qCeil(line.leading());
    }
    layout.endLayout();
    held.LineCount = layout.lineCount();
    return layout;
}

// The last paragraph has the bottom margin below it.
qreal TMemoPanel::HeightOf(int paragraph) const {
    const qreal height = LayoutOf(paragraph).boundingRect().bottom();
    return paragraph + 1 == ParagraphCount() ? height + DocumentMargin : height;
}

// Where the top paragraph's origin lies in the area within the frame: the top margin shows
// only above the very first line.
qreal TMemoPanel::TopOffset(TMemoLine top) const {
    if (top.Line > 0) return -LayoutOf(top.Paragraph).lineAt(top.Line - 1).naturalTextRect().bottom();
    return top.Paragraph == 0 ? DocumentMargin : 0;
}

int TMemoPanel::LineCountOf(int paragraph) const {
    const TParagraph& held = paragraphs_[static_cast<std::size_t>(paragraph)];
    if (held.LineCount == 0) held.LineCount = LayoutOf(paragraph).lineCount();
    return held.LineCount;
}

int TMemoPanel::TopLineNumber() const {
    int number = top_.Line;
    for (int paragraph = 0; paragraph < top_.Paragraph; ++paragraph) number += LineCountOf(paragraph);
    return number;
}

QRectF TMemoPanel::ParagraphPlace(int paragraph) const {
    qreal y = TopOffset(top_);
    for (int p = top_.Paragraph; p < paragraph; ++p) y += HeightOf(p);
    for (int p = top_.Paragraph; p > paragraph; --p) y -= HeightOf(p - 1);
    const QTextLayout& layout = LayoutOf(paragraph);
    const QRectF first = layout.lineAt(0).naturalTextRect();
    const QRectF last = layout.lineAt(layout.lineCount() - 1).naturalTextRect();
    return QRectF(0, y + first.top(), contentsRect().width(), last.bottom() - first.top());
}

// The editor's rule for a caret below the shown area: the first line from which the caret's
// line still fits, bottom edge included, goes to the top.
void TMemoPanel::ShowLastLine() {
    const qreal height = contentsRect().height();
    const int last = ParagraphCount() - 1;
    const QTextLayout& lastLayout = LayoutOf(last);
    const int caretLine = lastLayout.lineCount() - 1;
    const qreal caretBottom = lastLayout.lineAt(caretLine).naturalTextRect().bottom();
    qreal lastTop = TopOffset(top_);
    for (int p = top_.Paragraph; p < last && lastTop < height; ++p) lastTop += HeightOf(p);
    if (lastTop + caretBottom < height) return;
    TMemoLine best{last, caretLine};
    qreal above = 0;
    for (int p = last; p >= 0; --p) {
        if (p < last) above += HeightOf(p);
        const QTextLayout& layout = LayoutOf(p);
        for (int line = p == last ? caretLine : layout.lineCount() - 1; line >= 0; --line) {
            const qreal lineTop = line > 0 ? layout.lineAt(line - 1).naturalTextRect().bottom() - above
                                           : (p == 0 ? -DocumentMargin : 0) - above;
            if (caretBottom - lineTop > height) {
                ScrollTo(best);
                return;
            }
            best = TMemoLine{p, line};
        }
    }
    ScrollTo(best);
}

// The layouts of paragraphs that went above the shown area are let go: a panel of many
// pointer lines holds little more than their text.
void TMemoPanel::ScrollTo(TMemoLine top) {
    for (int p = top_.Paragraph; p < top.Paragraph; ++p) {
        TParagraph& gone = paragraphs_[static_cast<std::size_t>(p)];
        if (!gone.Layout) continue;
        gone.LineCount = gone.Layout->lineCount();
        gone.Layout.reset();
    }
    top_ = top;
}

void TMemoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    painter.fillRect(area, palette().brush(QPalette::Base));
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    QPointF origin(area.left(), area.top() + TopOffset(top_));
    for (int p = top_.Paragraph; p < ParagraphCount() && origin.y() <= area.bottom(); ++p) {
        LayoutOf(p).draw(&painter, origin);
        origin.ry() += HeightOf(p);
    }
}

void TMemoPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ForgetLayouts();
}

void TMemoPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) ForgetLayouts();
}

QVariant TMemoPanel::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return true;
    return QFrame::inputMethodQuery(query);
}

// Whatever the user does in the panel hands it to the editor first.
bool TMemoPanel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::InputMethod:
        if (!wake_) break;
        // The call leaves this panel retired; the handler must not be the one it frees.
        {
            const TWake wake = wake_;
            wake(*event);
        }
        return true;
    default:
        break;
    }
    return QFrame::event(event);
}

}  // namespace bajty::vcl
