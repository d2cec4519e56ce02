// The tooltips of the byte rows: every shown row of one value of each layout.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/analysis/RowFieldNames.h"

namespace bajty {
namespace {

void ExpectRows(TVariableKind kind, std::initializer_list<const char*> rows) {
    std::uint32_t offset = 0;
    for (const char* expected : rows) {
        SCOPED_TRACE(std::string(KindName(kind)) + " row " + std::to_string(offset));
        EXPECT_EQ(Utf16ToUtf8(RowFieldNames(kind, offset)), expected);
        ++offset;
    }
}

TEST(RowFieldNames, Binary64) {
    ExpectRows(vkFloat64, {
                              "bajt 0: dolních 8 bitů zlomku",
                              "bajt 1: bity 8 až 15 zlomku",
                              "bajt 2: bity 16 až 23 zlomku",
                              "bajt 3: bity 24 až 31 zlomku",
                              "bajt 4: bity 32 až 39 zlomku",
                              "bajt 5: bity 40 až 47 zlomku",
                              "bajt 6: dolní 4 bity exponentu a horní 4 bity zlomku",
                              "bajt 7: znaménko a horních 7 bitů exponentu",
                          });
}

TEST(RowFieldNames, Binary32) {
    ExpectRows(vkFloat32, {
                              "bajt 0: dolních 8 bitů zlomku",
                              "bajt 1: bity 8 až 15 zlomku",
                              "bajt 2: dolní bit exponentu a horních 7 bitů zlomku",
                              "bajt 3: znaménko a horních 7 bitů exponentu",
                          });
}

TEST(RowFieldNames, Extended80) {
    ExpectRows(vkFloat80, {
                              "bajt 0: dolních 8 bitů zlomku",
                              "bajt 1: bity 8 až 15 zlomku",
                              "bajt 2: bity 16 až 23 zlomku",
                              "bajt 3: bity 24 až 31 zlomku",
                              "bajt 4: bity 32 až 39 zlomku",
                              "bajt 5: bity 40 až 47 zlomku",
                              "bajt 6: bity 48 až 55 zlomku",
                              "bajt 7: celočíselný bit a horních 7 bitů zlomku",
                              "bajt 8: dolních 8 bitů exponentu",
                              "bajt 9: znaménko a horních 7 bitů exponentu",
                          });
}

TEST(RowFieldNames, SixByteReal) {
    ExpectRows(vkFloat48, {
                              "bajt 0: exponent",
                              "bajt 1: dolních 8 bitů zlomku",
                              "bajt 2: bity 8 až 15 zlomku",
                              "bajt 3: bity 16 až 23 zlomku",
                              "bajt 4: bity 24 až 31 zlomku",
                              "bajt 5: znaménko a horních 7 bitů zlomku",
                          });
}

TEST(RowFieldNames, WholeNumbersAndTheirSign) {
    ExpectRows(vkInt8, {"bajt 0: číslo (u typu se znaménkem je nejvyšší bit znaménkový)"});
    ExpectRows(vkInt16, {"bajt 0: dolních 8 bitů čísla",
                         "bajt 1: horních 8 bitů čísla (u typu se znaménkem je nejvyšší bit znaménkový)"});
    ExpectRows(vkInt32, {
                            "bajt 0: dolních 8 bitů čísla",
                            "bajt 1: bity 8 až 15 čísla",
                            "bajt 2: bity 16 až 23 čísla",
                            "bajt 3: horních 8 bitů čísla (u typu se znaménkem je nejvyšší bit znaménkový)",
                        });
    ExpectRows(vkInt64, {
                            "bajt 0: dolních 8 bitů čísla",
                            "bajt 1: bity 8 až 15 čísla",
                            "bajt 2: bity 16 až 23 čísla",
                            "bajt 3: horních 8 bitů čísla (nejvyšší bit 32bitové hodnoty je znaménkový)",
                            "bajt 4: rozšíření znaménka (kopie nejvyššího bitu 32bitové hodnoty)",
                            "bajt 5: rozšíření znaménka (kopie nejvyššího bitu 32bitové hodnoty)",
                            "bajt 6: rozšíření znaménka (kopie nejvyššího bitu 32bitové hodnoty)",
                            "bajt 7: rozšíření znaménka (kopie nejvyššího bitu 32bitové hodnoty)",
                        });
}

TEST(RowFieldNames, RoundedAndScaledIntegers) {
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(vkRounded64, 0)),
              "bajt 0: dolních 8 bitů celého čísla (hodnota zaokrouhlená na celé číslo)");
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(vkRounded64, 7)),
              "bajt 7: horních 8 bitů celého čísla (hodnota zaokrouhlená na celé číslo; nejvyšší bit je znaménkový)");
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(vkScaled64, 3)), "bajt 3: bity 24 až 31 celého čísla (hodnota krát 10000)");
}

TEST(RowFieldNames, TruthValueCharacterAndTexts) {
    ExpectRows(vkBoolean, {"bajt 0: pravdivostní hodnota (0 = false, 1 = true)"});
    ExpectRows(vkChar16, {"bajt 0: dolní bajt kódové jednotky UTF-16", "bajt 1: horní bajt kódové jednotky UTF-16"});
    ExpectRows(vkAnsiRef, {
                              "bajt 0: dolních 8 bitů adresy řetězce",
                              "bajt 1: bity 8 až 15 adresy řetězce",
                              "bajt 2: bity 16 až 23 adresy řetězce",
                              "bajt 3: horních 8 bitů adresy řetězce",
                              "bajt 4: za proměnnou, která má jen 4 bajty (zbytek bloku)",
                          });
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(vkWideRef, 9)), "bajt 9: za proměnnou, která má jen 4 bajty (zbytek bloku)");
    ExpectRows(vkShortText, {"bajt 0: délka textu v bajtech", "bajt 1: 1. znak textu (platí, je-li délka aspoň 1)"});
    EXPECT_EQ(Utf16ToUtf8(RowFieldNames(vkShortText, 9)), "bajt 9: 9. znak textu (platí, je-li délka aspoň 9)");
}

}  // namespace
}  // namespace bajty
