// The teacher's commands of bajty-cli: --check runs here; the figures and worksheets are
// drawn by bajty-draw, which is started only for them, so that nothing else loads a
// drawing library.
#pragma once

#include <string>
#include <vector>

#include "cli/TeachingOptions.h"

namespace bajty::cli {

// Whether the command line names one of the teacher's options.
bool NamesTeachingOption(const std::vector<std::string>& arguments);

// The whole command for such a command line; returns the exit status.
int RunTeachingCommand(const std::vector<std::string>& arguments, char** argv);

// Sets the decimal separator and the code page the options name; prints why and returns 2
// when the code page is not to be had, else returns 0.
int ApplyCommonOptions(const TCliOptions& options);

// --check with options already parsed: prints to standard output, returns the exit status.
int RunCheck(const TTeachingOptions& options);

}  // namespace bajty::cli
