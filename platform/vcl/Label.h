// A label: a caption that the form paints on its own surface.
#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vcl/Control.h"

namespace bajty::vcl {

struct TResolvedFont;

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string_view caption);
    // On: the label sizes itself to its caption (with WordWrap, only its height).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // On: a caption wider than the label breaks at blanks onto further lines.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    void Paint(QPainter& painter) const override;
    std::u16string AccessibleText() const override { return caption_; }
    bool SetDesignProperty(const TDesignProperty& property, TDesignContext& context) override;
    void Loaded() override;

protected:
    void FontChanged() override;

private:
    void AdjustSize();
    // The caption's lines at the label's width, worked out once for each caption, font and width.
    const QStringList& Lines() const;
    const TResolvedFont* font_;
    mutable std::optional<QStringList> lines_;
    mutable int linesWidth_ = -1;
    std::u16string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

}  // namespace bajty::vcl
