// The tooltips of the byte rows: every shown row of each type, as the pupil picked it.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/analysis/RowFieldNames.h"

namespace bajty {
namespace {

// A row's place in the list is its byte offset, counted from 0, so rows can't be skipped or
// reordered. Rows past the end of the list are not checked, and a type may be wider than its list.
// The pointers are only read during the call, which lets callers pass c_str() of temporary
// strings.
void ExpectRows(std::int32_t position, std::initializer_list<const char*> rows) {
    std::uint32_t offset = 0;
    for (const char* expected : rows) {
        SCOPED_TRACE("position " + std::to_string(position) + " row " + std::to_string(offset));
        // The tooltip is compared as UTF-8, the form in which the expected literals are written
        // and in which a failure prints readably.
        EXPECT_EQ(Utf16ToUtf8(RowFieldNames(position, offset)), expected);
        ++offset;
    }
}

// The 52 mantissa bits fill bytes 0 to 5 and the low half of byte 6; the 11 exponent bits are
// split 4 and 7 over the last two bytes.
TEST(RowFieldNames, Binary64) {
    ExpectRows(14, {
                       "bajt 0: dolních 8 bitů mantisy",
                       "bajt 1: bity 8 až 15 mantisy",
                       "bajt 2: bity 16 až 23 mantisy",
                       "bajt 3: bity 24 až 31 mantisy",
                       "bajt 4: bity 32 až 39 mantisy",
                       "bajt 5: bity 40 až 47 mantisy",
                       "bajt 6: dolní 4 bity exponentu a horní 4 bity mantisy",
                       "bajt 7: znaménkový bit a horních 7 bitů exponentu",
                   });
}

// Here 23 mantissa bits split 8 + 8 + 7, so byte 2 has room for just one exponent bit.
TEST(RowFieldNames, Binary32) {
    ExpectRows(13, {
                       "bajt 0: dolních 8 bitů mantisy",
                       "bajt 1: bity 8 až 15 mantisy",
                       "bajt 2: nejnižší bit exponentu a horních 7 bitů mantisy",
                       "bajt 3: znaménkový bit a horních 7 bitů exponentu",
                   });
}

// The leading one is stored here, as the top bit of byte 7, so that byte holds 7 further mantissa
// bits and no exponent. The 15 exponent bits take byte 8 and the low 7 bits of byte 9.
TEST(RowFieldNames, Extended80) {
    ExpectRows(15, {
                       "bajt 0: dolních 8 bitů mantisy",
                       "bajt 1: bity 8 až 15 mantisy",
                       "bajt 2: bity 16 až 23 mantisy",
                       "bajt 3: bity 24 až 31 mantisy",
                       "bajt 4: bity 32 až 39 mantisy",
                       "bajt 5: bity 40 až 47 mantisy",
                       "bajt 6: bity 48 až 55 mantisy",
                       "bajt 7: explicitní jednička (bit celé části) a horních 7 bitů mantisy",
                       "bajt 8: dolních 8 bitů exponentu",
                       "bajt 9: znaménkový bit a horních 7 bitů exponentu",
                   });
}

// Unlike the other real layouts, the exponent comes first, whole in byte 0. The sign still sits at
// the top of the last byte, above the upper 7 of the 39 mantissa bits.
TEST(RowFieldNames, SixByteReal) {
    ExpectRows(12, {
                       "bajt 0: uložený exponent",
                       "bajt 1: dolních 8 bitů mantisy",
                       "bajt 2: bity 8 až 15 mantisy",
                       "bajt 3: bity 16 až 23 mantisy",
                       "bajt 4: bity 24 až 31 mantisy",
                       "bajt 5: znaménkový bit a horních 7 bitů mantisy",
                   });
}

// Signed and unsigned types of one width share the bytes; their top bit means another thing.
TEST(RowFieldNames, WholeNumbersAndTheirTopBit) {
    // The ending shared by the signed types of two and four bytes. The unsigned types instead name
    // the type and the weight of the top bit, 2^(width - 1): 128, 32768 or 2147483648.
    const char* const sign = "; nejvyšší bit je znaménkový (1 = záporné číslo)";
    // A single byte is the lowest and the highest at once, so its row names neither and still
    // explains the top bit.
    ExpectRows(3, {"bajt 0: celé číslo (všech 8 bitů); nejvyšší bit je znaménkový (1 = záporné číslo)"});
    ExpectRows(7, {"bajt 0: celé číslo (všech 8 bitů); Byte je bez znaménka, nejvyšší bit má váhu 128"});
    ExpectRows(4, {"bajt 0: bity 0 až 7 čísla (nejnižší bajt)",
                   (std::string("bajt 1: bity 8 až 15 čísla (nejvyšší bajt)") + sign).c_str()});
    ExpectRows(8, {"bajt 0: bity 0 až 7 čísla (nejnižší bajt)",
                   "bajt 1: bity 8 až 15 čísla (nejvyšší bajt); Word je bez znaménka, nejvyšší bit má váhu 32768"});
    // Both positions are signed 32-bit types and must give the same four rows.
    for (const std::int32_t position : {2, 5}) {
        ExpectRows(position, {
                                 "bajt 0: bity 0 až 7 čísla (nejnižší bajt)",
                                 "bajt 1: bity 8 až 15 čísla",
                                 "bajt 2: bity 16 až 23 čísla",
                                 (std::string("bajt 3: bity 24 až 31 čísla (nejvyšší bajt)") + sign).c_str(),
                             });
    }
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(9, 3)),
              "bajt 3: bity 24 až 31 čísla (nejvyšší bajt); Cardinal je bez znaménka, nejvyšší bit má váhu 2147483648");
}

// What each upper byte is in Int64, and apart from that why the program put the sign there.
TEST(RowFieldNames, Int64SaysWhatItsUpperBytesAreAndWhyTheyCopyTheSign) {
    // The ending that bytes 4 to 7 must share: the text is read as a 32-bit number, so the upper
    // half never holds digits of its own. Storing -1 fills it with $FF, storing 1 with $0.
    const char* const copies =
        "; při uložení textu sem program zapisuje kopie znaménkového bitu přečtené 32bitové hodnoty (rozšíření "
        "znaménka), protože text čte jen jako 32bitové číslo";
    // Byte 3 carries the sign bit of the value read, while byte 7 carries that of the Int64
    // itself. Byte 7 must therefore give both explanations, its own sign bit first and the copying
    // after it.
    ExpectRows(6, {
                      "bajt 0: bity 0 až 7 čísla (nejnižší bajt)",
                      "bajt 1: bity 8 až 15 čísla",
                      "bajt 2: bity 16 až 23 čísla",
                      "bajt 3: bity 24 až 31 čísla; při uložení textu je bit 31 znaménkovým bitem přečtené "
                      "32bitové hodnoty",
                      (std::string("bajt 4: bity 32 až 39 čísla") + copies).c_str(),
                      (std::string("bajt 5: bity 40 až 47 čísla") + copies).c_str(),
                      (std::string("bajt 6: bity 48 až 55 čísla") + copies).c_str(),
                      (std::string("bajt 7: bity 56 až 63 čísla (nejvyšší bajt); nejvyšší bit je znaménkový (1 = "
                                   "záporné číslo)") +
                       copies)
                          .c_str(),
                  });
}

TEST(RowFieldNames, CompAndCurrency) {
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(16, 0)),
              "bajt 0: bity 0 až 7 celého čísla (nejnižší bajt); Comp ukládá hodnotu zaokrouhlenou na celé číslo");
    // The order of the notes is fixed: the rounding stands in each Comp row checked here, and the
    // sign note follows it only in the top byte.
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(16, 7)),
              "bajt 7: bity 56 až 63 celého čísla (nejvyšší bajt); Comp ukládá hodnotu zaokrouhlenou na celé číslo; "
              "nejvyšší bit je znaménkový");
    // The factor means that 1.5 is stored as the whole number 15000.
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(17, 3)),
              "bajt 3: bity 24 až 31 celého čísla; Currency ukládá hodnotu × 10000 (pevná řádová čárka)");
}

TEST(RowFieldNames, TruthValueCharacterAndTexts) {
    ExpectRows(0, {"bajt 0: logická hodnota ($0 = False, $1 = True)"});
    ExpectRows(19, {"bajt 0: nejnižší bajt kódové jednotky UTF-16", "bajt 1: nejvyšší bajt kódové jednotky UTF-16"});
    // The variable is only a 4-byte address, yet the memory block shown is longer, so the rows
    // from offset 4 on must say that they are not part of it.
    ExpectRows(20, {
                       "bajt 0: bity 0 až 7 adresy řetězce (nejnižší bajt)",
                       "bajt 1: bity 8 až 15 adresy řetězce",
                       "bajt 2: bity 16 až 23 adresy řetězce",
                       "bajt 3: bity 24 až 31 adresy řetězce (nejvyšší bajt)",
                       "bajt 4: už nepatří k proměnné, která má jen 4 bajty (zbytek bloku paměti)",
                   });
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(21, 9)),
              "bajt 9: už nepatří k proměnné, která má jen 4 bajty (zbytek bloku paměti)");
    // The length occupies byte 0, so byte n holds the n-th byte of the text with no shift, and it
    // has a meaning only when the length is at least n.
    ExpectRows(22, {"bajt 0: bajt délky (počet bajtů textu)",
                    "bajt 1: 1. bajt textu (má význam, jen je-li bajt délky aspoň 1)"});
    // A byte of the text, not a character: a code page may take two bytes for one.
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(22, 9)), "bajt 9: 9. bajt textu (má význam, jen je-li bajt délky aspoň 9)");
}

}  // namespace
}  // namespace bajty
