// The text kinds with the real code page conversions: what code pages 1250, 932 and 65001 make
// of a text, as the length-prefixed text and the 8-bit heap string store it, and the real heap.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/LowHeap.h"
#include "tests/strings/StringKindsFixture.h"

namespace bajty::testing {
namespace {

// Runs texts through ShowVariable with the real conversion of a chosen code page and compares the
// stored bytes in hex. The fixture classes differ only in the code page they hand to the shared
// base, which owns the conversion and a fresh test heap for each test. Short-text tests pass
// tables of cases to CheckShortText; the reference tests follow the address in the variable to the
// string it points to. The last test leaves the fixture aside and uses the real heap.
class CodePageStrings : public StringKindsFixture {
protected:
    // The default argument lets TEST_F construct this fixture directly with 1250, while the
    // derived fixtures pass their own page.
    explicit CodePageStrings(std::uint32_t codePage = 1250)
        : StringKindsFixture(std::make_unique<rtl::TCodePageConversion>(codePage)) {}
};

// --- The length-prefixed text -------------------------------------------------------------

TEST_F(CodePageStrings, ShortTextWorkedExamplesInCodePage1250) {
    // In the last case 256 units are cut to 255, so only one of the two "č" reaches the
    // conversion: 254 + 1 = 255 bytes.
    const ShortTextCase cases[] = {
        {"čau", u"čau", "E8 61 75"},
        {"euro sign", u"€", "80"},
        {"a lacking character takes one byte", u"a日b", "61 3F 62"},
        {"a best-fit character takes one byte", u"ā", "61"},
        {"the 255-unit cut comes before the conversion", Repeat(u"a", 254) + u"čč", Repeat("61", 254) + " E8"},
    };
    for (const auto& c : cases) CheckShortText(c);
}

TEST_F(CodePageStrings, ShortTextRowsShowTheLengthAndTheFirstNineBytes) {
    const TMemoryView view = Show(kShortTextPosition, u"čau");
    // Length 3, three text bytes, then six bytes of the heap's fill, which show that nothing past
    // the text was written.
    EXPECT_EQ(HexBytes(BlockOf(view), 10), "03 E8 61 75 CC CC CC CC CC CC");
    EXPECT_EQ(view.Rows[1].Value, 0xE8);
    EXPECT_EQ(view.Rows[9].Address, view.BlockAddress + 9);
}

class ShortTextInCodePage932 : public CodePageStrings {
protected:
    ShortTextInCodePage932() : CodePageStrings(932) {}
};

TEST_F(ShortTextInCodePage932, LengthCountsBytesAndTheCutSplitsACharacter) {
    // Here bytes run out before units: 1 + 127 * 2 = 255 fits exactly, while 128 * 2 = 256 loses
    // its last byte.
    const ShortTextCase cases[] = {
        {"two bytes a character", u"日本", "93 FA 96 7B"},
        {"255 bytes exactly", u"a" + Repeat(u"日", 127), "61 " + Repeat("93 FA", 127)},
        // 128 characters give 256 bytes: the last lead byte stays, its trail byte is cut.
        {"cut inside a character", Repeat(u"日", 128), Repeat("93 FA", 127) + " 93"},
        {"255 units of 510 bytes", Repeat(u"日", 255), Repeat("93 FA", 127) + " 93"},
    };
    for (const auto& c : cases) CheckShortText(c);
}

class ShortTextInUtf8 : public CodePageStrings {
protected:
    ShortTextInUtf8() : CodePageStrings(65001) {}
};

TEST_F(ShortTextInUtf8, WorkAreaOf511BytesOverflowsToLengthZero) {
    // 170 * 3 = 510 still fits, 171 * 3 = 513 does not. An empty expected text demands length 0
    // and all 255 following bytes untouched. In the last case the 100 extra units would overflow
    // if they were converted too.
    const ShortTextCase cases[] = {
        {"510 bytes fit and are cut inside a character", Repeat(u"é", 255), Repeat("C3 A9", 127) + " C3"},
        {"510 bytes of three-byte characters fit", Repeat(u"€", 170), Repeat("E2 82 AC", 85)},
        {"513 bytes overflow", Repeat(u"€", 171), ""},
        {"765 bytes overflow", Repeat(u"€", 255), ""},
        {"the units past 255 are dropped before converting", Repeat(u"é", 255) + Repeat(u"€", 100),
         Repeat("C3 A9", 127) + " C3"},
    };
    for (const auto& c : cases) CheckShortText(c);
}

// --- The 8-bit heap string ----------------------------------------------------------------

TEST_F(CodePageStrings, AnsiReferenceHoldsTheConvertedText) {
    const struct {
        std::u16string Text;
        std::string Bookkeeping;
        std::string Elements;
    } cases[] = {
        {u"čau", "01 00 00 00 03 00 00 00", "E8 61 75"},
        {u"€ā日", "01 00 00 00 03 00 00 00", "80 61 3F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Elements);
        // The variable holds a 32-bit test-heap address, which Resolve turns into a pointer into
        // the heap's buffer.
        const std::uint8_t* first = heap_.Resolve(LoadLittleEndian32(BlockOf(Show(kAnsiRefPosition, c.Text))));
        EXPECT_EQ(HexBytes(first - 8, 8), c.Bookkeeping);
        // Four bytes are three elements and the terminator, so a text added here must convert to
        // exactly three bytes.
        EXPECT_EQ(HexBytes(first, 4), c.Elements + " 00");
    }
}

// The real heap: the address in the variable is the string's own 32-bit address.
TEST(StringKindsLowHeap, ReferenceIsTheRealAddressOfTheString) {
    rtl::TLowHeap heap;
    const rtl::TCodePageConversion conversion(1250);
    const TEncodingEnvironment env{heap, conversion, u','};
    const TMemoryView ansi = *ShowVariable(kAnsiRefPosition, u"čau", env);
    const TMemoryView wide = *ShowVariable(kWideRefPosition, u"čau", env);
    // Only the variable's block goes through Resolve; the string's address is widened to a pointer
    // as it stands, which is the point of the test.
    const auto* ansiString =
        reinterpret_cast<const std::uint8_t*>(std::uintptr_t{LoadLittleEndian32(heap.Resolve(ansi.BlockAddress))});
    const auto* wideString =
        reinterpret_cast<const std::uint8_t*>(std::uintptr_t{LoadLittleEndian32(heap.Resolve(wide.BlockAddress))});
    EXPECT_EQ(HexBytes(ansiString, 4), "E8 61 75 00");
    // The wide string keeps UTF-16 units, low byte first: "č" is U+010D, stored as 0D 01 and not
    // as the code page's E8.
    EXPECT_EQ(HexBytes(wideString, 8), "0D 01 61 00 75 00 00 00");
}

}  // namespace
}  // namespace bajty::testing
