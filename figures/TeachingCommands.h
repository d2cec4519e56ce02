// The teacher's commands as bajty-teach carries them out: the options shared with bajty-cli,
// and the check of a pupil's answer.
#pragma once

#include <string>
#include <vector>

#include "commandline/TeachingOptions.h"

namespace bajty::figures {

// Sets the decimal separator and the code page the options name; prints why and returns 2
// when the code page is not to be had, else returns 0.
int ApplyCommonOptions(const cli::TCliOptions& options);

// --check with options already parsed: prints to standard output, returns the exit status.
int RunCheck(const cli::TTeachingOptions& options);

}  // namespace bajty::figures
