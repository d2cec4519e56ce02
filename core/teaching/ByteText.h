// Bytes as people write them: blank-separated hex pairs ("00 00 C0 3F"), the window's form
// ("$0 $0 $C0 $3F") or one run of hex digits ("0000C03F"), in address order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::teaching {

using TBytes = std::vector<std::uint8_t>;

struct TByteText {
    TBytes Bytes;
    std::string Error;  // empty when the text was read; else what is wrong with it
};

TByteText ReadByteText(std::string_view text);

// "$0 $0 $C0 $3F": bytes as the window's hexadecimal column writes them, in address order.
std::u16string WindowBytes(const TBytes& bytes);

}  // namespace bajty::teaching
