// bajty-cli --batch: one request a line in, one answer a line out.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::cli {

// Appends the answer to one request line (without its line break) and a LF.
void AnswerBatchLine(std::string_view line, const TEncodingEnvironment& env, std::string& out);

// What answers each request: AnswerBatchLine, or another kind of request's answer.
using TBatchAnswer = void (*)(std::string_view line, const TEncodingEnvironment& env, std::string& out);

// Reads all of input, answers each line, writes to output. Returns the number of requests.
std::size_t RunBatch(std::FILE* input, std::FILE* output, const TEncodingEnvironment& env,
                     TBatchAnswer answer = AnswerBatchLine);

}  // namespace bajty::cli
