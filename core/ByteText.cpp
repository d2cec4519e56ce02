// Reading byte texts: every refusal says what a byte looks like.
#include "core/ByteText.h"

#include <string>

#include "core/Errors.h"

namespace bajty {
namespace {

using enum TByteTextLanguage;

// Ends the refusals that concern the text as a whole: nothing given, or a run with a character
// that is no digit. The three samples spell the same four bytes.
constexpr std::u16string_view kForms = u"bajty se píší v pořadí adres jako 00 00 C0 3F, $0 $0 $C0 $3F nebo 0000C03F";
constexpr std::u16string_view kEnglishForms =
    u"bytes are written in address order as 00 00 C0 3F, $0 $0 $C0 $3F or 0000C03F";

// Gives 0 to 15, or nothing for a code unit outside the three ASCII ranges. For "c" it is 99 - 97
// + 10 = 12.
std::optional<unsigned> HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return std::nullopt;
}

// Strips U+0020 only, so a tab stays in the text and is refused later as no digit. The result is a
// view into the caller's text. A text of blanks alone must return early: substr with npos as its
// start would throw.
std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string Quoted(std::u16string_view text, TByteTextLanguage language) {
    return language == Czech ? u"„" + std::u16string(text) + u"“" : u"'" + std::u16string(text) + u"'";
}

// The digits are ASCII, so each char widens to exactly one UTF-16 code unit.
std::u16string Number(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// "1 bajt", "3 bajty", "5 bajtů"; in English "1 byte", "3 bytes".
std::u16string Bytes(std::size_t count, TByteTextLanguage language) {
    if (language == English) return Number(count) + (count == 1 ? u" byte" : u" bytes");
    // Zero falls to the last form, as five and more do: "0 bajtů".
    return Number(count) + (count == 1 ? u" bajt" : count >= 2 && count <= 4 ? u" bajty" : u" bajtů");
}

// "zadán je 1 bajt", "zadány jsou 3 bajty", "zadáno je 5 bajtů": the verb agrees with the count.
std::u16string Given(std::size_t count, TByteTextLanguage language) {
    if (language == English) return Bytes(count, language) + (count == 1 ? u" is given" : u" are given");
    const std::u16string_view verb = count == 1                 ? u"zadán je "
                                     : count >= 2 && count <= 4 ? u"zadány jsou "
                                                                : u"zadáno je ";
    return std::u16string(verb) + Bytes(count, language);
}

// One or two hex digits, with or without "$".
std::optional<std::uint8_t> ByteOfToken(std::u16string_view token) {
    // Only one "$" is dropped. "$" alone leaves an empty token and "$$1" leaves a "$" that is no
    // digit, so both are refused.
    if (!token.empty() && token.front() == u'$') token.remove_prefix(1);
    // Measured after the "$" is gone, so "$C0" passes. Two digits at most keep value within 255,
    // and the cast below loses nothing.
    if (token.empty() || token.size() > 2) return std::nullopt;
    unsigned value = 0;
    for (const char16_t c : token) {
        const auto digit = HexValue(c);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return static_cast<std::uint8_t>(value);
}

// Digits are checked before the count, so "0G0" is refused for its G and not for its odd length.
std::vector<std::uint8_t> BytesOfRun(std::u16string_view run, TByteTextLanguage language) {
    for (const char16_t c : run)
        if (!HexValue(c))
            throw EConvertError(
                Quoted(run, language) +
                (language == Czech
                     ? u" není řada šestnáctkových číslic (0 až 9, A až F); " + std::u16string(kForms)
                     : u" is not a run of hexadecimal digits (0 to 9, A to F); " + std::u16string(kEnglishForms)));
    if (run.size() % 2 != 0)
        throw EConvertError(Quoted(run, language) +
                            (language == Czech
                                 ? u" má lichý počet šestnáctkových číslic: v souvislé řadě číslic má každý bajt dvě"
                                 : u" has an odd number of hexadecimal digits: in a run of digits every byte has two"));
    std::vector<std::uint8_t> bytes;
    // Every character is a digit and the count is even by now, so each pair gives a byte and the
    // dereference is never of an empty optional. "0000C03F" gives 00, 00, C0, 3F.
    for (std::size_t i = 0; i < run.size(); i += 2) bytes.push_back(*ByteOfToken(run.substr(i, 2)));
    return bytes;
}

// Expects a text with no leading blank, as ReadByteText passes it; a leading blank would make the
// first token empty and refused.
std::vector<std::uint8_t> BytesOfTokens(std::u16string_view text, TByteTextLanguage language) {
    std::vector<std::uint8_t> bytes;
    while (!text.empty()) {
        // The last token has no blank after it: find gives npos, which min turns into the text's
        // length, so the rest becomes empty and the loop ends.
        const std::size_t end = std::min(text.find(u' '), text.size());
        const std::u16string_view token = text.substr(0, end);
        const auto byte = ByteOfToken(token);
        if (!byte)
            throw EConvertError(Quoted(token, language) +
                                (language == Czech
                                     ? u" není bajt: bajt je jedna nebo dvě šestnáctkové číslice (0 až 9, "
                                       u"A až F), se znakem $ před nimi nebo bez něj"
                                     : u" is not a byte: a byte is one or two hexadecimal digits (0 to 9, "
                                       u"A to F), with or without $ before them"));
        bytes.push_back(*byte);
        // Trimming the rest swallows several blanks in a row, which would otherwise read as empty
        // tokens.
        text = Trimmed(text.substr(end));
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadByteText(std::u16string_view text, TByteTextLanguage language) {
    const std::u16string_view bytes = Trimmed(text);
    if (bytes.empty())
        throw EConvertError(language == Czech ? u"nejsou zadány žádné bajty; " + std::u16string(kForms)
                                              : u"no bytes are given; " + std::u16string(kEnglishForms));
    // A blank or a leading "$" selects tokens, anything else is one run. So "$C" is the byte 0C,
    // while a bare "C" is a run with an odd number of digits and is refused; "$C03F" is refused as
    // a token of more than two digits.
    if (bytes.find(u' ') == std::u16string_view::npos && bytes.front() != u'$') return BytesOfRun(bytes, language);
    return BytesOfTokens(bytes, language);
}

void CheckStoredBytes(const TTypeFacts& type, std::span<const std::uint8_t> bytes, TByteTextLanguage language) {
    const std::u16string name(type.Name);
    const std::size_t size = KindFacts(type.Kind).StorageSize;
    const bool czech = language == Czech;
    // Every kind but vkShortText has one exact size; vkShortText alone goes on to the checks of
    // its length byte.
    if (type.Kind != vkShortText) {
        if (bytes.size() != size)
            throw EConvertError(name + (czech ? u" má " : u" has ") + Bytes(size, language) + u", " +
                                Given(bytes.size(), language));
        return;
    }
    // Must come before bytes[0] is read, and keeps the size() - 1 below from wrapping around.
    if (bytes.empty())
        throw EConvertError(name + (czech ? u" potřebuje aspoň bajt délky" : u" needs at least its length byte"));
    if (bytes.size() > size)
        throw EConvertError(name + (czech ? u" má nejvýš " : u" has at most ") + Bytes(size, language) + u", " +
                            Given(bytes.size(), language));
    const std::size_t length = bytes[0];
    const std::size_t follow = bytes.size() - 1;
    // Bytes beyond the counted ones are accepted, a shortage is not: 03 41 42 counts three
    // characters but only two follow, so it is refused. In Czech the verb agrees with the number
    // that follow.
    if (follow < length)
        throw EConvertError(czech ? u"bajt délky udává " + Bytes(length, language) + u" znaků, za ním " +
                                        (follow >= 2 && follow <= 4 ? u"jsou" : u"je") + u" jen " +
                                        Bytes(follow, language)
                                  : u"the length byte counts " + Bytes(length, language) + u" of characters, only " +
                                        Bytes(follow, language) + (follow == 1 ? u" follows it" : u" follow it"));
}

// Leading zeros may be left out: "101" goes 1, 2, 5. At most eight digits keep the value within
// 255. An empty text, a longer one or another character gives nothing, without raising an error.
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

// The trimming lets the text HexText builds, with two blanks before its "$", be read back as it
// stands.
std::optional<std::uint8_t> ReadHexOfByte(std::u16string_view text) { return ByteOfToken(Trimmed(text)); }

}  // namespace bajty
