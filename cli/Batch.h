// bajty-cli --batch: one request a line in, one answer a line out.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty::cli {

// The answer to a request that memory ran out for, whatever step it had reached.
inline constexpr std::string_view OutOfMemoryAnswer = "error: Out of memory.\n";

// Appends the answer to one request line (given without its LF) and a LF: one line, and
// OutOfMemoryAnswer in place of what was begun when memory runs out. What the batch does with
// each line; a mode of its own plugs in another.
using TLineAnswer = std::function<void(std::string_view line, std::string& out)>;

// The show command's answers: "position<TAB>text" in, the shown bytes in hex, "none" or
// "error: " and the report's text out, straight from the block's bytes. The answer is one
// line: the characters that end lines in common readers (CR, LF, VT, FF, U+0085, U+2028,
// U+2029) are written as the escapes \r, \n, \v, \f, \u0085, \u2028 and \u2029. Each
// request's block and heap strings are given back to the heap once it is answered, so
// memory stays flat however long the batch; its buffers are kept from line to line.
class TShowAnswers {
public:
    explicit TShowAnswers(const TEncodingEnvironment& env) : env_(env) {}
    // When memory runs out at any step, out gets OutOfMemoryAnswer in place of what was begun;
    // that last append needs no memory when out has room for it.
    void operator()(std::string_view line, std::string& out);

private:
    void Answer(std::string_view line, std::string& out);

    const TEncodingEnvironment& env_;
    std::vector<char16_t> units_;
};

// One line answered on its own, as the batch answers it.
void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out);

// Reads the input descriptor to its end, answers each line and writes the answers to the output
// descriptor: whenever the input must be waited for and when the answers fill a large piece.
// A line too long to hold is answered OutOfMemoryAnswer. Returns the number of requests.
// Raises TStreamError at the first read or write that fails, the answers made before a failed
// read written first; std::bad_alloc only when its own buffers cannot be had at the start.
std::size_t RunBatch(int input, int output, const TLineAnswer& answer);
// The same with the show command's answers.
std::size_t RunBatch(int input, int output, const TEncodingEnvironment& env);

}  // namespace bajty::cli
