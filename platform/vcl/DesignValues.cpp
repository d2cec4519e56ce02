// Colour names of the design file.
#include "platform/vcl/DesignValues.h"

#include <array>
#include <utility>

namespace bajty::vcl {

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
    property.Fail(u"unknown colour " + name);
}

}  // namespace bajty::vcl
