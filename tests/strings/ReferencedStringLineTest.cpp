// bajty-cli's line below a reference kind's rows: the string the reference points at.
#include <gtest/gtest.h>

#include "cli/Display.h"
#include "core/ShowVariable.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

class ReferencedStringLine : public ::testing::Test {
protected:
    std::string LineFor(std::int32_t position, std::u16string_view text) {
        const TEncodingEnvironment env{heap_, conversion_, u','};
        const TMemoryView view = *ShowVariable(position, text, env);
        return cli::FormatReferencedString(*CatalogueEntryAt(position).Kind, view, heap_);
    }

    testing::TTestHeap heap_{0x02A3B4C0};
    rtl::TCodePageConversion conversion_{1250};
};

TEST_F(ReferencedStringLine, ShowsTheAddressAndTheElementBytes) {
    // The 10-byte variable comes first, then the string's 8-byte header.
    EXPECT_EQ(LineFor(20, u"čau"), "Řetězec na adrese $02A3B4D2, 3 bajty: $E8 $61 $75\n");
    // A UTF-16 string: its code units as numbers, then their bytes.
    EXPECT_EQ(LineFor(21, u"čau"),
              "Řetězec na adrese $02A3B4E8, 3 kódové jednotky UTF-16 ($10D $61 $75), bajty $D $1 $61 $0 $75 $0\n");
    EXPECT_EQ(LineFor(20, u"Ahoj, světe"),
              "Řetězec na adrese $02A3B502, 11 bajtů: $41 $68 $6F $6A $2C $20 $73 $76 "
              "$EC $74 $65\n");
    EXPECT_EQ(LineFor(21, u"A"), "Řetězec na adrese $02A3B520, 1 kódová jednotka UTF-16 ($41), bajty $41 $0\n");
    EXPECT_EQ(LineFor(21, u"\U0001F600"),
              "Řetězec na adrese $02A3B536, 2 kódové jednotky UTF-16 ($D83D $DE00), bajty $3D $D8 $0 $DE\n");
}

TEST_F(ReferencedStringLine, NullReferenceAndOtherKinds) {
    EXPECT_EQ(LineFor(20, u""), "Nulový odkaz (nil), řetězec nevznikl\n");
    EXPECT_EQ(LineFor(21, u""), "Nulový odkaz (nil), řetězec nevznikl\n");
    EXPECT_EQ(LineFor(22, u"čau"), "");
    EXPECT_EQ(LineFor(2, u"1"), "");
}

}  // namespace
}  // namespace bajty
