// The commands bajty-teach carries out, each returning the exit status. Each raises std::bad_alloc
// when memory runs out; no file is written then.
#pragma once

#include "commandline/TeachingOptions.h"

namespace bajty::figures {

int RunFigure(const cli::TTeachingOptions& options);
int RunAllKindsFigure(const cli::TTeachingOptions& options);
int RunWorksheet(const cli::TTeachingOptions& options);

}  // namespace bajty::figures
