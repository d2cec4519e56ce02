// Hand-written UTF-8 coding, strict in both directions.
#include "core/Text.h"

#include <cstdint>
#include <cstring>

namespace bajty {
namespace {

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Expects a code point up to U+10FFFF that is no surrogate; it checks neither. Each following byte
// carries six bits: U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Returns the position after the one or two units written, from which the caller goes on. U+1F600
// less 10000 is F600 hexadecimal, whose upper and lower ten bits give D83D DE00.
char16_t* PutUtf16(char16_t* out, char32_t cp) {
    if (cp < 0x10000) {
        *out++ = static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    return out;
}

// memcpy lets the word start at any address. Byte order doesn't matter to the callers, which test
// the same top bit in every byte.
std::uint64_t Load64(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

std::uint32_t Load32(const char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

}  // namespace

bool IsAscii(std::string_view text) {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    // The last word may overlap the one before: a byte looked at twice changes nothing.
    if (size >= 8) {
        // Covers the tail the loop can't reach: with 11 bytes the loop reads 0 to 7 and this word
        // 3 to 10.
        std::uint64_t any = Load64(bytes + size - 8);
        for (std::size_t i = 0; i + 8 <= size; i += 8) any |= Load64(bytes + i);
        return (any & 0x8080808080808080u) == 0;
    }
    // For 4 to 7 bytes the first and last four cover everything, overlapping where needed: 6 bytes
    // are read as 0 to 3 and 2 to 5.
    if (size >= 4) return ((Load32(bytes) | Load32(bytes + size - 4)) & 0x80808080u) == 0;
    unsigned any = 0;
    for (std::size_t i = 0; i < size; ++i) any |= static_cast<std::uint8_t>(bytes[i]);
    return (any & 0x80u) == 0;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Exact for ASCII text; other characters take more bytes and may make the string grow.
    out.reserve(text.size());
    AppendUtf16AsUtf8(text, out);
    return out;
}

void AppendUtf16AsUtf8(std::u16string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The increment consumes the low surrogate, so the loop doesn't meet it again as a
            // lone one. D83D DE00 becomes 10000 + F400 + 200 = 1F600 hexadecimal.
            u = 0x10000 + ((u - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            u = 0xFFFD;
        }
        AppendUtf8(out, u);
    }
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    // One unit per byte is always enough: sequences of one to three bytes give one unit, and four
    // bytes give two.
    std::u16string out(text.size(), u'\0');
    const auto units = Utf8ToUtf16Into(text, out.data());
    if (!units) return std::nullopt;
    out.resize(*units);
    return out;
}

// An ill-formed sequence is found only when reached, so `out` may already hold the units before it
// when nothing is returned.
std::optional<std::size_t> Utf8ToUtf16Into(std::string_view text, char16_t* out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* const end = in + text.size();
    const auto continuation = [](std::uint8_t byte) { return (byte & 0xC0) == 0x80; };
    char16_t* const start = out;
    while (in < end) {
        const std::uint8_t lead = *in;
        const std::ptrdiff_t left = end - in;
        if (lead < 0x80) {
            // A run of ASCII, eight bytes at a time while it lasts.
            while (end - in >= 8 && (Load64(reinterpret_cast<const char*>(in)) & 0x8080808080808080u) == 0) {
                for (int k = 0; k < 8; ++k) out[k] = in[k];
                in += 8;
                out += 8;
            }
            while (in < end && *in < 0x80) *out++ = *in++;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (left < 2 || !continuation(in[1])) return std::nullopt;
            *out++ = static_cast<char16_t>((lead & 0x1F) << 6 | (in[1] & 0x3F));
            in += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // The length is tested first, so a sequence cut off at the end of the text is refused
            // without reading past it.
            if (left < 3 || !continuation(in[1]) || !continuation(in[2])) return std::nullopt;
            const char32_t cp = char32_t{lead & 0x0Fu} << 12 | char32_t{in[1] & 0x3Fu} << 6 | (in[2] & 0x3Fu);
            // The lead byte alone doesn't exclude these: E0 80 80 decodes to 0, an overlong form,
            // and ED A0 80 to the surrogate D800.
            if (cp < 0x800 || IsHighSurrogate(cp) || IsLowSurrogate(cp)) return std::nullopt;
            *out++ = static_cast<char16_t>(cp);
            in += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            if (left < 4 || !continuation(in[1]) || !continuation(in[2]) || !continuation(in[3])) return std::nullopt;
            const char32_t cp = char32_t{lead & 0x07u} << 18 | char32_t{in[1] & 0x3Fu} << 12 |
                                char32_t{in[2] & 0x3Fu} << 6 | (in[3] & 0x3Fu);
            // F0 80 80 80 falls below the range and F4 90 80 80 gives 110000 hexadecimal, just
            // above it.
            if (cp < 0x10000 || cp > 0x10FFFF) return std::nullopt;
            out = PutUtf16(out, cp);
            in += 4;
        } else {
            // Reached by a continuation byte with no lead before it, by C0 and C1, and by F5 to
            // FF.
            return std::nullopt;
        }
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace bajty
