// Bytes as "01 00 00 00" text, so that failures print both sides in hex.
#pragma once

#include <cstdint>
#include <string>

namespace bajty::testing {

inline std::string HexBytes(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace bajty::testing
