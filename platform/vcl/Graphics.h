// Colours, fonts, pens and brushes as the window's code names them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bajty::vcl {

// 0x00BBGGRR for plain colours (low byte red); system colours carry the marker byte 0xFF
// on top and stand for the colour the system paints that element in.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clBtnFace = 0xFF00000F;

// The colour as red, green and blue, system colours resolved.
std::uint32_t ColorToRgb(TColor color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font as a value: Height in pixels, negative for the character height without
// the internal leading (the usual way), positive for the whole cell.
struct TFontData {
    std::u16string Name = u"Tahoma";
    int Height = -11;
    TColor Color = clWindowText;
    TFontStyles Style = 0;
    friend bool operator==(const TFontData&, const TFontData&) = default;
};

// The font of a control: a value that tells its control when it changes.
class TFont {
public:
    const TFontData& Data() const { return data_; }
    const std::u16string& Name() const { return data_.Name; }
    int Height() const { return data_.Height; }
    TColor Color() const { return data_.Color; }
    TFontStyles Style() const { return data_.Style; }

    void SetName(std::u16string_view name);
    void SetHeight(int height);
    void SetColor(TColor color);
    void SetStyle(TFontStyles style);
    void Assign(const TFontData& data);

    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Change(TFontData data);
    TFontData data_;
    std::function<void()> onChange_;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clBtnFace;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace bajty::vcl
