// Colour names and font properties of the design file.
#include "platform/vcl/DesignValues.h"

#include <array>
#include <utility>

namespace bajty::vcl {

// A whole number is cast to TColor as it stands; any other value is read as a name and looked up
// in the table. Whole names are compared, case included, so the order of the entries does not
// matter: clWindowText is not taken for clWindow.
TColor ColorFromDesign(const TDesignProperty& property) {
    static constexpr std::array<std::pair<std::u16string_view, TColor>, 6> names{{
        {u"clBlack", clBlack},
        {u"clRed", clRed},
        {u"clWhite", clWhite},
        {u"clWindowText", clWindowText},
        {u"clWindow", clWindow},
        {u"clBtnFace", clBtnFace},
    }};
    if (const int* number = std::get_if<int>(&property.Value())) return static_cast<TColor>(*number);
    const std::u16string name = property.AsName();
    for (const auto& [colorName, color] : names) {
        if (colorName == name) return color;
    }
    // No value is returned after this line, so Fail must not return.
    property.Fail(u"unknown colour " + name);
}

namespace {

// Each name adds its bit: fsBold and fsItalic give fsBold | fsItalic. An empty list gives 0, and a
// repeated name changes nothing.
TFontStyles StylesFromNames(const TDesignProperty& property) {
    TFontStyles styles = 0;
    for (const std::u16string& name : property.AsNames()) {
        if (name == u"fsBold")
            styles |= fsBold;
        else if (name == u"fsItalic")
            styles |= fsItalic;
        else if (name == u"fsUnderline")
            styles |= fsUnderline;
        else if (name == u"fsStrikeOut")
            styles |= fsStrikeOut;
        else
            property.Fail(u"unknown font style " + name);
    }
    return styles;
}

}  // namespace

// False means only that the name is not a font property, so that the caller can try it elsewhere,
// as TForm::SetDesignProperty does. An unknown colour or style goes to Fail instead.
bool SetFontDesignProperty(TFont& font, const TDesignProperty& property) {
    const std::u16string& name = property.Name();
    if (name == u"Font.Name")
        font.SetName(property.AsString());
    else if (name == u"Font.Height")
        font.SetHeight(property.AsInteger());
    else if (name == u"Font.Color")
        font.SetColor(ColorFromDesign(property));
    else if (name == u"Font.Style")
        font.SetStyle(StylesFromNames(property));
    else
        return false;
    return true;
}

}  // namespace bajty::vcl
