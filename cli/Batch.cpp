// The batch loop: large reads, answers gathered into large writes, each request answered on its own.
#include "cli/Batch.h"

#include <new>

#include "cli/BatchInput.h"
#include "cli/CliOptions.h"
#include "cli/Display.h"
#include "cli/StandardStreams.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"

namespace bajty::cli {
namespace {

constexpr std::size_t kWriteSize = std::size_t{1} << 16;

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

void AppendError(std::string& out, std::string_view message) {
    out += "error: ";
    AppendOnOneLine(out, message);
    out += '\n';
}

void AppendAnswer(std::string_view line, const TEncodingEnvironment& env, std::string& out, const TRequestKind& kind) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    const auto text = Utf8ToUtf16(line);
    if (!text) return AppendError(out, "the line is not valid UTF-8");
    if (tab == std::string_view::npos)
        return AppendError(out, "the line has no tab between the position and the " + std::string(kind.Operand));
    const auto position = ParsePosition(line.substr(0, tab));
    if (!position) return AppendError(out, "'" + std::string(line.substr(0, tab)) + "' is not a list position");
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

void AnswerShow(std::int32_t position, std::u16string_view value, const TEncodingEnvironment& env, std::string& out) {
    const auto view = ShowVariable(position, value, env);
    if (view)
        AppendRowBytes(out, *view);
    else
        out += "none";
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
    try {
        AppendAnswer(line, env, out, kind);
    } catch (const std::bad_alloc&) {
        out.resize(start);
        out += OutOfMemoryAnswer;
    }
}

void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    AnswerRequestLine(line, env, out, {"text", AnswerShow});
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
