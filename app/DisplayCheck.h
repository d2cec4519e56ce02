// Whether the window can be shown at all: Qt ends the program with SIGABRT when its platform
// finds no display, so the program looks first and says so in one line.
#pragma once

#include <optional>
#include <string>

namespace bajty {

// Why no display can be opened for the platform Qt will take (QT_QPA_PLATFORM, else X11 unless
// a Wayland display is named), in Czech; nothing when one can, or when the platform needs none
// (offscreen, vnc, …).
std::optional<std::string> WhyNoDisplay();

}  // namespace bajty
