// What assistive technology finds in a form: the windowed controls as Qt exposes them, the
// labels that the form paints on its own surface, each with its text and its place, and what
// the form last announced.
#pragma once

#include <string_view>

namespace bajty::vcl {

class TForm;
class TGraphicControl;

// Makes every form's window tell Qt's accessibility interfaces about its painted controls.
// Safe to call more than once.
void InstallFormAccessibility();

enum class TAccessibleChange { TextChanged, Shown, Hidden };
// Tells a screen reader that is listening that a painted control changed.
void NotifyAccessible(const TGraphicControl& control, TAccessibleChange change);
// The control is going: its accessible interface goes with it.
void ForgetAccessible(const TGraphicControl& control);

// Tells a listening screen reader what a command of the form did, to be spoken at once as a
// notification of the form's window (which holds the latest one as its last child), as a
// message box is spoken when it opens.
void Announce(const TForm& form, std::u16string_view text);
// The form is going: its announcement goes with it.
void ForgetAnnouncement(const TForm& form);

}  // namespace bajty::vcl
