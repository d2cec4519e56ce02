// The UTF-8 breakdown against Python's codecs: every character of the basic plane and characters
// of every astral plane, stored through code page 65001 and read back one by one.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Text.h"
#include "core/analysis/Utf8Characters.h"
#include "platform/rtl/CodePageConversion.h"

namespace bajty::analysis {
namespace {

// "CODE HEX" a line: each code point with its UTF-8 bytes as Python's codecs write them.
constexpr const char* kPythonTable =
    "python3 -c \"import sys\n"
    "points = [c for c in range(0x10000) if not 0xD800 <= c <= 0xDFFF]\n"
    "points += list(range(0x10000, 0x110000, 0x3FF)) + [0x10FFFF, 0x1F600, 0x20000]\n"
    "sys.stdout.write(''.join('%X %s\\n' % (c, chr(c).encode('utf-8').hex()) for c in points))\"";

struct TPythonCharacter {
    char32_t CodePoint;
    std::string Bytes;
};

std::vector<TPythonCharacter> PythonTable() {
    std::vector<TPythonCharacter> table;
    // The deleter closes the pipe on every way out and is not called for a null pointer. Where the
    // shell starts but finds no python3, nothing arrives on the pipe, so the table is empty just
    // as when popen fails.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(kPythonTable, "r"), pclose);
    if (!pipe) return table;
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    std::istringstream in(text);
    std::string code, hex;
    // Code and bytes are taken in pairs split by white space; two hexadecimal digits make one
    // byte, so C5BD becomes the two bytes C5 and BD.
    while (in >> code >> hex) {
        std::string bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoul(hex.substr(i, 2), nullptr, 16));
        table.push_back({static_cast<char32_t>(std::stoul(code, nullptr, 16)), bytes});
    }
    return table;
}

std::u16string Utf16Of(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    // For U+1F600 v is $F600: its top ten bits, $3D, give $D83D and its low ten, $200, give $DE00.
    const char32_t v = c - 0x10000;
    return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

TEST(Utf8Characters, EveryCharacterAsPythonsCodecsWriteIt) {
    const std::vector<TPythonCharacter> table = PythonTable();
    if (table.empty()) GTEST_SKIP() << "python3 is not at hand";
    // The basic plane without its $800 surrogates, then 1026 points from the range stepping by
    // $3FF, then the three added by hand. The range ends exactly on $10FFFF, so that point is in
    // the table twice. Output that was cut short fails here and does not pass as a smaller table.
    ASSERT_EQ(table.size(), 0x10000u - 0x800u + 1026u + 3u);
    const rtl::TCodePageConversion utf8(kUtf8CodePage);
    std::u16string all;
    std::string allBytes;
    for (const TPythonCharacter& c : table) {
        // Encoding is checked before decoding, so a failure here lies in the conversion and a
        // later one in the breakdown. The asserts stop at the first bad character, which keeps one
        // systematic error from printing thousands of failures.
        ASSERT_EQ(utf8.FromUnicode(Utf16Of(c.CodePoint)), c.Bytes)
            << std::hex << static_cast<std::uint32_t>(c.CodePoint);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.Bytes.data());
        const std::vector<TUtf8Character> read = Utf8Characters(bytes, c.Bytes.size());
        ASSERT_EQ(read.size(), 1u) << std::hex << static_cast<std::uint32_t>(c.CodePoint);
        ASSERT_EQ(read[0].Count, c.Bytes.size());
        ASSERT_EQ(read[0].CodePoint, std::optional<char32_t>(c.CodePoint));
        all += Utf16Of(c.CodePoint);
        allBytes += c.Bytes;
    }
    // The whole text at once: the same characters in the same order.
    ASSERT_EQ(utf8.FromUnicode(all), allBytes);
    // With one character at a time the end of the buffer also ends the sequence; here each
    // character must stop by itself where the next one begins.
    const std::vector<TUtf8Character> read =
        Utf8Characters(reinterpret_cast<const std::uint8_t*>(allBytes.data()), allBytes.size());
    ASSERT_EQ(read.size(), table.size());
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_TRUE(read[i].CodePoint == table[i].CodePoint) << i;
}

TEST(Utf8Characters, BytesThatAreNoUtf8StandAlone) {
    // A continuation byte alone, an overlong form, a surrogate, beyond U+10FFFF, a sequence cut short.
    for (const std::vector<std::uint8_t>& bytes : std::vector<std::vector<std::uint8_t>>{
             {0x80}, {0xC0, 0x80}, {0xED, 0xA0, 0x80}, {0xF4, 0x90, 0x80, 0x80}, {0xE2, 0x82}, {0xFF}}) {
        const std::vector<TUtf8Character> read = Utf8Characters(bytes.data(), bytes.size());
        // As many entries as bytes: a bad sequence is not swallowed as one unit, so $ED $A0 $80
        // gives three entries, each without a code point. First is the index of the entry's byte
        // in the input.
        ASSERT_EQ(read.size(), bytes.size());
        for (const TUtf8Character& c : read) EXPECT_FALSE(c.CodePoint) << std::hex << int{bytes[c.First]};
    }
}

TEST(Utf8Characters, EachLineGivesTheBitsThePatternAndTheCodePoint) {
    const std::uint8_t bytes[] = {0xC5, 0xBD, 0x41, 0xF0, 0x9F, 0x98, 0x80, 0x80};
    std::vector<TAnalysisLine> lines;
    AddUtf8CharacterLines(lines, bytes, sizeof bytes);
    ASSERT_EQ(lines.size(), 5u);
    // $C5 carries 00101 after its prefix 110 and $BD carries 111101 after 10; joined they are
    // 00101111101, which is $17D.
    EXPECT_EQ(Utf16ToUtf8(lines[1].Label + u": " + lines[1].Value),
              "Znak Ž: $C5 $BD = 11000101 10111101, vzor 110xxxxx 10xxxxxx, bity x 00101 111101 dávají kód znaku v "
              "Unicode $17D");
    EXPECT_EQ(Utf16ToUtf8(lines[2].Value),
              "$41 = 01000001, vzor 0xxxxxxx, bity x 1000001 dávají kód znaku v Unicode $41");
    EXPECT_EQ(Utf16ToUtf8(lines[3].Value),
              "$F0 $9F $98 $80 = 11110000 10011111 10011000 10000000, vzor 11110xxx 10xxxxxx 10xxxxxx 10xxxxxx, bity x "
              "000 011111 011000 000000 dávají kód znaku v Unicode $1F600");
    // The emoji has already used four bytes, the last of them also $80, so the second $80 has no
    // leading byte and gets a line as a byte, not as a character.
    EXPECT_EQ(Utf16ToUtf8(lines[4].Label), "Bajt $80");
}

}  // namespace
}  // namespace bajty::analysis
