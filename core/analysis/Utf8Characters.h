// The characters of UTF-8 bytes one by one: each character's bytes, the bit pattern they follow
// (0xxxxxxx, 110xxxxx 10xxxxxx, …) and the code point their x bits carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ValueAnalysis.h"

namespace bajty::analysis {

// The number of the code page that is UTF-8.
inline constexpr std::uint32_t kUtf8CodePage = 65001;

struct TUtf8Character {
    std::size_t First = 0;  // the offset of its first byte
    std::size_t Count = 0;  // 1 to 4 bytes; 1 for a byte that begins no character
    // Nothing for bytes that are no UTF-8: a continuation byte alone, a sequence cut short, an
    // overlong form, a surrogate or a code point beyond U+10FFFF.
    std::optional<char32_t> CodePoint;
};

// The bytes split into characters as a UTF-8 reader splits them.
std::vector<TUtf8Character> Utf8Characters(const std::uint8_t* bytes, std::size_t count);

// "110xxxxx 10xxxxxx": the pattern of a character of `count` bytes.
std::u16string Utf8Pattern(std::size_t count);

// The lines of --explain for a text stored in UTF-8: what the patterns are, then a line a
// character (the first kMaxUtf8Characters of them) with its bytes, their bits, the pattern and
// the code point.
inline constexpr std::size_t kMaxUtf8Characters = 64;
void AddUtf8CharacterLines(std::vector<TAnalysisLine>& lines, const std::uint8_t* bytes, std::size_t count);

}  // namespace bajty::analysis
