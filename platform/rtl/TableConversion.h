// Conversion between UTF-16 and a code page by its tables alone (CodePageTable.h), where ICU is
// not to be had: the same bytes and characters as the native conversion the tables came from.
#pragma once

#include <memory>

#include "platform/rtl/CodePageTable.h"

namespace bajty::rtl {

// A value: copies share the tables.
class TTableConversion final : public TAnsiConversion {
public:
    explicit TTableConversion(std::shared_ptr<const TCodePageTable> table) : table_(std::move(table)) {}
    std::uint32_t CodePage() const override { return table_->CodePage; }
    std::string FromUnicode(std::u16string_view text) const override;
    std::size_t ConvertedSize(std::u16string_view text) const override;
    void ConvertInto(std::u16string_view text, char* out) const override;
    std::u16string ToUnicode(std::string_view bytes) const override;

private:
    template <typename TPut>
    void EachCharacterBytes(std::u16string_view text, TPut put) const;

    std::shared_ptr<const TCodePageTable> table_;
};

}  // namespace bajty::rtl
