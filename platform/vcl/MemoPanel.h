// The text panel as it is shown until someone works in it: painted from cached line layouts
// with the frame, margin, wrapping and scroll position of the editor that then takes its place.
#pragma once

#include <QFrame>
#include <QTextOption>
#include <functional>
#include <memory>
#include <vector>

class QTextLayout;

namespace bajty::vcl {

// A shown line: a paragraph and one of the lines it is wrapped into.
struct TMemoLine {
    int Paragraph = 0;
    int Line = 0;
};

class TMemoPanel final : public QFrame {
public:
    // The blank around the text, as the editor's document has it.
    static constexpr int DocumentMargin = 2;
    // Called with the event by which the user starts working in the panel.
    using TWake = std::function<void(QEvent&)>;

    explicit TMemoPanel(TWake wake);
    ~TMemoPanel() override;

    // The paragraphs as held, LF between them: what the editor is given.
    QString Text() const;
    // The text as the editor gives it back, which shows no-break spaces as spaces and line
    // separators as line breaks.
    QString PlainText() const;
    qsizetype Length() const { return length_; }
    bool EndsInBreak() const { return paragraphs_.back().Text.isEmpty(); }
    const QString& LastParagraph() const { return paragraphs_.back().Text; }
    // The whole text anew, shown from its top with the caret at the start.
    void SetText(const QString& text);
    // Text after the last character; the last line is then scrolled fully into view, as the
    // editor's caret would be there.
    void Append(const QString& addition);

    QTextOption::WrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(QTextOption::WrapMode mode);
    // Where the editor's caret would be: at the end after Append, else at the start.
    bool CaretAtEnd() const { return caretAtEnd_; }
    TMemoLine Top() const { return top_; }
    // The first shown line counted over the whole text, as the editor's scroll bar counts.
    int TopLineNumber() const;
    // Where a paragraph lies, in the coordinates of the area within the frame.
    QRectF ParagraphPlace(int paragraph) const;
    int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // A paragraph scrolled above the shown area keeps only the count of its lines.
    struct TParagraph {
        QString Text;
        mutable std::unique_ptr<QTextLayout> Layout;
        mutable int LineCount = 0;
    };
    QTextLayout& LayoutOf(int paragraph) const;
    int LineCountOf(int paragraph) const;
    qreal HeightOf(int paragraph) const;
    qreal TopOffset(TMemoLine top) const;
    void ForgetLayouts();
    void Changed();
    void ShowLastLine();
    void ScrollTo(TMemoLine top);
    void Split(QStringView text, bool intoLast);

    TWake wake_;
    std::vector<TParagraph> paragraphs_;
    qsizetype length_ = 0;
    QTextOption::WrapMode wrapMode_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    TMemoLine top_;
    bool caretAtEnd_ = false;
};

}  // namespace bajty::vcl
