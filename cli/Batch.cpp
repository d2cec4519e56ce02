// The batch loop: large reads, answers gathered into large writes, each request answered on its
// own, the show command's from its block's bytes, and its memory given back once answered.
#include "cli/Batch.h"

#include <new>
#include <optional>
#include <vector>

#include "cli/BatchInput.h"
#include "cli/Display.h"
#include "commandline/CliOptions.h"
#include "commandline/StandardStreams.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"

namespace bajty::cli {
namespace {

constexpr std::size_t kWriteSize = std::size_t{1} << 16;
// The units of a longer line are not kept for the rest of the batch.
constexpr std::size_t kKeptUnits = std::size_t{1} << 20;

struct TLineEnd {
    std::string_view Character;  // in UTF-8
    std::string_view Escape;
};

// The characters that common readers take as the end of a line.
constexpr TLineEnd kLineEnds[] = {
    {"\r", "\\r"},
    {"\n", "\\n"},
    {"\v", "\\v"},
    {"\f", "\\f"},
    {"\xC2\x85", "\\u0085"},
    {"\xE2\x80\xA8", "\\u2028"},
    {"\xE2\x80\xA9", "\\u2029"},
};
// The first bytes of those characters.
constexpr std::string_view kLineEndStarts = "\r\n\v\f\xC2\xE2";

const TLineEnd* LineEndAt(std::string_view rest) {
    for (const TLineEnd& lineEnd : kLineEnds)
        if (rest.starts_with(lineEnd.Character)) return &lineEnd;
    return nullptr;
}

void AppendOnOneLine(std::string& out, std::string_view text) {
    std::size_t copied = 0;
    for (std::size_t i = text.find_first_of(kLineEndStarts); i != std::string_view::npos;
         i = text.find_first_of(kLineEndStarts, i)) {
        const TLineEnd* lineEnd = LineEndAt(text.substr(i));
        if (lineEnd == nullptr) {
            ++i;
            continue;
        }
        out.append(text.substr(copied, i - copied)).append(lineEnd->Escape);
        i += lineEnd->Character.size();
        copied = i;
    }
    out.append(text.substr(copied));
}

// The tab ends a position, which has a digit or two: looked for on the spot before a search.
std::size_t FindTab(std::string_view line) {
    constexpr std::size_t kNear = 4;
    for (std::size_t i = 0; i < line.size() && i < kNear; ++i)
        if (line[i] == '\t') return i;
    return line.size() <= kNear ? std::string_view::npos : line.find('\t', kNear);
}

void AppendError(std::string& out, std::string_view message) {
    out += "error: ";
    AppendOnOneLine(out, message);
    out += '\n';
}

// The refusals of a line before its value is looked at, alike for every kind of request.
void AppendNotUtf8(std::string& out) { AppendError(out, "the line is not valid UTF-8"); }
void AppendNoTab(std::string& out, std::string_view operand) {
    AppendError(out, "the line has no tab between the position and the " + std::string(operand));
}
void AppendNotAPosition(std::string& out, std::string_view position) {
    AppendError(out, "'" + std::string(position) + "' is not a list position");
}

// The last unit of a message, which the report's full stop goes by. A quoted text's last byte
// stands for its last character: a byte of a UTF-8 sequence is above "." as that character is.
std::optional<char16_t> LastOfMessage(const TFailureMessage& message, std::string_view text) {
    if (!message.After.empty()) return message.After.back();
    if (message.QuotesText && !text.empty()) return static_cast<std::uint8_t>(text.back());
    if (!message.Before.empty()) return message.Before.back();
    return std::nullopt;
}

// The report of a refused value, as the window's report box shows it: the message, quoting the
// text as it came (valid UTF-8), and the report's full stop.
void AppendFailure(std::string& out, TFailure failure, std::string_view text) {
    const TFailureMessage message = FailureMessage(failure);
    out += "error: ";
    AppendUtf16AsUtf8(message.Before, out);
    if (message.QuotesText) AppendOnOneLine(out, text);
    AppendUtf16AsUtf8(message.After, out);
    const auto last = LastOfMessage(message, text);
    if (!last || ReportAddsFullStop(*last)) out += '.';
    out += '\n';
}

void AppendAnswer(std::string_view line, const TEncodingEnvironment& env, std::string& out, const TRequestKind& kind) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = FindTab(line);
    const auto text = Utf8ToUtf16(line);
    if (!text) return AppendNotUtf8(out);
    if (tab == std::string_view::npos) return AppendNoTab(out, kind.Operand);
    const auto position = ParsePosition(line.substr(0, tab));
    if (!position) return AppendNotAPosition(out, line.substr(0, tab));
    const std::size_t start = out.size();
    try {
        // The tab is one unit in both encodings, so the value starts at the first unit after it.
        kind.Answer(*position, std::u16string_view(*text).substr(text->find(u'\t') + 1), env, out);
        out += '\n';
    } catch (const Exception& error) {
        out.resize(start);
        AppendError(out, Utf16ToUtf8(ExceptionReportText(error.Message())));
    }
}

// The UTF-16 units of a line that needs them, kept from line to line so that a line needs no
// memory of its own; a long line's are let go once it is answered.
std::vector<char16_t>& Units() {
    thread_local std::vector<char16_t> units;
    return units;
}

void LetGoOfLongUnits() {
    if (Units().size() > kKeptUnits) std::vector<char16_t>().swap(Units());
}

// A request's blocks and strings, given back to the heap when its answer is made.
class THeapScope {
public:
    explicit THeapScope(THeap& heap) : heap_(heap), mark_(heap.Mark()) {}
    THeapScope(const THeapScope&) = delete;
    THeapScope& operator=(const THeapScope&) = delete;
    ~THeapScope() { heap_.ReleaseTo(mark_); }

private:
    THeap& heap_;
    THeapMark mark_;
};

// What follows the tab of a request of the show command.
constexpr std::string_view kShowOperand = "text";

// The show command's answer. An ASCII line is read from its bytes where the kind allows; any
// other is turned into UTF-16, which checks it too.
void AppendShowAnswer(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool ascii = IsAscii(line);
    std::vector<char16_t>& units = Units();
    std::optional<std::size_t> unitCount;
    const auto toUtf16 = [&] {
        if (units.size() < line.size()) units.resize(line.size());
        unitCount = Utf8ToUtf16Into(line, units.data());
    };
    if (!ascii) {
        toUtf16();
        if (!unitCount) return AppendNotUtf8(out);
    }
    const std::size_t tab = FindTab(line);
    if (tab == std::string_view::npos) return AppendNoTab(out, kShowOperand);
    std::int32_t position = 0;
    if (!ReadPosition(line.substr(0, tab), position)) return AppendNotAPosition(out, line.substr(0, tab));
    const TCatalogueEntry* listed = ListedEntryAt(position);
    if (listed == nullptr || !listed->Kind) {
        out += "none\n";
        return;
    }
    const TCatalogueEntry& entry = *listed;
    const std::string_view text = line.substr(tab + 1);
    TStorageBlock block;
    TResult<TCharEcho> stored = TFailure::OutOfMemory;
    if (ascii && TakesAsciiBytes(*entry.Kind)) {
        stored = StoreVariable(entry, text, env, block);
    } else {
        if (ascii) toUtf16();
        // A position is ASCII, so the text starts at the same index in both encodings.
        stored = StoreVariable(entry, std::u16string_view(units.data(), *unitCount).substr(tab + 1), env, block);
    }
    if (!stored) return AppendFailure(out, stored.Failure(), text);
    AppendHexLine(out, block.Bytes, entry.RowCount);
}

// Answers not yet written; room for the out-of-memory answer is always kept.
class TAnswers {
public:
    explicit TAnswers(int descriptor) : descriptor_(descriptor) { Reserve(out_); }

    std::string& Text() { return out_; }

    void WriteIfFull() {
        if (out_.size() >= kWriteSize) Write();
    }

    void Write() {
        if (out_.empty()) return;
        WriteAll(descriptor_, out_);
        out_.clear();
        // The memory of one long answer is not kept for the rest of the batch.
        if (out_.capacity() > 4 * kWriteSize) {
            try {
                std::string fresh;
                Reserve(fresh);
                out_.swap(fresh);
            } catch (const std::bad_alloc&) {}
        }
    }

private:
    static void Reserve(std::string& text) { text.reserve(kWriteSize + OutOfMemoryAnswer.size()); }

    int descriptor_;
    std::string out_;
};

}  // namespace

void AnswerRequestLine(std::string_view line, const TEncodingEnvironment& env, std::string& out,
                       const TRequestKind& kind) {
    const std::size_t start = out.size();
    const THeapScope scope(env.Heap);
    try {
        AppendAnswer(line, env, out, kind);
    } catch (const std::bad_alloc&) {
        out.resize(start);
        out += OutOfMemoryAnswer;
    }
}

void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    const std::size_t start = out.size();
    {
        const THeapScope scope(env.Heap);
        try {
            AppendShowAnswer(line, env, out);
        } catch (const std::bad_alloc&) {
            out.resize(start);
            out += OutOfMemoryAnswer;
        } catch (const Exception& error) {
            out.resize(start);
            AppendError(out, Utf16ToUtf8(ExceptionReportText(error.Message())));
        }
    }
    LetGoOfLongUnits();
}

std::size_t RunBatch(int input, int output, const TEncodingEnvironment& env, TBatchAnswer answer) {
    TAnswers answers(output);
    TBatchInput requests(input, [&answers] { answers.Write(); });
    std::size_t count = 0;
    while (const auto line = requests.Next()) {
        if (line->OutOfMemory)
            answers.Text() += OutOfMemoryAnswer;
        else
            answer(line->Text, env, answers.Text());
        ++count;
        answers.WriteIfFull();
    }
    answers.Write();
    return count;
}

}  // namespace bajty::cli
