// Reading byte texts: every refusal says what a byte looks like.
#include "core/ByteText.h"

#include <string>

#include "core/Errors.h"

namespace bajty {
namespace {

constexpr std::u16string_view kForms = u"bajty se píší v pořadí adres jako 00 00 C0 3F, $0 $0 $C0 $3F nebo 0000C03F";

std::optional<unsigned> HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return std::nullopt;
}

std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string Quoted(std::u16string_view text) { return u"„" + std::u16string(text) + u"“"; }

std::u16string Number(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// One or two hex digits, with or without "$".
std::optional<std::uint8_t> ByteOfToken(std::u16string_view token) {
    if (!token.empty() && token.front() == u'$') token.remove_prefix(1);
    if (token.empty() || token.size() > 2) return std::nullopt;
    unsigned value = 0;
    for (const char16_t c : token) {
        const auto digit = HexValue(c);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> BytesOfRun(std::u16string_view run) {
    for (const char16_t c : run)
        if (!HexValue(c))
            throw EConvertError(Quoted(run) + u" není řada šestnáctkových číslic (0 až 9, A až F); " +
                                std::u16string(kForms));
    if (run.size() % 2 != 0)
        throw EConvertError(Quoted(run) +
                            u" má lichý počet šestnáctkových číslic: v souvislé řadě číslic má každý bajt dvě");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < run.size(); i += 2) bytes.push_back(*ByteOfToken(run.substr(i, 2)));
    return bytes;
}

std::vector<std::uint8_t> BytesOfTokens(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(u' '), text.size());
        const std::u16string_view token = text.substr(0, end);
        const auto byte = ByteOfToken(token);
        if (!byte)
            throw EConvertError(Quoted(token) +
                                u" není bajt: bajt je jedna nebo dvě šestnáctkové číslice (0 až 9, A až F), se "
                                u"znakem $ před nimi nebo bez něj");
        bytes.push_back(*byte);
        text = Trimmed(text.substr(end));
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadByteText(std::u16string_view text) {
    const std::u16string_view bytes = Trimmed(text);
    if (bytes.empty()) throw EConvertError(u"nejsou zadány žádné bajty; " + std::u16string(kForms));
    if (bytes.find(u' ') == std::u16string_view::npos && bytes.front() != u'$') return BytesOfRun(bytes);
    return BytesOfTokens(bytes);
}

void CheckStoredBytes(const TTypeFacts& type, std::span<const std::uint8_t> bytes) {
    const std::u16string name(type.Name);
    const std::size_t size = KindFacts(type.Kind).StorageSize;
    if (type.Kind != vkShortText) {
        if (bytes.size() != size)
            throw EConvertError(u"počet bajtů typu " + name + u" je " + Number(size) + u", zadaných je " +
                                Number(bytes.size()));
        return;
    }
    if (bytes.empty()) throw EConvertError(name + u" potřebuje aspoň bajt délky");
    if (bytes.size() > size)
        throw EConvertError(u"počet bajtů typu " + name + u" je nejvýš " + Number(size) + u", zadaných je " +
                            Number(bytes.size()));
    const std::size_t length = bytes[0];
    if (bytes.size() - 1 < length)
        throw EConvertError(u"počet bajtů znaků je podle bajtu délky " + Number(length) + u", zadaných je jen " +
                            Number(bytes.size() - 1));
}

std::optional<std::uint8_t> ReadBitsOfByte(std::u16string_view text) {
    const std::u16string_view bits = Trimmed(text);
    if (bits.empty() || bits.size() > 8) return std::nullopt;
    unsigned value = 0;
    for (const char16_t c : bits) {
        if (c != u'0' && c != u'1') return std::nullopt;
        value = value * 2 + (c - u'0');
    }
    return static_cast<std::uint8_t>(value);
}

std::optional<std::uint8_t> ReadHexOfByte(std::u16string_view text) { return ByteOfToken(Trimmed(text)); }

}  // namespace bajty
