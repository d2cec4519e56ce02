// A label: a caption that the form paints on its own surface.
#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vcl/Control.h"

class QLabel;

namespace bajty::vcl {

struct TResolvedFont;

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string_view caption);
    // On: the label sizes itself to its caption (with WordWrap, only its height).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // On: a caption wider than the label breaks at blanks onto further lines.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // The control the label names: a screen reader calls it by the label's caption, whatever
    // the caption is now. Both must have the same form as their parent.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    void Paint(QPainter& painter) const override;
    std::u16string AccessibleText() const override { return caption_; }
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;
    void Loaded() override;

protected:
    void FontChanged() override;

private:
    void AdjustSize();
    void NameFocusControl();
    // The caption's lines at the label's width, worked out once for each caption, font and width.
    const QStringList& Lines() const;
    const TResolvedFont* font_;
    mutable std::optional<QStringList> lines_;
    mutable int linesWidth_ = -1;
    std::u16string caption_;
    TWinControl* focusControl_ = nullptr;
    // Qt names some controls (an editable list) only by a label that has them as its buddy, so
    // the label has a hidden Qt label of the same text beside its control.
    QPointer<QLabel> buddy_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

}  // namespace bajty::vcl
