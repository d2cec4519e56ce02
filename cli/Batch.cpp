// The batch loop: large reads, answers gathered into large writes.
#include "cli/Batch.h"

#include <vector>

#include "cli/CliOptions.h"
#include "cli/Display.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"

namespace bajty::cli {

void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    const auto text = Utf8ToUtf16(line);
    if (!text) {
        out += "error: the line is not valid UTF-8\n";
        return;
    }
    if (tab == std::string_view::npos) {
        out += "error: the line has no tab between the position and the text\n";
        return;
    }
    const auto position = ParsePosition(line.substr(0, tab));
    if (!position) {
        out += "error: '" + std::string(line.substr(0, tab)) + "' is not a list position\n";
        return;
    }
    try {
        // The tab is one unit in both encodings, so the text starts at the first unit after it.
        const std::u16string_view value = std::u16string_view(*text).substr(text->find(u'\t') + 1);
        const auto view = ShowVariable(*position, value, env);
        if (view)
            AppendRowBytes(out, *view);
        else
            out += "none";
    } catch (const Exception& error) {
        out += "error: " + Utf16ToUtf8(ExceptionReportText(error.Message()));
    }
    out += '\n';
}

std::size_t RunBatch(std::FILE* input, std::FILE* output, const TEncodingEnvironment& env, TBatchAnswer answer) {
    constexpr std::size_t kChunk = 1 << 16;
    std::vector<char> buffer(kChunk);
    std::string pending;
    std::string out;
    std::size_t requests = 0;
    const auto flush = [&] {
        std::fwrite(out.data(), 1, out.size(), output);
        out.clear();
    };
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), input)) > 0;) {
        pending.append(buffer.data(), got);
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            answer(std::string_view(pending).substr(start, end - start), env, out);
            ++requests;
        }
        pending.erase(0, start);
        if (out.size() >= kChunk) flush();
    }
    // A last line without its line break is a request too.
    if (!pending.empty()) {
        answer(pending, env, out);
        ++requests;
    }
    flush();
    std::fflush(output);
    return requests;
}

}  // namespace bajty::cli
