// bajty-cli --batch on arbitrary bytes: every line gets exactly one well-formed answer line,
// and the buffered loop over the whole input answers exactly as the lines answered one by one.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Batch.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"

namespace {

using namespace bajty;
using fuzz::Require;

constexpr std::uint32_t kHeapBase = 0x00400000;

std::vector<std::string_view> LinesOf(std::string_view input) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(input.substr(start, end - start));
    if (start < input.size()) lines.push_back(input.substr(start));
    return lines;
}

// A list position as the terminal writes it, read the plain way.
std::optional<std::int32_t> SimplePosition(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IsRowBytes(std::string_view answer, std::uint32_t rows) {
    if (answer.size() != rows * 3 - 1) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (i % 3 == 2 ? c != ' ' : !hexDigit) return false;
    }
    return true;
}

void CheckAnswer(std::string_view line, std::string_view answer) {
    const std::u16string shown = Utf8ToUtf16(line).value_or(u"(not UTF-8)");
    Require(!answer.empty() && answer.back() == '\n', "an answer does not end its line", shown);
    answer.remove_suffix(1);
    Require(answer.find('\n') == std::string_view::npos, "one request gave more than one line", shown);
    Require(Utf8ToUtf16(answer).has_value(), "an answer is not valid UTF-8", shown);
    std::string_view request = line;
    if (!request.empty() && request.back() == '\r') request.remove_suffix(1);
    const std::size_t tab = request.find('\t');
    if (!Utf8ToUtf16(request)) {
        Require(answer == "error: the line is not valid UTF-8", "an ill-formed line was not refused", shown);
        return;
    }
    if (tab == std::string_view::npos) {
        Require(answer == "error: the line has no tab between the position and the text",
                "a line without a tab was answered", shown);
        return;
    }
    const auto position = SimplePosition(request.substr(0, tab));
    if (!position) {
        Require(answer == "error: '" + std::string(request.substr(0, tab)) + "' is not a list position",
                "a bad position was not refused", shown);
        return;
    }
    const TCatalogueEntry entry = CatalogueEntryAt(*position);
    if (!entry.Kind) {
        Require(answer == "none", "a position without a kind showed something", shown);
        return;
    }
    Require(answer.starts_with("error: ") || IsRowBytes(answer, entry.RowCount),
            "an answer is neither the position's rows nor an error", shown);
}

std::string RunWholeBatch(std::string_view input, const TEncodingEnvironment& env) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    if (in == nullptr || out == nullptr) fuzz::Violated("no memory streams");
    cli::RunBatch(in, out, env);
    std::fclose(in);
    std::fclose(out);
    std::string result(written, writtenSize);
    std::free(written);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = LinesOf(input);
    const auto& ansi = fuzz::ConversionFor(0);
    const std::size_t capacity = fuzz::HeapCapacityFor(size) + 512 * lines.size();

    testing::TTestHeap heap(kHeapBase, capacity);
    const TEncodingEnvironment env{heap, ansi, u','};
    std::string answers;
    for (const std::string_view line : lines) {
        const std::size_t before = answers.size();
        cli::AnswerBatchLine(line, env, answers);
        CheckAnswer(line, std::string_view(answers).substr(before));
    }
    if (size == 0) return 0;  // fmemopen takes no empty buffer

    // The same requests again on a heap just like the first, so reference bytes agree too.
    testing::TTestHeap secondHeap(kHeapBase, capacity);
    const TEncodingEnvironment secondEnv{secondHeap, ansi, u','};
    Require(RunWholeBatch(input, secondEnv) == answers, "the batch loop answers otherwise than line by line");
    return 0;
}
