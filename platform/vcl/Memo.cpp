// The text panel: its text as lines on a QPlainTextEdit, and the wrapping chosen for it.
#include "platform/vcl/Memo.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/DesignLoader.h"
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

    void Clear() override { owner_.TextEdit()->clear(); }

    std::u16string Text() const override { return FromQString(owner_.TextEdit()->toPlainText()); }

    // A text beyond the capacity leaves the panel as it was; the same text changes nothing.
    void SetText(std::u16string_view text) override {
        const std::u16string normalized = NormalizeLineBreaks(text);
        if (normalized.size() > MemoCapacity) throw EOutOfResources(std::u16string(MemoCapacityMessage));
        if (normalized == Text()) return;
        const QString shown = ToQString(normalized);
        owner_.WrapFor(shown);
        const QScopedValueRollback replacing(owner_.replacingText_, true);
        owner_.TextEdit()->setPlainText(shown);
    }

protected:
    std::size_t TextCapacity() const override { return MemoCapacity; }
    std::u16string_view CapacityMessage() const override { return MemoCapacityMessage; }

private:
    TMemo& owner_;
};

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit), lines_(std::make_unique<TLines>(*this)) {
    TextEdit()->document()->setDocumentMargin(2);
    // Tab moves on to the next control, as in every other control of the form.
    TextEdit()->setTabChangesFocus(true);
    // What the user types or pastes can bring a long run too.
    QObject::connect(TextEdit()->document(), &QTextDocument::contentsChange, TextEdit(),
                     [this](int from, int, int added) {
                         if (wordWrap_ && !wrapAnywhere_ && !replacingText_ && added > 0 &&
                             ChangedParagraphsHaveLongRun(*TextEdit()->document(), from, added))
                             SetWrapAnywhere(true);
                     });
    SetWordWrap(true);
    SetScrollBars(TScrollStyle::ssNone);
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

QPlainTextEdit* TMemo::TextEdit() const { return static_cast<QPlainTextEdit*>(Widget()); }

TStrings& TMemo::Lines() { return *lines_; }

qsizetype TMemo::TextLength() const { return TextEdit()->document()->characterCount() - 1; }

bool TMemo::EndsInBreak() const {
    const QTextDocument* document = TextEdit()->document();
    const int length = document->characterCount() - 1;
    return length == 0 || document->characterAt(length - 1) == QChar::ParagraphSeparator;
}

void TMemo::Append(const QString& addition) {
    QPlainTextEdit* edit = TextEdit();
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(addition);
    // As a memo does: the caret goes to the new line and the panel scrolls it into view.
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}

int TMemo::FirstVisibleLine() const { return TextEdit()->verticalScrollBar()->value(); }

void TMemo::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    ApplyWrap();
}

void TMemo::SetWrapAnywhere(bool anywhere) {
    wrapAnywhere_ = anywhere;
    ApplyWrap();
}

void TMemo::ApplyWrap() {
    TextEdit()->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    TextEdit()->setWordWrapMode(wrapAnywhere_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TMemo::WrapFor(const QString& text) {
    const bool anywhere = HasLongRun(text);
    if (anywhere == wrapAnywhere_) return;
    // Wrapping the old text anew in the other mode could itself be the slow case.
    TextEdit()->clear();
    SetWrapAnywhere(anywhere);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    const bool vertical = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    TextEdit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    TextEdit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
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
