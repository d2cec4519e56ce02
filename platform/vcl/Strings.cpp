// Reading a string list from a file.
#include "platform/vcl/Strings.h"

#include "platform/rtl/TextFile.h"

namespace bajty::vcl {

void TStrings::LoadFromFile(std::u16string_view fileName) {
    const auto text = rtl::ReadTextFile(fileName, rtl::MostFileBytesFor(TextCapacity()));
    if (!text) throw EOutOfResources(std::u16string(CapacityMessage()));
    SetText(*text);
}

}  // namespace bajty::vcl
