// Conversions between the system's UTF-16 texts and UTF-8 at its edges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bajty {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, so nothing is lost silently
// in a way that could be mistaken for other text.
std::string Utf16ToUtf8(std::u16string_view text);

// Strict UTF-8 to UTF-16: nothing for an ill-formed sequence, an overlong form,
// a surrogate or a code point above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

}  // namespace bajty
