// What bajty-cli prints for --record: the record's bytes labelled by field or padding, where each
// field lies, the size and why, and with --explain each field's value analysed.
#pragma once

#include <string>

#include "cli/RecordOptions.h"
#include "core/Storage.h"

namespace bajty::cli {

struct TRecordAnswer {
    int Status = 0;   // 0 shown, 1 refused
    std::string Out;  // standard output
    std::string Err;  // standard error: the refusal, one line and its explanation
};

TRecordAnswer AnswerRecord(const TRecordOptions& options, const TEncodingEnvironment& env);

}  // namespace bajty::cli
