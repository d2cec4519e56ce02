// The text panel: one model of its text over the light panel and, once the user works in
// it, over the QPlainTextEdit that takes the panel's place.
#include "platform/vcl/Memo.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/MemoPanel.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// Every CR LF, lone CR and lone LF becomes one LF.
std::u16string NormalizeLineBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Qt wraps a paragraph at word boundaries and a word wider than the panel anywhere, but for
// each line of such a word it first seeks a word boundary up to the word's end: a run of N
// characters without a blank takes time in N squared (a megabyte on one line, 25 s). A text
// with a run longer than this is wrapped anywhere instead, which breaks such runs the same way.
constexpr qsizetype LongRunLength = 1024;

bool HasLongRun(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongRunLength) return true;
    }
    return false;
}

// The paragraphs that a change of the document touched.
bool ChangedParagraphsHaveLongRun(const QTextDocument& document, int from, int added) {
    const QTextBlock last = document.findBlock(from + added);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        if (HasLongRun(block.text())) return true;
        if (block == last) break;
    }
    return false;
}

}  // namespace

class TMemo::TLines final : public TStrings {
public:
    explicit TLines(TMemo& owner) : owner_(owner) {}

    int Count() const override { return static_cast<int>(rtl::SplitTextLines(Text()).size()); }

    std::u16string Strings(int index) const override {
        return rtl::SplitTextLines(Text()).at(static_cast<std::size_t>(index));
    }

    // The line goes after the last one; a line break goes before it unless the text ends in one.
    // Only the text's length and end are looked at, so that a panel of many pointer lines
    // takes one more as fast as the first. The new line ends up in view.
    void Add(std::u16string_view line) override {
        const auto length = static_cast<std::size_t>(owner_.TextLength());
        std::u16string addition = owner_.EndsInBreak() ? std::u16string() : u"\n";
        addition += NormalizeLineBreaks(line);
        if (length + addition.size() > MemoCapacity) throw EOutOfResources(std::u16string(InsertLineMessage));
        owner_.Append(ToQString(addition));
    }

    void Clear() override { owner_.ClearText(); }

    std::u16string Text() const override { return FromQString(owner_.PlainText()); }

    // A text beyond the capacity leaves the panel as it was; the same text changes nothing.
    void SetText(std::u16string_view text) override {
        const std::u16string normalized = NormalizeLineBreaks(text);
        if (normalized.size() > MemoCapacity) throw EOutOfResources(std::u16string(MemoCapacityMessage));
        if (normalized == Text()) return;
        const QString shown = ToQString(normalized);
        owner_.WrapFor(shown);
        const QScopedValueRollback replacing(owner_.replacingText_, true);
        owner_.Replace(shown);
    }

protected:
    std::size_t TextCapacity() const override { return MemoCapacity; }
    std::u16string_view CapacityMessage() const override { return MemoCapacityMessage; }

private:
    TMemo& owner_;
};

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new TMemoPanel([this](QEvent& event) { Wake(event); })),
      lines_(std::make_unique<TLines>(*this)),
      panel_(static_cast<TMemoPanel*>(Widget())) {
    SetWordWrap(true);
    SetScrollBars(TScrollStyle::ssNone);
    SetBounds(0, 0, 185, 89);
}

// A light panel that the editor replaced may still wait for its deferred deletion.
TMemo::~TMemo() {
    if (edit_) delete panel_.data();
}

TStrings& TMemo::Lines() { return *lines_; }

qsizetype TMemo::TextLength() const { return edit_ ? edit_->document()->characterCount() - 1 : panel_->Length(); }

bool TMemo::EndsInBreak() const {
    if (!edit_) return panel_->EndsInBreak();
    const QTextDocument* document = edit_->document();
    const int length = document->characterCount() - 1;
    return length == 0 || document->characterAt(length - 1) == QChar::ParagraphSeparator;
}

void TMemo::Append(const QString& addition) {
    if (!edit_) {
        // As the editor's check of what a change brought.
        if (wordWrap_ && !wrapAnywhere_ && HasLongRun(QString(panel_->LastParagraph() + addition)))
            SetWrapAnywhere(true);
        panel_->Append(addition);
        return;
    }
    QTextCursor cursor(edit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(addition);
    // As a memo does: the caret goes to the new line and the panel scrolls it into view.
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

void TMemo::Replace(const QString& text) {
    if (edit_)
        edit_->setPlainText(text);
    else
        panel_->SetText(text);
}

void TMemo::ClearText() {
    if (edit_)
        edit_->clear();
    else
        panel_->SetText(QString());
}

QString TMemo::PlainText() const { return edit_ ? edit_->toPlainText() : panel_->PlainText(); }

int TMemo::FirstVisibleLine() const { return edit_ ? edit_->verticalScrollBar()->value() : panel_->TopLineNumber(); }

QPlainTextEdit* TMemo::TextEdit() { return edit_ ? edit_ : MakeEditor(Qt::OtherFocusReason); }

QPlainTextEdit* TMemo::MakeEditor(Qt::FocusReason reason) {
    auto* edit = new QPlainTextEdit;
    edit->document()->setDocumentMargin(TMemoPanel::DocumentMargin);
    // Tab moves on to the next control, as in every other control of the form.
    edit->setTabChangesFocus(true);
    // Shown in the panel's place first, so that the text is laid out at the panel's width.
    ReplaceWidget(edit, reason);
    edit_ = edit;
    ApplyWrap();
    ApplyScrollBars();
    {
        const QScopedValueRollback replacing(replacingText_, true);
        edit->setPlainText(panel_->Text());
    }
    if (panel_->CaretAtEnd()) {
        QTextCursor cursor(edit->document());
        cursor.movePosition(QTextCursor::End);
        edit->setTextCursor(cursor);
    }
    const TMemoLine top = panel_->Top();
    edit->verticalScrollBar()->setValue(edit->document()->findBlockByNumber(top.Paragraph).firstLineNumber() +
                                        top.Line);
    // What the user types or pastes can bring a long run too.
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [this](int from, int, int added) {
        if (wordWrap_ && !wrapAnywhere_ && !replacingText_ && added > 0 &&
            ChangedParagraphsHaveLongRun(*edit_->document(), from, added))
            SetWrapAnywhere(true);
    });
    // The light panel may be in the middle of handling the event that woke the editor.
    panel_->deleteLater();
    return edit;
}

// Focus comes along with the editor; a press that gave the panel the focus reaches the
// editor after it has been made.
void TMemo::Wake(QEvent& event) {
    if (event.type() == QEvent::FocusIn) {
        if (edit_) return;
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        MakeEditor(reason)->setFocus(reason);
        return;
    }
    if (!edit_) MakeEditor(Qt::OtherFocusReason);
    PassOn(event);
}

// The event that woke the editor, at the same place in the editor's viewport.
void TMemo::PassOn(QEvent& event) {
    QWidget* viewport = edit_->viewport();
    const QPointF offset = viewport->pos();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        QMouseEvent moved(mouse.type(), mouse.position() - offset, mouse.scenePosition(), mouse.globalPosition(),
                          mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
        QCoreApplication::sendEvent(viewport, &moved);
        event.setAccepted(moved.isAccepted());
        break;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        QWheelEvent moved(wheel.position() - offset, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                          wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                          wheel.pointingDevice());
        QCoreApplication::sendEvent(viewport, &moved);
        event.setAccepted(moved.isAccepted());
        break;
    }
    case QEvent::ContextMenu: {
        const auto& menu = static_cast<QContextMenuEvent&>(event);
        QContextMenuEvent moved(menu.reason(), menu.pos() - offset.toPoint(), menu.globalPos(), menu.modifiers());
        QCoreApplication::sendEvent(viewport, &moved);
        event.setAccepted(moved.isAccepted());
        break;
    }
    case QEvent::DragEnter: {
        auto& drag = static_cast<QDragEnterEvent&>(event);
        QDragEnterEvent moved(drag.position().toPoint() - offset.toPoint(), drag.possibleActions(), drag.mimeData(),
                              drag.buttons(), drag.modifiers());
        QCoreApplication::sendEvent(viewport, &moved);
        drag.setDropAction(moved.dropAction());
        event.setAccepted(moved.isAccepted());
        break;
    }
    default:
        // Keys and input method text go to the editor itself.
        QCoreApplication::sendEvent(edit_, &event);
        break;
    }
}

void TMemo::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    ApplyWrap();
}

void TMemo::SetWrapAnywhere(bool anywhere) {
    wrapAnywhere_ = anywhere;
    ApplyWrap();
}

void TMemo::ApplyWrap() {
    const QTextOption::WrapMode mode =
        wrapAnywhere_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (edit_) {
        edit_->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit_->setWordWrapMode(mode);
    } else {
        panel_->SetWrapMode(wordWrap_ ? mode : QTextOption::NoWrap);
    }
}

void TMemo::WrapFor(const QString& text) {
    const bool anywhere = HasLongRun(text);
    if (anywhere == wrapAnywhere_) return;
    // Wrapping the old text anew in the other mode could itself be the slow case.
    ClearText();
    SetWrapAnywhere(anywhere);
}

// The light panel has no scroll bars: a panel with them is the editor from the start.
void TMemo::SetScrollBars(TScrollStyle scrollBars) {
    scrollBars_ = scrollBars;
    if (scrollBars != TScrollStyle::ssNone) TextEdit();
    ApplyScrollBars();
}

void TMemo::ApplyScrollBars() {
    if (!edit_) return;
    const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    const bool vertical = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TMemo::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    const std::u16string& name = property.Name();
    if (name == u"Lines") {
        const std::vector<std::u16string> lines = property.AsStrings();
        std::u16string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? u"" : u"\n") + lines[i];
        Lines().SetText(text);
    } else if (name == u"WordWrap") {
        SetWordWrap(property.AsBoolean());
    } else if (name == u"ScrollBars") {
        const std::u16string style = property.AsName();
        if (style == u"ssNone")
            SetScrollBars(TScrollStyle::ssNone);
        else if (style == u"ssHorizontal")
            SetScrollBars(TScrollStyle::ssHorizontal);
        else if (style == u"ssVertical")
            SetScrollBars(TScrollStyle::ssVertical);
        else if (style == u"ssBoth")
            SetScrollBars(TScrollStyle::ssBoth);
        else
            property.Fail(u"unknown scroll bar style " + style);
    } else {
        return TWinControl::SetDesignProperty(property, context);
    }
    return true;
}

}  // namespace bajty::vcl
