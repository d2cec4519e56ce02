// What assistive technology finds in a form: the windowed controls as Qt exposes them, and
// the labels that the form paints on its own surface, each with its text and its place.
#pragma once

namespace bajty::vcl {

class TGraphicControl;

// Makes every form's window tell Qt's accessibility interfaces about its painted controls.
// Safe to call more than once.
void InstallFormAccessibility();

enum class TAccessibleChange { TextChanged, Shown, Hidden };
// Tells a screen reader that is listening that a painted control changed.
void NotifyAccessible(const TGraphicControl& control, TAccessibleChange change);
// The control is going: its accessible interface goes with it.
void ForgetAccessible(const TGraphicControl& control);

}  // namespace bajty::vcl
