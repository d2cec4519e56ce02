// Conversion by a code page's tables: a character's bytes looked up, and bytes read a byte or a
// pair at a time as the native conversion reads them.
#include "platform/rtl/TableConversion.h"

#include <algorithm>

#include "core/Errors.h"

namespace bajty::rtl {
namespace {

// As the native conversion: a text this long could not be stored below 4 GiB anyway.
constexpr std::size_t kLongestText = 0x10000000;
constexpr std::uint16_t kDefaultEntry = '?';

bool IsLead(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::uint16_t SupplementaryEntry(const TCodePageTable& table, std::uint32_t c) {
    const auto found = std::lower_bound(table.Supplementary.begin(), table.Supplementary.end(), c,
                                        [](const auto& entry, std::uint32_t wanted) { return entry.first < wanted; });
    return found != table.Supplementary.end() && found->first == c ? found->second : kDefaultEntry;
}

}  // namespace

// Hands each character's table entry in turn to put.
template <typename TPut>
void TTableConversion::EachCharacterBytes(std::u16string_view text, TPut put) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsLead(unit) && i + 1 < text.size() && IsTrail(text[i + 1])) {
            const std::uint32_t c = 0x10000 + ((std::uint32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            put(SupplementaryEntry(*table_, c));
            ++i;
        } else {
            put(table_->UnitBytes[unit]);
        }
    }
}

std::size_t TTableConversion::ConvertedSize(std::u16string_view text) const {
    std::size_t size = 0;
    EachCharacterBytes(text, [&size](std::uint16_t entry) { size += entry > 0xFF ? 2 : 1; });
    return size;
}

void TTableConversion::ConvertInto(std::u16string_view text, char* out) const {
    EachCharacterBytes(text, [&out](std::uint16_t entry) {
        if (entry > 0xFF) *out++ = static_cast<char>(entry >> 8);
        *out++ = static_cast<char>(entry);
    });
}

std::string TTableConversion::FromUnicode(std::u16string_view text) const {
    if (text.size() > kLongestText) throw EOutOfMemory();
    std::string out(ConvertedSize(text), '\0');
    ConvertInto(text, out.data());
    return out;
}

std::u16string TTableConversion::ToUnicode(std::string_view bytes) const {
    if (bytes.size() > kLongestText) throw EOutOfMemory();
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const bool last = !table_->DoubleByte || i + 1 == bytes.size();
        const TDecodedBytes& decoded =
            last ? table_->Single[first] : table_->Pairs[first * 256u + static_cast<unsigned char>(bytes[i + 1])];
        out.append(decoded.Units, decoded.Count);
        i += last ? 1 : decoded.Consumed;
    }
    return out;
}

}  // namespace bajty::rtl
