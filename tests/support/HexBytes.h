// Bytes as "01 00 00 00" text, so that failures print both sides in hex.
#pragma once

#include <cstdint>
#include <string>

#include "core/HexDigits.h"

namespace bajty::testing {

inline std::string HexBytes(const std::uint8_t* bytes, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) out += ' ';
        out += HexDigit<char>(bytes[i] >> 4);
        out += HexDigit<char>(bytes[i]);
    }
    return out;
}

}  // namespace bajty::testing
