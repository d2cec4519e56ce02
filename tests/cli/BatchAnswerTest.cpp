// The batch's answers against the window's path on the same engine: a refused value is answered
// with the window's report of it, a stored one with the view's bytes, and every request leaves
// the heap as it found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Display.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/TestHeap.h"

namespace bajty::cli {
namespace {

constexpr std::uint32_t kBase = 0x00400000;

struct TRequest {
    std::int32_t Position;
    const char* Text;  // UTF-8
};

// What the window makes of the request on a heap of its own: the report of its error, or the
// bytes its rows show; the batch's answer must be that line.
std::string WindowAnswer(const TRequest& request, const TAnsiConversion& ansi) {
    testing::TTestHeap heap(kBase);
    const TEncodingEnvironment env{heap, ansi, u','};
    try {
        const auto view = ShowVariable(request.Position, *Utf8ToUtf16(request.Text), env);
        if (!view) return "none\n";
        std::vector<std::uint8_t> bytes;
        for (const TMemoryRow& row : view->Rows) bytes.push_back(row.Value);
        std::string out;
        AppendHexLine(out, bytes.data(), bytes.size());
        return out;
    } catch (const Exception& error) {
        return "error: " + Utf16ToUtf8(ExceptionReportText(error.Message())) + "\n";
    }
}

std::string BatchAnswer(const TRequest& request, const TAnsiConversion& ansi) {
    testing::TTestHeap heap(kBase);
    const TEncodingEnvironment env{heap, ansi, u','};
    std::string out;
    AnswerBatchLine(std::to_string(request.Position) + "\t" + request.Text, env, out);
    return out;
}

TEST(BatchAnswers, AreTheWindowsReportsAndBytes) {
    const rtl::TCodePageConversion ansi(1250);
    const TRequest requests[] = {
        // Every refusal: the whole-number, real-number and character texts, overflow, invalid operation.
        {2, "abc"},
        {3, ""},
        {6, "  12 "},
        {4,
         "\xC4\x8D"
         "au"},
        {2, "2147483648"},
        {13, "1.5"},
        {13, ""},
        {14, "1E4933"},
        {15, "\xD9\xA1"},
        {19, ""},
        {13, "3,4028236E38"},
        {12, "1,8E38"},
        {11, "1,7976931348623159E308"},
        {16, "9223372036854775808"},
        {17, "922337203685477,5808"},
        {17, "1E4929"},
        // Stored values, from ASCII bytes and from UTF-16 alike.
        {0, "true"},
        {0, "tRUE"},
        {2, "-$10"},
        {3, "300"},
        {6, "-1"},
        {9, "  007"},
        {11, "0,1"},
        {12, "-2,5"},
        {13, "123,4567"},
        {14, "60,66566261158383"},
        {15, "1E400"},
        {16, "-2,5"},
        {17, "0,00015"},
        {19, "\xC4\x8D"},
        {19, "A"},
        {20, "Ahoj"},
        {20,
         "\xC4\x8D"
         "au"},
        {21,
         "\xC4\x8D"
         "au"},
        {21, ""},
        {22, "\xE2\x82\xAC"},
        {22, "Ahoj"},
        {1, "x"},
    };
    for (const TRequest& request : requests) {
        SCOPED_TRACE(std::to_string(request.Position) + " " + request.Text);
        EXPECT_EQ(BatchAnswer(request, ansi), WindowAnswer(request, ansi));
    }
}

// The block and the strings of each request go back to the heap once it is answered, whether the
// value was stored or refused: the next request gets the same memory, so a reference repeats.
TEST(BatchAnswers, EachRequestGivesItsMemoryBack) {
    testing::TTestHeap heap(kBase);
    const rtl::TCodePageConversion ansi(1250);
    const TEncodingEnvironment env{heap, ansi, u','};
    const std::uint32_t start = heap.NextAddress();
    std::vector<std::string> out;
    for (const char* line : {"20\tAhoj",
                             "21\t\xC4\x8D"
                             "au",
                             "22\tAhoj", "2\t1", "13\tabc", "20\tAhoj"}) {
        out.emplace_back();
        AnswerBatchLine(line, env, out.back());
        EXPECT_EQ(heap.NextAddress(), start) << line;
    }
    EXPECT_EQ(out.front(), out.back());
    EXPECT_EQ(out[3], "01 00 00 00\n");
}

// A heap too small for the string refuses it as a value: that request's answer, and the next one
// is answered as ever.
TEST(BatchAnswers, AStringTheHeapCannotHoldIsAnsweredOutOfMemory) {
    testing::TTestHeap heap(kBase, 64);
    const rtl::TCodePageConversion ansi(1250);
    const TEncodingEnvironment env{heap, ansi, u','};
    std::string out;
    AnswerBatchLine("21\t" + std::string(100, 'a'), env, out);
    AnswerBatchLine("20\t" + std::string(100, 'a'), env, out);
    AnswerBatchLine("2\t7", env, out);
    EXPECT_EQ(out, std::string(OutOfMemoryAnswer) + std::string(OutOfMemoryAnswer) + "07 00 00 00\n");
}

}  // namespace
}  // namespace bajty::cli
