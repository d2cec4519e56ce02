// The commands bajty-teach carries out, each returning the exit status.
#pragma once

#include "commandline/TeachingOptions.h"

namespace bajty::figures {

int RunFigure(const cli::TTeachingOptions& options);
int RunAllKindsFigure(const cli::TTeachingOptions& options);
int RunWorksheet(const cli::TTeachingOptions& options);

// Writes bytes to a file; prints why and returns false when it cannot.
bool WriteFile(const std::string& path, const std::string& bytes);

}  // namespace bajty::figures
