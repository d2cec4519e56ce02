// System colours as this layer paints them, and the change notification of fonts.
#include "platform/vcl/Graphics.h"

namespace bajty::vcl {

// Plain colours hold red in the low byte, so the outer bytes swap: clRed, 0x0000FF, gives
// 0xFF0000. System colours need their own case because the swap ignores the marker byte:
// clWindowText would come out as 0x080000.
std::uint32_t ColorToRgb(TColor color) {
    switch (color) {
    case clBtnFace:
        return 0xF0F0F0;
    case clWindow:
        return 0xFFFFFF;
    case clWindowText:
        return 0x000000;
    default:
        break;
    }
    const std::uint32_t red = color & 0xFF;
    const std::uint32_t green = (color >> 8) & 0xFF;
    const std::uint32_t blue = (color >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

// Works on a copy, so that Change can still compare it with the font in force.
void TFont::SetName(std::u16string_view name) {
    TFontData data = data_;
    data.Name = name;
    Change(std::move(data));
}

void TFont::SetHeight(int height) {
    TFontData data = data_;
    data.Height = height;
    Change(std::move(data));
}

void TFont::SetColor(TColor color) {
    TFontData data = data_;
    data.Color = color;
    Change(std::move(data));
}

void TFont::SetStyle(TFontStyles style) {
    TFontData data = data_;
    data.Style = style;
    Change(std::move(data));
}

void TFont::Assign(const TFontData& data) { Change(data); }

void TFont::Change(TFontData data) {
    if (data == data_) return;
    data_ = std::move(data);
    // Called after data_ is stored, so a handler that reads Data() sees the new font.
    if (onChange_) onChange_();
}

}  // namespace bajty::vcl
