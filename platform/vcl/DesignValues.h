// Values of design properties that several classes share: colours and the font's properties.
#pragma once

#include "platform/vcl/DesignFile.h"
#include "platform/vcl/Graphics.h"

namespace bajty::vcl {

// A colour by name (clBtnFace, clRed, ...) or as a whole number in the TColor layout.
TColor ColorFromDesign(const TDesignProperty& property);

// Font.Name, Font.Height, Font.Color and Font.Style set on `font`; false for any other property.
bool SetFontDesignProperty(TFont& font, const TDesignProperty& property);

}  // namespace bajty::vcl
