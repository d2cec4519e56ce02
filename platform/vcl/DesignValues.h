// Values of design properties that several classes share: colours.
#pragma once

#include "platform/vcl/DesignFile.h"
#include "platform/vcl/Graphics.h"

namespace bajty::vcl {

// A colour by name (clBtnFace, clRed, ...) or as a whole number in the TColor layout.
TColor ColorFromDesign(const TDesignProperty& property);

}  // namespace bajty::vcl
