// Placeholder: "." until the locale reading lands.
#include "platform/rtl/DecimalSeparator.h"

namespace bajty::rtl {

char16_t ReadDecimalSeparatorSetting() { return u'.'; }

}  // namespace bajty::rtl
