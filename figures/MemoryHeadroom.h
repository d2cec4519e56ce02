// Whether the process has the address space a drawing takes.
#pragma once

namespace bajty::figures {

// Cairo, Pango and fontconfig end the program (GLib's abort, a failed thread, an unchecked
// allocation) where memory runs out inside them, so the room they take is looked for before any
// of them starts: a figure is then refused with "Out of memory." instead of a signal.
bool HasRoomToDraw();

}  // namespace bajty::figures
