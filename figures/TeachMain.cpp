// bajty-teach: the teacher's material of bajty-cli (the check of an answer, the figures, the
// worksheets), which bajty-cli starts for those options with its own command line.
#include <iostream>
#include <string>
#include <vector>

#include "figures/Fonts.h"
#include "figures/Output.h"
#include "figures/TeachingCommands.h"

namespace {

// Passes the command's exit status through. The switch has no default, so that a compiler can warn
// of a command left out; the 2 after it, the status of usage errors, is for a value that is none
// of the enumerators.
int Run(const bajty::cli::TTeachingOptions& options) {
    switch (options.Command) {
    case bajty::cli::TTeachingCommand::Figure:
        return bajty::figures::RunFigure(options);
    case bajty::cli::TTeachingCommand::AllKindsFigure:
        return bajty::figures::RunAllKindsFigure(options);
    case bajty::cli::TTeachingCommand::Worksheet:
        return bajty::figures::RunWorksheet(options);
    case bajty::cli::TTeachingCommand::Check:
        return bajty::figures::RunCheck(options);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<bajty::cli::TTeachingOptions> options;
    try {
        options = bajty::cli::ParseTeachingOptions(arguments);
    } catch (const bajty::cli::TUsageError& error) {
        std::cerr << "bajty-cli: " << error.what() << "\n" << bajty::cli::HelpHint << "\n";
        return 2;
    }
    // Parsing can succeed and still yield no options, which is told apart from a usage error.
    if (!options) {
        std::cerr
            << "bajty-teach: tento program se nespouští přímo; spouští ho bajty-cli pro --check, --svg, --pdf a --worksheet\n";
        return 2;
    }
    // Must come before Run, because the commands work with the separator and code page set here.
    // On failure nothing has been drawn yet.
    if (const int status = bajty::figures::ApplyCommonOptions(options->Common); status != 0) return status;
    const int status = Run(*options);
    // Released only once the command has returned, when its drawing is over.
    bajty::figures::ReleaseFontCaches();
    return status;
}
