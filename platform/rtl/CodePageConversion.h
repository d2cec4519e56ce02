// Conversion between UTF-16 and one 8-bit (or double-byte) code page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::rtl {

struct TCodePageTables;

// Whether a converter exists for the code page: the Windows code pages by number
// (874, 1250 to 1258, 932, 936, 949, 950, 65001 and the like), each unit of text
// becoming one or more bytes.
bool CodePageAvailable(std::uint32_t codePage);

// A value: copies share the code page's converter and tables. The converter is opened once;
// for the code pages whose characters convert one by one (all but the stateful ones), each
// code unit's bytes are kept in a table once they are first asked for, and conversions need
// no memory of their own. Safe to use from several threads.
class TCodePageConversion final : public TAnsiConversion {
public:
    // The code page must be available (CodePageAvailable); raises std::invalid_argument if not.
    explicit TCodePageConversion(std::uint32_t codePage);
    std::uint32_t CodePage() const override { return codePage_; }

    // Never refuses a text. A character the code page has becomes its bytes; one it lacks
    // becomes the first character of its (full) canonical decomposition when the code page
    // has that (ā becomes a), else "?". A lone surrogate becomes "?". Raises EOutOfMemory for a
    // text beyond 256 Mi units.
    std::string FromUnicode(std::u16string_view text) const override;
    std::size_t ConvertedSize(std::u16string_view text) const override;
    void ConvertInto(std::u16string_view text, char* out) const override;

    // Every byte is accepted; nothing is reported. In a single-byte code page an undefined
    // byte of 80 to 9F stands for the control character of the same number; every other
    // undefined byte or invalid sequence becomes U+FFFD.
    std::u16string ToUnicode(std::string_view bytes) const override;

private:
    std::uint32_t codePage_;
    std::shared_ptr<TCodePageTables> tables_;
};

}  // namespace bajty::rtl
