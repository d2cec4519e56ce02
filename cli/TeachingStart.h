// What bajty-cli itself knows of the teacher's options: their names and their help. The
// check, the figures and the worksheets are carried out by bajty-teach, which bajty-cli starts
// for them, so that the plain display and the batch load none of that code or its libraries.
#pragma once

#include <string>
#include <vector>

namespace bajty::cli {

// Whether the command line names one of the teacher's options (before a "--").
bool NamesTeachingOption(const std::vector<std::string>& arguments);

// Replaces this process by bajty-teach with the same arguments; returns only when it cannot,
// with the exit status after saying why.
int StartTeachingProgram(char** argv);

extern const char* const TeachingUsage;

}  // namespace bajty::cli
