// The room the window gives the shipped texts, as measured in the real window (offscreen and
// under an X server alike): the text panel, 777 x 337 px in an 11-px monospaced font, holds
// 116 characters on a line and 25 whole lines of 13 px. The help-text tests keep the texts
// inside it; the panel test checks that the window still gives this room.
#pragma once

#include <cstddef>

namespace bajty::testing {

inline constexpr std::size_t PanelColumns = 116;
inline constexpr int PanelLines = 25;
// Pointer lines that stay in view below any help text, with the help text's top line.
inline constexpr int PointerLinesBelowHelp = 4;
inline constexpr int HelpTextLines = PanelLines - PointerLinesBelowHelp;

}  // namespace bajty::testing
