// The tables of every tabled code page against the native conversion they are made from: every
// BMP character, every byte and byte pair, characters beyond the BMP and random texts and bytes
// agree; the files the build wrote are those tables.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/TableConversion.h"

namespace bajty::rtl {
namespace {

std::u16string Character(std::uint32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    return {static_cast<char16_t>(0xD7C0 + (c >> 10)), static_cast<char16_t>(0xDC00 | (c & 0x3FF))};
}

std::string Hex(std::string_view bytes) {
    std::string out;
    for (const char b : bytes) out += std::to_string(static_cast<unsigned char>(b)) + " ";
    return out;
}

class TableConversionTest : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        const auto table = MakeCodePageTable(native_);
        ASSERT_TRUE(table) << "the code page does not fit the tables";
        const auto read = ReadCodePageTable(WriteCodePageTable(*table));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, *table) << "the file gives back the tables";
        tables_ = std::make_unique<TTableConversion>(std::make_shared<const TCodePageTable>(*read));
    }
    TCodePageConversion native_{GetParam()};
    std::unique_ptr<TTableConversion> tables_;
};

TEST_P(TableConversionTest, EveryBmpCharacterGivesTheSameBytes) {
    for (std::uint32_t c = 0; c < 0x10000; ++c)
        ASSERT_EQ(tables_->FromUnicode(Character(c)), native_.FromUnicode(Character(c))) << "U+" << std::hex << c;
}

TEST_P(TableConversionTest, EveryByteAndBytePairReadsTheSame) {
    for (int first = 0; first < 256; ++first) {
        const std::string single(1, static_cast<char>(first));
        ASSERT_EQ(tables_->ToUnicode(single), native_.ToUnicode(single)) << first;
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(tables_->ToUnicode(pair), native_.ToUnicode(pair)) << first << " " << second;
        }
    }
}

TEST_P(TableConversionTest, CharactersBeyondTheBmpGiveTheSameBytes) {
    // Every 61st code point, and all of the CJK compatibility supplement, which decomposes into the BMP.
    for (std::uint32_t c = 0x10000; c <= 0x10FFFF; c += c >= 0x2F800 && c < 0x2FA20 ? 1 : 61)
        ASSERT_EQ(tables_->FromUnicode(Character(c)), native_.FromUnicode(Character(c))) << "U+" << std::hex << c;
}

// Texts and bytes of several characters: nothing depends on what stands around a character.
TEST_P(TableConversionTest, RandomTextsAndBytesConvertAlike) {
    std::mt19937 generator(GetParam());
    const auto random = [&generator] { return static_cast<std::uint32_t>(generator()); };
    const std::uint32_t ranges[][2] = {{0, 0x7F},        {0x80, 0x24F},    {0x370, 0x52F},    {0x3000, 0x9FFF},
                                       {0xD800, 0xDFFF}, {0xF900, 0xFFFF}, {0x10000, 0x2FFFF}};
    for (int i = 0; i < 3000; ++i) {
        std::u16string text;
        std::string bytes;
        for (int length = static_cast<int>(random() % 12); length > 0; --length) {
            const auto& range = ranges[random() % std::size(ranges)];
            text += Character(range[0] + random() % (range[1] - range[0] + 1));
            bytes += static_cast<char>(random() % 3 == 0 ? 0x41 + random() % 26 : 0x80 + random() % 128);
        }
        ASSERT_EQ(tables_->FromUnicode(text), native_.FromUnicode(text)) << i;
        ASSERT_EQ(tables_->ConvertedSize(text), native_.ConvertedSize(text)) << i;
        ASSERT_EQ(tables_->ToUnicode(bytes), native_.ToUnicode(bytes)) << Hex(bytes);
    }
}

// The web build converts with the files the build wrote: they must be these tables.
TEST_P(TableConversionTest, TheBuildsFileHoldsTheseTables) {
    const auto file = ReadCodePageTableFile(BAJTY_CODE_PAGE_TABLE_DIR, GetParam());
    ASSERT_TRUE(file) << "no file for the code page";
    EXPECT_EQ(*file, *MakeCodePageTable(native_));
}

INSTANTIATE_TEST_SUITE_P(TabledCodePages, TableConversionTest, ::testing::ValuesIn(kTabledCodePages));

TEST(CodePageTable, BytesThatAreNoTableAreRefused) {
    const std::string table = WriteCodePageTable(*MakeCodePageTable(TCodePageConversion(1250)));
    EXPECT_FALSE(ReadCodePageTable(""));
    EXPECT_FALSE(ReadCodePageTable(table.substr(0, table.size() - 1)));
    EXPECT_FALSE(ReadCodePageTable(table + "x"));
    EXPECT_FALSE(ReadCodePageTable("XJCP" + table.substr(4)));
}

}  // namespace
}  // namespace bajty::rtl
