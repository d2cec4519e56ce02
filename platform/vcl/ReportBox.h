// The box of the default exception report: a modal message box with the error icon and one OK
// button, whose text wraps within the box however long a word of it is.
#pragma once

#include <string_view>

class QWidget;

namespace bajty::vcl {

// Shows the text as plain text (it quotes what the user typed, which must never show as
// markup) and returns once the box is closed; the timers go on in its loop.
void ShowReportBox(QWidget* parent, std::u16string_view caption, std::u16string_view text);

}  // namespace bajty::vcl
