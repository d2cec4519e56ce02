// The code pages' tables as a build without ICU (WebAssembly) reads them from the files the native
// build wrote: each file is there and is what its name says, and they convert as Windows does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/rtl/TableConversion.h"

namespace bajty::rtl {
namespace {

const TTableConversion& Conversion(std::uint32_t codePage) {
    static std::map<std::uint32_t, TTableConversion> loaded;
    auto found = loaded.find(codePage);
    if (found == loaded.end()) {
        auto table = ReadCodePageTableFile(BAJTY_CODE_PAGE_TABLES, codePage);
        if (!table) throw std::runtime_error("no tables for code page " + std::to_string(codePage));
        found = loaded.emplace(codePage, TTableConversion(std::make_shared<const TCodePageTable>(*table))).first;
    }
    return found->second;
}

TEST(TableFiles, EveryTabledCodePageHasItsFile) {
    for (const std::uint32_t codePage : kTabledCodePages) {
        const auto table = ReadCodePageTableFile(BAJTY_CODE_PAGE_TABLES, codePage);
        ASSERT_TRUE(table) << codePage;
        EXPECT_EQ(table->DoubleByte, codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950);
    }
    EXPECT_FALSE(ReadCodePageTableFile(BAJTY_CODE_PAGE_TABLES, 1));
}

// Both ways: the text becomes the bytes, and the bytes read back as the text.
TEST(TableFiles, TextsBecomeTheirBytesAndBack) {
    struct TCase {
        std::uint32_t CodePage;
        std::u16string Text;
        std::string Bytes;
    };
    const TCase cases[] = {
        {1250, u"čau",
         "\xE8"
         "au"},
        {1250, u"€Š\u0081", "\x80\x8A\x81"},
        {1251, u"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {1257, u"ąž", "\xE0\xFE"},
        {874, u"ก", "\xA1"},
        {852, u"A\u001A\u001C\u007F¬", "A\x1A\x1C\x7F\xAA"},
        {437, u"µ", "\xE6"},
        {864, u"\u066A", "\x25"},
        {932, u"日\u007F本\u001A", "\x93\xFA\x7F\x96\x7B\x1A"},
        {932, u"ｱa",
         "\xB1"
         "a"},
        {936, u"中文", "\xD6\xD0\xCE\xC4"},
        {949, u"한", "\xC7\xD1"},
        {950, u"中", "\xA4\xA4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.CodePage);
        const TTableConversion& conversion = Conversion(c.CodePage);
        EXPECT_EQ(conversion.FromUnicode(c.Text), c.Bytes);
        EXPECT_EQ(conversion.ConvertedSize(c.Text), c.Bytes.size());
        EXPECT_TRUE(conversion.ToUnicode(c.Bytes) == c.Text);
    }
}

// What a page lacks becomes the first character of its decomposition, else "?"; bytes that are
// no character read as U+FFFD.
TEST(TableFiles, MissingCharactersAndBadBytes) {
    EXPECT_EQ(Conversion(1250).FromUnicode(u"ā日\U0001F600\xD800"), "a???");
    EXPECT_EQ(Conversion(1258).FromUnicode(u"ấ"), "a");
    EXPECT_EQ(Conversion(932).FromUnicode(u"č\U0002F801\U0002F800"), "c\x8A\xDB?");  // 丸 of U+2F801
    EXPECT_TRUE(Conversion(1253).ToUnicode("\xD2") == u"\uFFFD");
    EXPECT_TRUE(Conversion(932).ToUnicode("a\x93") == u"a\uFFFD");
}

}  // namespace
}  // namespace bajty::rtl
