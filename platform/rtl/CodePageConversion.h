// Conversion between UTF-16 and one 8-bit (or double-byte) code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::rtl {

class TCodePageConversion final : public TAnsiConversion {
public:
    explicit TCodePageConversion(std::uint32_t codePage);
    std::uint32_t CodePage() const { return codePage_; }
    std::string FromUnicode(std::u16string_view text) const override;
    // Every byte is accepted; nothing is reported.
    std::u16string ToUnicode(std::string_view bytes) const;

private:
    std::uint32_t codePage_;
};

}  // namespace bajty::rtl
