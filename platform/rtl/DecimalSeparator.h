// The decimal separator of the user's regional settings.
#pragma once

namespace bajty::rtl {

// One UTF-16 code unit; "." when the setting cannot be read or is longer than one unit.
char16_t ReadDecimalSeparatorSetting();

}  // namespace bajty::rtl
