// An editable drop-down list: an edit field with a list of items below it. Typing
// completes the text to the first item that starts with it, and selects that item.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QString>

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

class QComboBox;

namespace bajty::vcl {

// The most items a list holds, and the most UTF-16 units of all of them together, each item's
// line break counted as one; one more is "Unable to insert a line".
inline constexpr int ComboBoxCapacity = 32767;
inline constexpr std::size_t ComboBoxTextCapacity = std::size_t{1} << 20;

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    // One item per line; a line break at the very end adds no item.
    TStrings& Items();
    // The selected item, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The text of the edit field.
    std::u16string Text() const;
    void SetText(std::u16string_view text);
    int DropDownCount() const;
    void SetDropDownCount(int count);
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool autoComplete) { autoComplete_ = autoComplete; }

    // Raised at every change of the selection or of the text the user makes (picking an
    // item, typing, completion), not when the program sets them.
    TNotifyEvent OnChange;

    QComboBox* Combo() const;
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;

private:
    class TItems;
    class TKeyWatch;
    void UserSelected(int index);
    void UserTyped(const QString& typed);
    // Runs a change of the items, then brings Qt's own selection back in line with
    // ItemIndex and the edit field back to what it showed.
    template <class F>
    void KeepingTheEditField(F&& change);
    void ShowSelection();
    void Change();

    std::unique_ptr<TItems> items_;
    std::unique_ptr<TKeyWatch> keyWatch_;
    int itemIndex_ = -1;
    bool autoComplete_ = true;
    // Whether the latest key deleted text: deleting never completes.
    bool deleting_ = false;
};

}  // namespace bajty::vcl
