// Conversions between the system's UTF-16 texts and UTF-8 at its edges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bajty {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, so nothing is lost silently
// in a way that could be mistaken for other text.
std::string Utf16ToUtf8(std::u16string_view text);
// The same, appended to out.
void AppendUtf16AsUtf8(std::u16string_view text, std::string& out);

// Whether every byte is ASCII (below 80 hexadecimal): then the text is valid UTF-8 and each byte
// is one UTF-16 code unit.
bool IsAscii(std::string_view text);

// Strict UTF-8 to UTF-16: nothing for an ill-formed sequence, an overlong form,
// a surrogate or a code point above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
// The same into out, which has room for text.size() units (no text has more): the number of
// units written, nothing for an ill-formed text.
std::optional<std::size_t> Utf8ToUtf16Into(std::string_view text, char16_t* out);

}  // namespace bajty
