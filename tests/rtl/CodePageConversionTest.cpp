// Conversion to and from the Windows code pages, and the replacement of characters a page lacks.
#include <gtest/gtest.h>

#include <unicode/ucnv.h>
#include <unicode/uniset.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/HexDigits.h"
#include "platform/rtl/CodePageConversion.h"

namespace bajty::rtl {
namespace {

std::string Hex(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) out += ' ';
        out += HexDigit<char>(b >> 4);
        out += HexDigit<char>(b);
    }
    return out;
}

struct FromUnicodeCase {
    std::uint32_t CodePage;
    std::u16string Text;
    const char* Bytes;
};

TEST(CodePageConversion, FromUnicode) {
    const FromUnicodeCase cases[] = {
        {1250, u"Ahoj", "41 68 6F 6A"},
        {1250, u"čau", "E8 61 75"},
        {1250, u"€", "80"},
        {1250, u"ő", "F5"},
        {1250, std::u16string(1, u'\0'), "00"},
        // Lacking characters: the first character of the decomposition, else "?".
        {1250, u"ā", "61"},
        {1250, u"ǖ", "75"},       // u, diaeresis, macron: the first of the full decomposition
        {1252, u"ǻ", "61"},       // a, ring, acute: not å, although 1252 has it
        {1250, u"\u212B", "41"},  // the Angstrom sign: A and ring
        {1250, u"日", "3F"},
        {1250, u"\uFB01", "3F"},      // the ligature fi has only a compatibility decomposition
        {1250, u"\U0001F600", "3F"},  // one character outside the BMP: one "?"
        {1250,
         u"a\xD800"
         "b",
         "61 3F 62"},                 // lone high surrogate
        {1250, u"a\xDC00", "61 3F"},  // lone low surrogate
        {1252, u"čő€", "63 6F 80"},
        {1251, u"Привет", "CF F0 E8 E2 E5 F2"},
        {1253, u"αβ", "E1 E2"},
        {1254, u"şğ", "FE F0"},
        {1255, u"א", "E0"},
        {1256, u"ب", "C8"},
        {1257, u"ąž", "E0 FE"},
        {1258, u"ấ", "61"},  // a, circumflex, acute: only the first character is kept
        {874, u"ก", "A1"},
        {932, u"日本", "93 FA 96 7B"},
        {932, u"ｱa", "B1 61"},
        {932, u"č", "63"},
        {936, u"中文", "D6 D0 CE C4"},
        {949, u"한", "C7 D1"},
        {950, u"中", "A4 A4"},
        {65001, u"€\U0001F600", "E2 82 AC F0 9F 98 80"},
        {65001, u"\xDBFF", "3F"},
        {28592, u"č", "E8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code page " << c.CodePage << ", expected " << c.Bytes);
        EXPECT_EQ(Hex(TCodePageConversion(c.CodePage).FromUnicode(c.Text)), c.Bytes);
    }
}

struct ToUnicodeCase {
    std::uint32_t CodePage;
    std::string Bytes;
    std::u16string Text;
};

TEST(CodePageConversion, ToUnicodeAcceptsEveryByte) {
    const ToUnicodeCase cases[] = {
        {1250,
         "\xE8"
         "au",
         u"čau"},
        {1250, "\x80\x8A", u"€Š"},
        {1250, "\x81\x98", u"\u0081\u0098"},  // undefined in 1250: the control character of that number
        {1252, "\xE8", u"è"},
        {1253, "\xD2", u"\uFFFD"},  // undefined outside 80 to 9F
        {932, "\x93\xFA\x96\x7B", u"日本"},
        {932, "a\x93", u"a\uFFFD"},  // a lead byte without its trail byte
        {65001, "\xC3", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code page " << c.CodePage << ", bytes " << Hex(c.Bytes));
        EXPECT_EQ(TCodePageConversion(c.CodePage).ToUnicode(c.Bytes), c.Text);
    }
}

TEST(CodePageConversion, EverySingleByteOf1250ComesBackUnchanged) {
    const TCodePageConversion conversion(1250);
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;  // undefined in 1250
        const std::string byte(1, static_cast<char>(b));
        const std::u16string text = conversion.ToUnicode(byte);
        ASSERT_EQ(text.size(), 1u) << b;
        EXPECT_EQ(Hex(conversion.FromUnicode(text)), Hex(byte));
    }
}

TEST(CodePageConversion, LongTextKeepsEveryCharacter) {
    std::u16string text;
    for (int i = 0; i < 10000; ++i) text += u"čau€ā日";
    const std::string bytes = TCodePageConversion(1250).FromUnicode(text);
    ASSERT_EQ(bytes.size(), 60000u);
    EXPECT_EQ(Hex(bytes.substr(59994)), "E8 61 75 80 61 3F");
}

// A converter of ICU's own for the code page, by the names the conversion looks for.
std::unique_ptr<UConverter, void (*)(UConverter*)> IcuConverter(std::uint32_t codePage) {
    for (const std::string_view prefix : {"windows-", "cp", "ibm-"}) {
        UErrorCode error = U_ZERO_ERROR;
        UConverter* converter = ucnv_open((std::string(prefix) + std::to_string(codePage)).c_str(), &error);
        if (U_SUCCESS(error) && ucnv_getMinCharSize(converter) == 1) return {converter, ucnv_close};
        if (U_SUCCESS(error)) ucnv_close(converter);
    }
    return {nullptr, ucnv_close};
}

// Each character's bytes, kept once asked for, are what ICU's converter makes of a whole text:
// every character the code page holds, in one text, forwards and backwards, with characters it
// lacks among them.
TEST(CodePageConversion, EachCharactersBytesAreThoseOfTheWholeText) {
    for (const std::uint32_t page : {1250u, 1252u, 1251u, 1258u, 874u, 932u, 936u, 949u, 950u, 65001u}) {
        SCOPED_TRACE(page);
        const auto icu = IcuConverter(page);
        ASSERT_TRUE(icu);
        UErrorCode error = U_ZERO_ERROR;
        icu::UnicodeSet held;
        ucnv_getUnicodeSet(icu.get(), held.toUSet(), UCNV_ROUNDTRIP_SET, &error);
        // Where ICU's table for 932 rotates the controls 1A, 1C and 7F, the conversion keeps Windows'
        // bytes for them (tested on their own below).
        held.remove(0x1A).remove(0x1C).remove(0x7F);
        std::u16string text;
        for (UChar32 c = 0; c <= 0xFFFF; ++c)
            if (!U_IS_SURROGATE(c) && held.contains(c)) text += static_cast<char16_t>(c);
        text += std::u16string(text.rbegin(), text.rend());
        std::string expected(4 * text.size(), '\0');
        const std::int32_t length =
            ucnv_fromUChars(icu.get(), expected.data(), static_cast<std::int32_t>(expected.size()), text.data(),
                            static_cast<std::int32_t>(text.size()), &error);
        ASSERT_TRUE(U_SUCCESS(error));
        expected.resize(static_cast<std::size_t>(length));
        const TCodePageConversion conversion(page);
        EXPECT_EQ(conversion.ConvertedSize(text), expected.size());
        EXPECT_TRUE(conversion.FromUnicode(text) == expected);
        // A unit that is no character stands between characters the code page has, as "?".
        const std::u16string mixed =
            u"a\xDC00"
            u"b\xD800"
            u"c";
        EXPECT_EQ(Hex(conversion.FromUnicode(mixed)), Hex(conversion.FromUnicode(u"a?b?c")));
    }
}

// The DOS code pages and 932 as Windows converts them, where ICU's IBM tables differ: the controls
// 1A, 1C and 7F stand for themselves, not rotated, and characters Windows has both ways at bytes
// where the IBM table has another character, a one-way mapping or none. Pages ICU has right keep
// their bytes.
TEST(CodePageConversion, DosPagesAnd932HaveWindowsBytesBothWays) {
    const std::u16string controls = u"A\u001A\u001C\u007FB";
    for (const std::uint32_t page : {437u, 737u, 775u, 850u, 852u, 855u, 857u, 860u, 861u, 862u, 863u, 864u, 865u, 866u,
                                     869u, 932u, 1250u, 1252u}) {
        SCOPED_TRACE(page);
        const TCodePageConversion conversion(page);
        EXPECT_EQ(Hex(conversion.FromUnicode(controls)), "41 1A 1C 7F 42");
        EXPECT_EQ(conversion.ConvertedSize(controls), 5u);
        EXPECT_TRUE(conversion.ToUnicode("A\x1A\x1C\x7F"
                                         "B") == controls);
    }
    const FromUnicodeCase cases[] = {
        {437, u"µ", "E6"},
        {860, u"µ", "E6"},
        {861, u"µ", "E6"},
        {862, u"µ", "E6"},
        {863, u"µ", "E6"},
        {865, u"µ", "E6"},
        {852, u"¬", "AA"},
        {852, u"Ş¬ş", "B8 AA AD"},
        {864, u"\u066A", "25"},  // the Arabic percent sign
        {864, u"\uFEC1", "D7"},
        {864, u"\uFEC5", "D8"},
        {864, u"\u0651", "F1"},
        {869, u"\u00B7", "88"},
        {869, u"\u0384", "EF"},  // the Greek tonos
        {932, u"日\u007F本\u001A", "93 FA 7F 96 7B 1A"},
        {1250, u"¬µŞ", "AC B5 AA"},
        {1252, u"¬µæ", "AC B5 E6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code page " << c.CodePage << ", expected " << c.Bytes);
        const TCodePageConversion conversion(c.CodePage);
        const std::string bytes = conversion.FromUnicode(c.Text);
        EXPECT_EQ(Hex(bytes), c.Bytes);
        EXPECT_EQ(conversion.ConvertedSize(c.Text), bytes.size());
        EXPECT_TRUE(conversion.ToUnicode(bytes) == c.Text);
    }
}

// What the IBM tables have at those bytes is no character of the Windows page: it becomes the
// first character of its decomposition where the page has that, else "?", and a byte Windows
// leaves undefined reads as any undefined byte does.
TEST(CodePageConversion, IbmCharactersAtThoseBytesAreNotInTheDosPages) {
    const FromUnicodeCase cases[] = {
        {437, u"\u03BC", "3F"},  // the Greek mu, not the micro sign
        {864, u"%", "3F"},      {864, u"\u200B", "3F"}, {864, u"\uFEC3\uFEC7\uFE7C", "3F 3F 3F"},
        {869, u"\u00B4", "3F"}, {869, u"\u0387", "88"},  // the Greek ano teleia: a middle dot
        {869, u"\u1FFD", "3F"},                          // the Greek oxia: an acute accent, which 869 lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code page " << c.CodePage << ", expected " << c.Bytes);
        EXPECT_EQ(Hex(TCodePageConversion(c.CodePage).FromUnicode(c.Text)), c.Bytes);
    }
    const ToUnicodeCase undefined[] = {
        {864, "\x9F", u"\u009F"},
        {932, "\x81\x7F", u"\uFFFD\u007F"},  // a lead byte without its trail byte, then the control
    };
    for (const auto& c : undefined) {
        SCOPED_TRACE(::testing::Message() << "code page " << c.CodePage << ", bytes " << Hex(c.Bytes));
        EXPECT_TRUE(TCodePageConversion(c.CodePage).ToUnicode(c.Bytes) == c.Text);
    }
}

TEST(CodePageConversion, AvailableCodePages) {
    for (const std::uint32_t page : {874u, 1250u, 1251u, 1252u, 1258u, 932u, 936u, 949u, 950u, 65001u, 28592u})
        EXPECT_TRUE(CodePageAvailable(page)) << page;
    // UTF-16 is no 8-bit code page; 12345 is no code page at all.
    for (const std::uint32_t page : {1200u, 12345u}) {
        EXPECT_FALSE(CodePageAvailable(page)) << page;
        EXPECT_THROW(TCodePageConversion{page}, std::invalid_argument) << page;
    }
}

}  // namespace
}  // namespace bajty::rtl
