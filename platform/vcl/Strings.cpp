// Reading a string list from a file.
#include "platform/vcl/Strings.h"

#include "platform/rtl/TextFile.h"

namespace bajty::vcl {

void TStrings::LoadFromFile(std::u16string_view fileName) { SetText(rtl::ReadTextFile(fileName)); }

}  // namespace bajty::vcl
