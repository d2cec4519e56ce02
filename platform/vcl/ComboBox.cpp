// The editable drop-down list on a QComboBox, with completion and change events of its own.
#include "platform/vcl/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/FontMapping.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {
namespace {

// The items of the drop-down list stand at least a text height and 2 pixels apart, as in
// the lists of the platform; Qt's own list would set them a text height apart.
class TListItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // True when the height changed.
    bool SetItemHeight(int height) { return std::exchange(itemHeight_, height) != height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), itemHeight_));
        return size;
    }

private:
    int itemHeight_ = 0;
};

int ListItemHeight(const TFontData& font) { return MetricsOf(font).Height() + 2; }

// The list's view is made when it first drops down, so that a window that never opens it
// does not carry it; the spacing of its items is set then.
class TComboBoxWidget final : public QComboBox {
public:
    void SetFont(const TFont* font) { font_ = font; }

    void showPopup() override {
        if (!delegate_) {
            delegate_ = new TListItemDelegate(this);
            setItemDelegate(delegate_);
        }
        if (font_ && delegate_->SetItemHeight(ListItemHeight(font_->Data()))) view()->doItemsLayout();
        QComboBox::showPopup();
    }

private:
    const TFont* font_ = nullptr;
    TListItemDelegate* delegate_ = nullptr;
};

}  // namespace

// Notes whether the user's latest key deletes, before the edit field acts on it.
class TComboBox::TKeyWatch final : public QObject {
public:
    explicit TKeyWatch(TComboBox& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            owner_.deleting_ = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TComboBox& owner_;
};

template <class F>
void TComboBox::KeepingTheEditField(F&& change) {
    QLineEdit* edit = Combo()->lineEdit();
    const QString text = edit->text();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker blocker(Combo());
        change();
        if (Combo()->currentIndex() != itemIndex_) Combo()->setCurrentIndex(itemIndex_);
    }
    if (edit->text() != text) edit->setText(text);
    if (start >= 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(cursor);
}

class TComboBox::TItems final : public TStrings {
public:
    explicit TItems(TComboBox& owner) : owner_(owner) {}

    int Count() const override { return owner_.Combo()->count(); }
    std::u16string Strings(int index) const override { return FromQString(owner_.Combo()->itemText(index)); }

    void Add(std::u16string_view line) override {
        if (!Fits(Count(), units_, line)) throw EOutOfResources(std::u16string(InsertLineMessage));
        owner_.KeepingTheEditField([&] { owner_.Combo()->addItem(ToQString(line)); });
        units_ += line.size() + 1;
    }

    void Clear() override {
        owner_.itemIndex_ = -1;
        owner_.KeepingTheEditField([&] { owner_.Combo()->clear(); });
        units_ = 0;
    }

    std::u16string Text() const override {
        std::u16string text;
        for (int i = 0; i < Count(); ++i) text += Strings(i) + u"\r\n";
        return text;
    }

    // Items up to the capacity stay when the rest cannot be taken.
    void SetText(std::u16string_view text) override {
        Clear();
        const std::vector<std::u16string> lines = rtl::SplitTextLines(text);
        QStringList items;
        std::size_t units = 0;
        for (const std::u16string& line : lines) {
            if (!Fits(static_cast<int>(items.size()), units, line)) break;
            items << ToQString(line);
            units += line.size() + 1;
        }
        owner_.KeepingTheEditField([&] { owner_.Combo()->addItems(items); });
        units_ = units;
        if (static_cast<std::size_t>(items.size()) < lines.size())
            throw EOutOfResources(std::u16string(InsertLineMessage));
    }

protected:
    std::size_t TextCapacity() const override { return ComboBoxTextCapacity; }
    std::u16string_view CapacityMessage() const override { return InsertLineMessage; }

private:
    // Whether one more line fits after count items of that many units.
    static bool Fits(int count, std::size_t units, std::u16string_view line) {
        return count < ComboBoxCapacity && units + line.size() + 1 <= ComboBoxTextCapacity;
    }

    TComboBox& owner_;
    // The units of all the items, each with one for its line break.
    std::size_t units_ = 0;
};

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner, new TComboBoxWidget),
      items_(std::make_unique<TItems>(*this)),
      keyWatch_(std::make_unique<TKeyWatch>(*this)) {
    QComboBox* combo = Combo();
    static_cast<TComboBoxWidget*>(combo)->SetFont(&Font());
    // A line edit set directly, not through setEditable, which would build the list's
    // drop-down window at once; Qt builds it the same when the list first drops down.
    auto* edit = new QLineEdit;
    edit->setPalette(combo->palette());
    combo->setLineEdit(edit);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Completion is this control's own (UserTyped); Qt deletes its default completer.
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(8);
    SetBounds(0, 0, 145, 21);
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { UserSelected(index); });
    combo->lineEdit()->installEventFilter(keyWatch_.get());
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [this](const QString& text) { UserTyped(text); });
}

TComboBox::~TComboBox() {
    if (Widget()) Combo()->lineEdit()->removeEventFilter(keyWatch_.get());
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

TStrings& TComboBox::Items() { return *items_; }

void TComboBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < Combo()->count() ? index : -1;
    ShowSelection();
    Combo()->lineEdit()->setText(itemIndex_ >= 0 ? Combo()->itemText(itemIndex_) : QString());
}

std::u16string TComboBox::Text() const { return FromQString(Combo()->lineEdit()->text()); }

void TComboBox::SetText(std::u16string_view text) { Combo()->lineEdit()->setText(ToQString(text)); }

int TComboBox::DropDownCount() const { return Combo()->maxVisibleItems(); }

void TComboBox::SetDropDownCount(int count) { Combo()->setMaxVisibleItems(count); }

void TComboBox::ShowSelection() {
    KeepingTheEditField([] {});
}

void TComboBox::UserSelected(int index) {
    itemIndex_ = index;
    Change();
}

void TComboBox::UserTyped(const QString& typed) {
    QLineEdit* edit = Combo()->lineEdit();
    // Only typing at the end completes; deleting leaves what is left.
    const bool adding = !deleting_ && edit->cursorPosition() == typed.size();
    deleting_ = false;
    int match = -1;
    if (autoComplete_ && adding && !typed.isEmpty()) {
        for (int i = 0; i < Combo()->count() && match < 0; ++i) {
            if (Combo()->itemText(i).startsWith(typed, Qt::CaseInsensitive)) match = i;
        }
    }
    if (match >= 0) {
        const QString item = Combo()->itemText(match);
        edit->setText(item);
        edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(item.size() - typed.size()));
        itemIndex_ = match;
    } else {
        itemIndex_ = Combo()->findText(typed, Qt::MatchFixedString);
    }
    ShowSelection();
    Change();
}

void TComboBox::Change() {
    if (OnChange) Dispatch([this] { OnChange(this); });
}

bool TComboBox::SetDesignProperty(const TDesignProperty& property, TDesignContext& context) {
    const std::u16string& name = property.Name();
    if (name == u"Text")
        SetText(property.AsString());
    else if (name == u"DropDownCount")
        SetDropDownCount(property.AsInteger());
    else if (name == u"AutoComplete")
        SetAutoComplete(property.AsBoolean());
    else if (name == u"Items")
        for (const auto& item : property.AsStrings()) Items().Add(item);
    else if (name == u"Style") {
        if (property.AsName() != u"csDropDown") property.Fail(u"only the csDropDown style is offered");
    } else if (name == u"Sorted") {
        if (property.AsBoolean()) property.Fail(u"sorted lists are not offered");
    } else if (name == u"OnChange")
        OnChange = context.NotifyHandler(property);
    else
        return TWinControl::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
