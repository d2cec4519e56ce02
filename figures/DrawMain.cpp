// bajty-draw: the figures and worksheets of bajty-cli, which starts this program for them with
// its own command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/TeachingCommands.h"
#include "figures/Output.h"

// Parses the arguments, applies the common options and hands over to the one drawing routine that
// fits the command, whose result becomes the exit status; a command line it cannot serve ends with
// 2.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<bajty::cli::TTeachingOptions> options;
    try {
        options = bajty::cli::ParseTeachingOptions(arguments);
    } catch (const bajty::cli::TUsageError& error) {
        std::cerr << "bajty-cli: " << error.what() << "\n(try bajty-cli --help)\n";
        return 2;
    }
    // Has to come before the options are dereferenced below.
    if (!options || options->Command == bajty::cli::TTeachingCommand::Check) {
        std::cerr << "bajty-draw: started by bajty-cli for --svg, --pdf and --worksheet only\n";
        return 2;
    }
    // A non-zero status ends the program before anything is drawn.
    if (const int status = bajty::cli::ApplyCommonOptions(options->Common); status != 0) return status;
    switch (options->Command) {
    case bajty::cli::TTeachingCommand::Figure:
        return bajty::figures::RunFigure(*options);
    case bajty::cli::TTeachingCommand::AllKindsFigure:
        return bajty::figures::RunAllKindsFigure(*options);
    case bajty::cli::TTeachingCommand::Worksheet:
        return bajty::figures::RunWorksheet(*options);
    // Already turned away above; the case keeps the switch complete.
    case bajty::cli::TTeachingCommand::Check:
        break;
    }
    return 2;
}
