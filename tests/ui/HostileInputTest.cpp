// Bad input never loses the window: thousands of hostile value texts through the show
// button at every kind of position, each failure reported as the kind says and nothing else
// changed; and a long run of presses whose memory grows only by the blocks and pointer lines.
#include <fstream>
#include <set>
#include <unistd.h>

#include "core/TypeCatalogue.h"
#include "platform/rtl/Runtime.h"
#include "tests/ui/WindowFixture.h"

namespace bajty::testing {
namespace {

std::vector<std::u16string> HostileTexts() {
    const std::u16string signs[] = {u"", u"+", u"-", u"--", u"+-", u" ", u"  -", u"- "};
    const std::u16string prefixes[] = {u"", u"$", u"x", u"X", u"0x", u"0X", u"0", u"x$"};
    const std::u16string bodies[] = {
        u"",         u"0",        u"1",         u"F",          u"ff",  u"7FFFFFFF",
        u"80000000", u"FFFFFFFF", u"100000000", u"2147483648", u"1,5", u"1.5",
        u"1E5",      u"1e-5000",  u"1E4933",    u",",          u"E",   u"99999999999999999999999",
        u" 1",       u"1 "};
    std::vector<std::u16string> texts;
    for (const auto& sign : signs)
        for (const auto& prefix : prefixes)
            for (const auto& body : bodies) texts.push_back(sign + prefix + body);
    // As long as the value edit takes.
    texts.push_back(std::u16string(ValueEditMaxLength, u'9'));
    texts.push_back(std::u16string(ValueEditMaxLength, u'a'));
    {
        // The value 1 written as long as the edit takes: 1, the zeros, and E minus their count.
        const int zeros = ValueEditMaxLength - 8;
        const std::string exponent = "E-" + std::to_string(zeros);
        EXPECT_EQ(1 + zeros + exponent.size(), std::size_t{ValueEditMaxLength});
        texts.push_back(u"1" + std::u16string(zeros, u'0') + std::u16string(exponent.begin(), exponent.end()));
    }
    for (const char16_t surrogate : {char16_t{0xD800}, char16_t{0xDBFF}, char16_t{0xDC00}, char16_t{0xDFFF}}) {
        texts.push_back(std::u16string(1, surrogate));
        texts.push_back(u"1" + std::u16string(1, surrogate));
        texts.push_back(std::u16string(1, surrogate) + u"1");
    }
    for (char16_t control = 1; control < 0x20; ++control) {
        texts.push_back(std::u16string(1, control));
        texts.push_back(u"1" + std::u16string(1, control));
    }
    for (const std::u16string_view odd : {u"\uFEFF1", u"\uFFFE1", u"\u00A01", u"\uFF11", u"\u0661", u"1\u202E2",
                                          u"\U0001F600", u"\u010Dau", u"NaN", u"INF", u"-0", u"-,", u"1E+-5"})
        texts.emplace_back(odd);
    return texts;
}

// The report of a real number that cannot be read: the message, and for a text with a "."
// (the separator in force being ",") one line more that names the separator.
bool IsFloatingPointReport(const std::u16string& text, const std::u16string& report) {
    const std::u16string message = u"'" + text + u"' is not a valid floating point value.";
    if (text.find(u'.') == std::u16string::npos) return report == message;
    const std::u16string_view note = std::u16string_view(report).substr(std::min(report.size(), message.size() + 1));
    return report.starts_with(message + u"\n") && note.find(u"„,“") != std::u16string_view::npos &&
           note.find(u'\n') == std::u16string_view::npos;
}

// What the report may say for a text at a kind: the kinds' own messages and nothing else.
bool IsExpectedReport(TVariableKind kind, const std::u16string& text, const std::u16string& report) {
    switch (kind) {
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return report == u"''" + text + u"'' is not a valid integer value.";
    case vkFloat80:
        return IsFloatingPointReport(text, report);
    case vkFloat32:
    case vkFloat64:
    case vkFloat48:
        return IsFloatingPointReport(text, report) || report == u"Floating point overflow.";
    case vkRounded64:
        return IsFloatingPointReport(text, report) || report == u"Invalid floating point operation.";
    case vkScaled64:
        return IsFloatingPointReport(text, report) || report == u"Floating point overflow." ||
               report == u"Invalid floating point operation.";
    case vkChar16:
        return text.empty() && report == u"'' is not a valid character.";
    case vkBoolean:
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        return false;  // the truth value and the texts refuse nothing
    }
    return false;
}

class HostileInputTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        rtl::SetDecimalSeparator(u',');
        StartWindow();
    }
    static int VisibleRows() {
        int visible = 0;
        for (int i = 0; i < RowControlCount; ++i) visible += AddressLabels[i]->Visible();
        return visible;
    }
    static int PanelLines() { return Form1->Memo1->Lines().Count(); }
};

TEST_F(HostileInputTest, EveryFailureIsReportedAsItsKindSaysAndTheWindowStaysUsable) {
    const std::vector<std::u16string> texts = HostileTexts();
    ASSERT_GT(texts.size(), 1000u);
    const int positions[] = {0, 1, 2, 3, 4, 6, 11, 12, 13, 15, 16, 17, 19, 20, 21, 22};
    std::size_t presses = 0, refused = 0;
    for (const int position : positions) {
        const TCatalogueEntry entry = CatalogueEntryAt(position);
        Select(position);
        for (const std::u16string& text : texts) {
            Form1->Edit1->SetText(text);
            ASSERT_EQ(Form1->Edit1->Text(), text) << "the value edit changed the text";
            const int linesBefore = PanelLines();
            reports.Clear();
            Press();
            ++presses;
            const std::string trace = "position " + std::to_string(position) + ", text of " +
                                      std::to_string(text.size()) + " units: " + Utf8(text.substr(0, 40));
            if (!entry.Kind) {
                ASSERT_TRUE(reports.All().empty()) << trace;
                ASSERT_EQ(VisibleRows(), 0) << trace;
                continue;
            }
            if (!reports.All().empty()) {
                ++refused;
                ASSERT_EQ(reports.All().size(), 1u) << trace;
                ASSERT_TRUE(IsExpectedReport(*entry.Kind, text, reports.All()[0].Text))
                    << trace << " reported " << Utf8(reports.All()[0].Text.substr(0, 120));
                ASSERT_EQ(VisibleRows(), 0) << trace;
                ASSERT_EQ(PanelLines(), linesBefore) << trace;
                ASSERT_EQ(Form1->Edit1->Text(), text) << trace;
            } else {
                ASSERT_EQ(VisibleRows(), static_cast<int>(entry.RowCount)) << trace;
                ASSERT_EQ(PanelLines(), linesBefore + 1) << trace;
                const vcl::TStrings& lines = Form1->Memo1->Lines();
                ASSERT_EQ(lines[lines.Count() - 1].rfind(PointerLinePrefix, 0), 0u) << trace;
                if (entry.Kind != vkChar16) {
                    ASSERT_EQ(Form1->Edit1->Text(), text) << trace;
                }
            }
        }
    }
    EXPECT_GT(refused, presses / 4) << "the hostile texts should mostly be refused by the number kinds";
    // Still usable: a plain display after all of it.
    reports.Clear();
    Show(2, u"1");
    EXPECT_TRUE(reports.All().empty());
    EXPECT_EQ(VisibleRows(), 4);
    EXPECT_EQ(BitsEdits[0]->Text(), u"00000001");
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(HostileInputTest, AHundredThousandPressesGrowOnlyByBlocksAndPointerLines) {
    Show(2, u"123456");
    constexpr int kHalf = 50000;
    const std::size_t start = ResidentBytes();
    for (int i = 0; i < kHalf; ++i) Press();
    const std::size_t middle = ResidentBytes();
    for (int i = 0; i < kHalf; ++i) Press();
    const std::size_t end = ResidentBytes();
    EXPECT_TRUE(reports.All().empty());
    EXPECT_EQ(PanelLines(), 2 + 2 * kHalf) << "the help text, the first display and one line a press";
    const double firstHalf = static_cast<double>(middle - start) / kHalf;
    const double secondHalf = static_cast<double>(end - middle) / kHalf;
    std::printf("memory per display: %.0f bytes in the first 50,000 presses, %.0f in the next 50,000\n", firstHalf,
                secondHalf);
    // A block of 4 bytes (8 with alignment) and a pointer line of 36 characters in the panel's
    // document, which keeps a laid-out paragraph for it (about 2 KB): the same at the end of the
    // run as at its start, so nothing grows but these two.
    EXPECT_LT(secondHalf, 4096.0);
    EXPECT_LT(secondHalf, firstHalf * 1.5 + 64);
}

}  // namespace
}  // namespace bajty::testing
