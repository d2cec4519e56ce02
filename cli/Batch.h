// bajty-cli --batch: one request a line in, one answer a line out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::cli {

// The answer to a request that memory ran out for, whatever step it had reached.
inline constexpr std::string_view OutOfMemoryAnswer = "error: Out of memory.\n";

// Appends the answer to one request line (without its line break) and a LF: the shown bytes in
// hex, "none", or "error: " and the report's text, straight from the block's bytes, building
// nothing it does not print. The answer is one line: the characters that end lines in common
// readers (CR, LF, VT, FF, U+0085, U+2028, U+2029) are written as the escapes \r, \n, \v, \f,
// \u0085, \u2028 and \u2029. The request's block and heap strings are given back to the heap
// once it is answered, so memory stays flat however long the batch. When memory runs out at any
// step, out gets OutOfMemoryAnswer in place of what was begun; that last append needs no memory
// when out has room for it.
void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out);

// What follows the tab of one kind of request: named in the error of a line without a tab, and
// answered by Answer, which appends the answer without its LF and may raise the system's errors,
// whose reports become the "error: " answer in place of what it appended.
struct TRequestKind {
    std::string_view Operand;
    void (*Answer)(std::int32_t position, std::u16string_view value, const TEncodingEnvironment& env, std::string& out);
};

// The same as AnswerBatchLine for another kind of request: the line is split, checked, guarded
// against memory running out and its memory given back in the same way.
void AnswerRequestLine(std::string_view line, const TEncodingEnvironment& env, std::string& out,
                       const TRequestKind& kind);

// What answers each request line: AnswerBatchLine, or another kind of request's answer.
using TBatchAnswer = void (*)(std::string_view line, const TEncodingEnvironment& env, std::string& out);

// Reads the input descriptor to its end, answers each line and writes the answers to the output
// descriptor: whenever the input must be waited for and when the answers fill a large piece.
// A line too long to hold is answered OutOfMemoryAnswer. Returns the number of requests.
// Raises TStreamError at the first read or write that fails, the answers made before a failed
// read written first; std::bad_alloc only when its own buffers cannot be had at the start.
std::size_t RunBatch(int input, int output, const TEncodingEnvironment& env, TBatchAnswer answer = AnswerBatchLine);

}  // namespace bajty::cli
