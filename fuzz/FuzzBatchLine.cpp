// bajty-cli --batch on arbitrary bytes: every line gets exactly one answer line, with no character
// that ends a line in it, and the buffered loop over the whole input answers exactly as the lines
// answered one by one.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Batch.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"

namespace {

using namespace bajty;
using fuzz::Require;

// Answers the input's lines one at a time and holds each answer against plain rewritings of the
// rules: how lines split, what a position is, which characters are escaped. Then the whole input
// goes through RunBatch by way of in-memory files, and its output must equal the collected answers
// byte for byte. Both runs start on heaps with the same base and capacity, so that addresses shown
// in the answers can agree.
constexpr std::uint32_t kHeapBase = 0x00400000;

// Splits at the line feed only; a carriage return stays in its line. Both "a\nb" and "a\nb\n" give
// two lines, "\n" gives one empty line and an empty input none. The views point into the input.
std::vector<std::string_view> LinesOf(std::string_view input) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(input.substr(start, end - start));
    // A last line without a line feed is a request too.
    if (start < input.size()) lines.push_back(input.substr(start));
    return lines;
}

// A list position as the terminal writes it, read the plain way.
std::optional<std::int32_t> SimplePosition(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Refuses an empty text, a minus alone, a plus sign and blanks.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // Leading zeros are gone by now, and 2147483647 has ten digits, so a longer number is out of
    // range. The limit also keeps the sum below from overflowing 64 bits.
    if (text.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    // The sign is applied in 64 bits, so -2147483648 is still read.
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Two upper-case hex digits a row with one blank between rows: four rows take 4 * 3 - 1 = 11
// characters, as in "00 00 C0 3F".
bool IsRowBytes(std::string_view answer, std::uint32_t rows) {
    if (answer.size() != rows * 3 - 1) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (i % 3 == 2 ? c != ' ' : !hexDigit) return false;
    }
    return true;
}

// The line ends that an answer writes as escapes, replaced the plain way.
std::string OnOneLine(std::string_view text) {
    // The last three take several bytes in UTF-8, so the text is matched by prefix and not by
    // single characters.
    static const std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\r", "\\r"},         {"\n", "\\n"},         {"\v", "\\v"},         {"\f", "\\f"},
        {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
    };
    std::string out;
    while (!text.empty()) {
        bool escaped = false;
        for (const auto& [character, escape] : kEscapes) {
            if (!escaped && text.starts_with(character)) {
                out += escape;
                text.remove_prefix(character.size());
                escaped = true;
            }
        }
        if (!escaped) {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

// Looks for the same seven line ends that OnOneLine replaces.
bool EndsNoLine(std::string_view answer) {
    for (const std::string_view lineEnd : {"\r", "\n", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        if (answer.find(lineEnd) != std::string_view::npos) return false;
    return true;
}

// The checks run in the order in which the errors take precedence: ill-formed UTF-8, then a
// missing tab, then a bad position, then a position without a kind. A line that is ill-formed and
// has no tab must therefore get the UTF-8 error.
void CheckAnswer(std::string_view line, std::string_view answer) {
    const std::u16string shown = Utf8ToUtf16(line).value_or(u"(not UTF-8)");
    Require(!answer.empty() && answer.back() == '\n', "an answer does not end its line", shown);
    // Only the answer's own line end is taken off, so one that is still found means a second line.
    answer.remove_suffix(1);
    Require(EndsNoLine(answer), "one request gave more than one line", shown);
    Require(Utf8ToUtf16(answer).has_value(), "an answer is not valid UTF-8", shown);
    std::string_view request = line;
    // One carriage return before the line feed belongs to the line end; a second one would stay in
    // the request.
    if (!request.empty() && request.back() == '\r') request.remove_suffix(1);
    // The first tab divides the line; later ones belong to the text.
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
        Require(answer == "error: '" + OnOneLine(request.substr(0, tab)) + "' is not a list position",
                "a bad position was not refused", shown);
        return;
    }
    const TCatalogueEntry entry = CatalogueEntryAt(*position);
    if (!entry.Kind) {
        Require(answer == "none", "a position without a kind showed something", shown);
        return;
    }
    // Whether the error or the bytes suit the text is not decided here, only that the answer has
    // one of the two forms.
    Require(answer.starts_with("error: ") || IsRowBytes(answer, entry.RowCount),
            "an answer is neither the position's rows nor an error", shown);
}

// A descriptor of an in-memory file holding bytes, read from its start.
int MemoryFile(std::string_view bytes) {
    // The caller closes the descriptor. Writing leaves the offset at the end, so it is set back
    // for the reader to see the bytes.
    const int descriptor = memfd_create("bajty-fuzz-batch", MFD_CLOEXEC);
    if (descriptor < 0) fuzz::Violated("no in-memory files");
    if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        lseek(descriptor, 0, SEEK_SET) != 0)
        fuzz::Violated("cannot fill an in-memory file");
    return descriptor;
}

std::string RunWholeBatch(std::string_view input, const TEncodingEnvironment& env) {
    const int in = MemoryFile(input);
    const int out = MemoryFile({});
    cli::RunBatch(in, out, env);
    // The end offset gives the size of the output; pread then reads from 0 wherever the offset
    // stands.
    std::string result(static_cast<std::size_t>(lseek(out, 0, SEEK_END)), '\0');
    if (pread(out, result.data(), result.size(), 0) != static_cast<ssize_t>(result.size()))
        fuzz::Violated("cannot read the answers back");
    close(in);
    close(out);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A byte-order mark at the very start belongs to no request.
    std::string_view requests = input;
    // Taken off only for the line-by-line run: RunBatch gets the input with the mark and has to
    // skip it itself for the answers to agree.
    if (requests.starts_with("\xEF\xBB\xBF")) requests.remove_prefix(3);
    const std::vector<std::string_view> lines = LinesOf(requests);
    const auto& ansi = fuzz::ConversionFor(0);
    // One heap serves all the lines of a run, so the room grows with their number as well as with
    // the input's size.
    const std::size_t capacity = fuzz::HeapCapacityFor(size) + 512 * lines.size();

    testing::TTestHeap heap(kHeapBase, capacity);
    const TEncodingEnvironment env{heap, ansi, u','};
    std::string answers;
    for (const std::string_view line : lines) {
        const std::size_t before = answers.size();
        cli::AnswerBatchLine(line, env, answers);
        // The view is taken after the call, since appending may move the buffer; it starts where
        // this line's answer starts.
        CheckAnswer(line, std::string_view(answers).substr(before));
    }

    // The same requests again on a heap just like the first, so reference bytes agree too.
    testing::TTestHeap secondHeap(kHeapBase, capacity);
    const TEncodingEnvironment secondEnv{secondHeap, ansi, u','};
    Require(RunWholeBatch(input, secondEnv) == answers, "the batch loop answers otherwise than line by line");
    return 0;
}
