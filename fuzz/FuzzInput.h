// The fuzzer's bytes as the choices and texts a target needs, decoded the same way by every target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bajty::fuzz {

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next byte, or 0 once the input is used up: short inputs still choose something.
    std::uint8_t Byte() { return used_ < size_ ? data_[used_++] : 0; }

    // The rest of the input as UTF-16 text. A byte below 80 (hex) is that code unit, so seeds
    // stay readable ASCII; a byte from 80 up introduces any unit, given by the two bytes after it
    // (high byte first), so lone surrogates and controls are reached too. A cut-off escape is dropped.
    std::u16string RestAsText() {
        std::u16string text;
        text.reserve(size_ - used_);
        while (used_ < size_) {
            const std::uint8_t lead = data_[used_++];
            if (lead < 0x80) {
                text += static_cast<char16_t>(lead);
            } else if (size_ - used_ >= 2) {
                text += static_cast<char16_t>(data_[used_] << 8 | data_[used_ + 1]);
                used_ += 2;
            } else {
                used_ = size_;
            }
        }
        return text;
    }

    std::string_view RestAsBytes() {
        const std::string_view rest(reinterpret_cast<const char*>(data_) + used_, size_ - used_);
        used_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

}  // namespace bajty::fuzz
