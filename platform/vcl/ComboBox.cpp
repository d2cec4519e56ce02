// The editable drop-down list on a QComboBox, with completion and change events of its own.
#include "platform/vcl/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/rtl/TextFile.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DesignLoader.h"
#include "platform/vcl/QtText.h"

namespace bajty::vcl {

class TComboBox::TItems final : public TStrings {
public:
    explicit TItems(TComboBox& owner) : owner_(owner) {}

    int Count() const override { return owner_.Combo()->count(); }
    std::u16string Strings(int index) const override { return FromQString(owner_.Combo()->itemText(index)); }

    void Add(std::u16string_view line) override {
        if (Count() >= ComboBoxCapacity) throw EOutOfResources(std::u16string(InsertLineMessage));
        owner_.Combo()->addItem(ToQString(line));
        owner_.ShowSelection();
    }

    void Clear() override {
        owner_.itemIndex_ = -1;
        const QString text = owner_.Combo()->lineEdit()->text();
        owner_.Combo()->clear();
        owner_.Combo()->lineEdit()->setText(text);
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
        for (const std::u16string& line : lines) {
            if (items.size() >= ComboBoxCapacity) break;
            items << ToQString(line);
        }
        owner_.Combo()->addItems(items);
        owner_.ShowSelection();
        if (lines.size() > static_cast<std::size_t>(ComboBoxCapacity))
            throw EOutOfResources(std::u16string(InsertLineMessage));
    }

private:
    TComboBox& owner_;
};

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner, new QComboBox), items_(std::make_unique<TItems>(*this)) {
    QComboBox* combo = Combo();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(8);
    SetBounds(0, 0, 145, 21);
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { UserSelected(index); });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this](const QString& text) { UserTyped(text); });
}

TComboBox::~TComboBox() = default;

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

TStrings& TComboBox::Items() { return *items_; }

void TComboBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < Combo()->count() ? index : -1;
    const QString text = itemIndex_ >= 0 ? Combo()->itemText(itemIndex_) : QString();
    Combo()->lineEdit()->setText(text);
    typed_ = text;
    ShowSelection();
}

std::u16string TComboBox::Text() const { return FromQString(Combo()->lineEdit()->text()); }

void TComboBox::SetText(std::u16string_view text) {
    typed_ = ToQString(text);
    Combo()->lineEdit()->setText(typed_);
}

int TComboBox::DropDownCount() const { return Combo()->maxVisibleItems(); }

void TComboBox::SetDropDownCount(int count) { Combo()->setMaxVisibleItems(count); }

void TComboBox::ShowSelection() {
    QComboBox* combo = Combo();
    if (combo->currentIndex() == itemIndex_) return;
    QLineEdit* edit = combo->lineEdit();
    const QString text = edit->text();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(itemIndex_);
    }
    edit->setText(text);
    if (start >= 0) edit->setSelection(start, length);
    else edit->setCursorPosition(cursor);
}

void TComboBox::UserSelected(int index) {
    const bool changed = index != itemIndex_ || Combo()->lineEdit()->text() != typed_;
    itemIndex_ = index;
    typed_ = Combo()->itemText(index);
    if (changed) Change();
}

void TComboBox::UserTyped(const QString& typed) {
    QLineEdit* edit = Combo()->lineEdit();
    // Only typing that adds to the text completes it; deleting leaves what is left.
    const bool adding = typed.size() > typed_.size() && edit->cursorPosition() == typed.size();
    typed_ = typed;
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
    if (name == u"Text") SetText(property.AsString());
    else if (name == u"DropDownCount") SetDropDownCount(property.AsInteger());
    else if (name == u"AutoComplete") SetAutoComplete(property.AsBoolean());
    else if (name == u"Items") for (const auto& item : property.AsStrings()) Items().Add(item);
    else if (name == u"Style") {
        if (property.AsName() != u"csDropDown") property.Fail(u"only the csDropDown style is offered");
    } else if (name == u"Sorted") {
        if (property.AsBoolean()) property.Fail(u"sorted lists are not offered");
    } else if (name == u"OnChange") OnChange = context.NotifyHandler(property);
    else return TWinControl::SetDesignProperty(property, context);
    return true;
}

}  // namespace bajty::vcl
