// The real-number reference against the worked examples and edge cases of the real kinds, and
// MPFR's 6-byte real against exact values: an oracle that is wrong would hide the engine's
// faults or invent some.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "core/Text.h"
#include "tests/reference/MpfrFloat48.h"
#include "tests/reference/X87Reference.h"
#include "tests/support/HexBytes.h"
#include "tests/support/RealWorkedExamples.h"

namespace bajty {
namespace {

using reference::TReferenceOutcome;

// One text, read with a comma as the decimal separator, and what storing it as the given kind must
// produce: the bytes in memory order, lowest first, or one of the error words.
struct Case {
    TVariableKind kind;
    std::u16string_view text;
    std::string_view bytes;  // "overflow", "invalid" or "convert" for an error
};

// Turns a store into the notation of the tables, so that bytes and errors compare as plain
// strings. Only the kind's StorageSize bytes are printed, because the ten-byte buffer is larger
// than most kinds need.
std::string Describe(const reference::TReferenceStore& store, TVariableKind kind) {
    switch (store.Outcome) {
    case TReferenceOutcome::Overflow:
        return "overflow";
    case TReferenceOutcome::InvalidOp:
        return "invalid";
    case TReferenceOutcome::ConvertError:
        return "convert";
    default:
        return testing::HexBytes(store.Bytes.data(), KindFacts(kind).StorageSize);
    }
}

// The pairs on either side of a limit matter most. The 6-byte real stops at 2^127, about
// 1,7014E38, so 1,7E38 fits and 1,8E38 overflows. Halves go to even: 0,00015 scaled by 10000 is
// 1.5 and stores 2, while 0,00025 gives 2.5 and also stores 2. For 1E4929 the error depends on the
// kind: scaling passes the 80-bit range and overflows, whereas the whole-number conversion is
// invalid.
const Case kEdgeCases[] = {
    {vkFloat64, u",", "00 00 00 00 00 00 00 00"},
    {vkFloat64, u"-,", "00 00 00 00 00 00 00 80"},
    {vkFloat32, u"-0", "00 00 00 80"},
    {vkFloat80, u"-0", "00 00 00 00 00 00 00 00 00 80"},
    {vkFloat48, u"-0", "00 00 00 00 00 00"},
    {vkRounded64, u"-0", "00 00 00 00 00 00 00 00"},
    {vkScaled64, u"-,", "00 00 00 00 00 00 00 00"},
    {vkFloat64, u"1E", "00 00 00 00 00 00 F0 3F"},
    {vkFloat64, u"1E+", "00 00 00 00 00 00 F0 3F"},
    {vkFloat64, u"1E-", "00 00 00 00 00 00 F0 3F"},
    {vkFloat80, u"1E5000", "convert"},
    {vkFloat80, u"1E4999", "convert"},
    {vkFloat80, u"1E4933", "convert"},
    {vkFloat80, u"1E-4999", "00 00 00 00 00 00 00 00 00 00"},
    {vkFloat64, u"60,66566261158383", "14 76 B5 6E 34 55 4E 40"},
    {vkFloat80, u"1E400", "E5 F9 9F CB C8 3F 76 DA 2F 45"},
    {vkRounded64, u"0,49999999999999999999", "00 00 00 00 00 00 00 00"},
    {vkScaled64, u"0,49999999999999999999", "88 13 00 00 00 00 00 00"},
    {vkRounded64, u"0,5", "00 00 00 00 00 00 00 00"},
    {vkRounded64, u"1,5", "02 00 00 00 00 00 00 00"},
    {vkRounded64, u"2,5", "02 00 00 00 00 00 00 00"},
    {vkRounded64, u"3,5", "04 00 00 00 00 00 00 00"},
    {vkRounded64, u"-3,5", "FC FF FF FF FF FF FF FF"},
    {vkScaled64, u"0,00005", "00 00 00 00 00 00 00 00"},
    {vkScaled64, u"0,00015", "02 00 00 00 00 00 00 00"},
    {vkScaled64, u"0,00025", "02 00 00 00 00 00 00 00"},
    {vkScaled64, u"0,00035", "04 00 00 00 00 00 00 00"},
    {vkScaled64, u"1,00005", "10 27 00 00 00 00 00 00"},
    {vkFloat64, u"1,7976931348623158E308", "FF FF FF FF FF FF EF 7F"},
    {vkFloat64, u"1,7976931348623159E308", "overflow"},
    {vkFloat32, u"3,4028235E38", "FF FF 7F 7F"},
    {vkFloat32, u"3,4028236E38", "overflow"},
    {vkFloat48, u"1,7E38", "FF 67 3C 9E C9 7F"},
    {vkFloat48, u"1,8E38", "overflow"},
    {vkFloat48, u"3E-39", "01 FF 27 1E AB 02"},
    {vkFloat48, u"2,9E-39", "00 00 00 00 00 00"},
    {vkRounded64, u"9223372036854775807", "FF FF FF FF FF FF FF 7F"},
    {vkRounded64, u"-9223372036854775808", "00 00 00 00 00 00 00 80"},
    {vkRounded64, u"9223372036854775808", "invalid"},
    {vkRounded64, u"-9223372036854775809", "invalid"},
    {vkScaled64, u"922337203685477,5807", "FF FF FF FF FF FF FF 7F"},
    {vkScaled64, u"-922337203685477,5808", "00 00 00 00 00 00 00 80"},
    {vkScaled64, u"922337203685477,5808", "invalid"},
    {vkScaled64, u"-922337203685477,5809", "invalid"},
    {vkFloat80, u"1E4929", "61 C3 4C A2 0B BB 56 DC F4 7F"},
    {vkFloat32, u"1E4929", "overflow"},
    {vkFloat64, u"1E4929", "overflow"},
    {vkFloat48, u"1E4929", "overflow"},
    {vkScaled64, u"1E4929", "overflow"},
    {vkRounded64, u"1E4929", "invalid"},
    {vkFloat64, u"1.5", "convert"},
    {vkFloat64, u"1 000", "convert"},
    {vkFloat64, u"  1,5  ", "00 00 00 00 00 00 F8 3F"},
    {vkFloat64, u"\t1,5", "convert"},
    {vkFloat64, u"", "convert"},
    {vkFloat64, u"+", "convert"},
    {vkFloat64, u"E5", "convert"},
    {vkFloat64, u"1E+-5", "convert"},
    {vkFloat64, u"1 E5", "convert"},
    {vkFloat64, u"--1", "convert"},
    {vkFloat64, u"- 1", "convert"},
    {vkFloat64, u"1,2,3", "convert"},
    {vkFloat64, u"0x10", "convert"},
    {vkFloat64, u"INF", "convert"},
    {vkFloat64, u"+,5", "00 00 00 00 00 00 E0 3F"},
    {vkFloat64, u"1,E2", "00 00 00 00 00 00 59 40"},
};

// Without the unit the reference answers every text with an error, so each test of this fixture is
// skipped there instead of failing.
class X87Reference : public ::testing::Test {
protected:
    void SetUp() override {
        if (!reference::HasX87Unit()) GTEST_SKIP() << "no x87 unit here; the MPFR sweep still judges the engine";
    }
};

// Runs reading and storing together, so a mismatch may come from either step. The trace names the
// kind and the text, since the loops above it share one expectation line.
void Check(const Case& c) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " " + Utf16ToUtf8(c.text));
    EXPECT_EQ(Describe(reference::X87EncodeRealValue(c.kind, c.text, u','), c.kind), c.bytes);
}

TEST_F(X87Reference, GivesTheWorkedExamples) {
    for (const testing::TRealWorkedExample& example : testing::kRealWorkedExamples)
        Check({example.Kind, example.Text, example.Bytes});
}

TEST_F(X87Reference, GivesTheEdgeCases) {
    for (const Case& c : kEdgeCases) Check(c);
}

TEST_F(X87Reference, ReadsDenormalsAndTheDigitsOverflow) {
    // A digit string beyond the 80-bit range fails even when the exponent would bring it back.
    const std::u16string tooManyDigits = std::u16string(4940, u'9') + u"E-4990";
    // The value itself is near 1E-50, but the digits are gathered before any scaling, and the
    // accumulator passes the 80-bit maximum of about 1,19E4932 on the way. The overflow flag stays
    // up, so the later division cannot rescue the number.
    EXPECT_FALSE(reference::X87ReadRealNumber(tooManyDigits, u','));
    // Underflow is not an error: the division rounds to zero and the text still gives ten zero
    // bytes.
    EXPECT_EQ(Describe(reference::X87EncodeRealValue(vkFloat80, u"1E-4960", u','), vkFloat80),
              "00 00 00 00 00 00 00 00 00 00")
        << "below the smallest denormal";
    // The smallest normal 80-bit value is about 3,4E-4932, so this one survives only with a
    // shortened significand. A unit that flushed such values would return zero here.
    const auto tiny = reference::X87ReadRealNumber(u"1E-4935", u',');
    ASSERT_TRUE(tiny);
    EXPECT_GT(*tiny, 0.0L) << "a denormal, not zero";
}

TEST_F(X87Reference, LeavesTheUnitAsItFoundIt) {
    // The flags start clear, so any flag found at the end was left behind by the two calls.
    std::feclearexcept(FE_ALL_EXCEPT);
    fenv_t before;
    std::fegetenv(&before);
    (void)reference::X87EncodeRealValue(vkScaled64, u"1E4932", u',');
    (void)reference::X87EncodeRealValue(vkRounded64, u"1E30", u',');
    fenv_t after;
    std::fegetenv(&after);
    // Both inputs raise a flag inside the reference: 1E4932 overflows when multiplied by 10000,
    // and 1E30 is an invalid conversion to 64 bits. They therefore show that the error paths tidy
    // up too.
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(__x86_64__) || defined(__i386__)
    // The exception masks, the precision and the rounding mode all live in the control word, so
    // one comparison covers them. The field belongs to the x86 layout of fenv_t, hence the guard.
    EXPECT_EQ(before.__control_word, after.__control_word);
#endif
}

// Exact values around the rounding on bit 40, the smallest value and the overflow.
TEST(MpfrFloat48, RoundsFortyBitsHalvesAwayFromZero) {
    struct ValueCase {
        const char* value;  // exact, in MPFR's notation (binary exponents after p)
        const char* bytes;
    };
    // The first byte is the binary exponent plus 129, and the sign is the top bit of the last
    // byte. For -2.5 = -1.25 × 2^1 the exponent byte is 130, or 82 in hex; the fraction 0.25 ×
    // 2^39 = 2^37 puts 20 in the last byte, and the sign makes it A0. At the low end 2^-128 has
    // exponent byte 1, while 2^-129 would need 0 and becomes six zero bytes.
    const ValueCase cases[] = {
        {"1", "81 00 00 00 00 00"},
        {"-2.5", "82 00 00 00 00 A0"},
        {"0x0.CCCCCCCCCCCCCCCDp-3", "7D CD CC CC CC 4C"},  // the 80-bit value of 0,1
        {"0x1.0000000001p0", "81 01 00 00 00 00"},         // 1 + 2^-40: the half goes up
        {"0x1.0000000000FFFFFEp0", "81 00 00 00 00 00"},   // just below the half
        {"-0x1.0000000001p0", "81 01 00 00 00 80"},        // away from zero, not to even
        {"0x1p-128", "01 00 00 00 00 00"},
        {"0x1.FFFFFFFFFFp-129", "01 00 00 00 00 00"},  // rounds up to the smallest value
        {"0x1p-129", "00 00 00 00 00 00"},
        {"-0", "00 00 00 00 00 00"},
        {"0x1.FFFFFFFFFEp126", "FF FF FF FF FF 7F"},  // the largest value
        {"0x1.FFFFFFFFFFp126", "overflow"},           // rounds to 2^127
        {"0x1p127", "overflow"},
    };
    mpfr_t value;
    // 64 bits hold each value in the table exactly, the sixteen hex digits of the third one
    // included, so the only rounding under test is the one to 40 bits.
    mpfr_init2(value, 64);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Base 0 lets the prefix decide: 0x means hexadecimal, no prefix means decimal. A result
        // of 0 means that the whole string was taken as a number.
        ASSERT_EQ(mpfr_set_str(value, c.value, 0, MPFR_RNDN), 0) << "the value must be exact";
        const auto bytes = reference::MpfrFloat48(value);
        EXPECT_EQ(bytes ? testing::HexBytes(bytes->data(), bytes->size()) : "overflow", c.bytes);
    }
    mpfr_clear(value);
}

}  // namespace
}  // namespace bajty
