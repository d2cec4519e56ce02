// bajty-cli: the terminal front end on the same engine as the window.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/Batch.h"
#include "cli/CliOptions.h"
#include "cli/Display.h"
#include "cli/TeachingCommands.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "platform/rtl/Runtime.h"

namespace {

int ShowOne(const bajty::cli::TCliOptions& options) {
    try {
        const bajty::TEncodingEnvironment env = bajty::rtl::ProcessEnvironment();
        const auto view = bajty::ShowVariable(options.Position, options.Text, env);
        if (!view) {
            std::cout << bajty::cli::FormatCatalogue();
            return 0;
        }
        const auto kind = *bajty::CatalogueEntryAt(options.Position).Kind;
        std::cout << bajty::cli::FormatDisplay(*view) << bajty::cli::FormatReferencedString(kind, *view, env.Heap);
        if (options.Mode == bajty::cli::TCliMode::Explain)
            std::cout << "\n" << bajty::cli::FormatExplanation(kind, options.Text, *view, env);
        return 0;
    } catch (const bajty::Exception& error) {
        std::cerr << bajty::Utf16ToUtf8(bajty::ExceptionReportText(error.Message())) << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (bajty::cli::NamesTeachingOption(arguments)) return bajty::cli::RunTeachingCommand(arguments, argv);
    bajty::cli::TCliOptions options;
    try {
        options = bajty::cli::ParseCliOptions(arguments);
    } catch (const bajty::cli::TUsageError& error) {
        std::cerr << "bajty-cli: " << error.what() << "\n(try bajty-cli --help)\n";
        return 2;
    }
    if (options.Mode == bajty::cli::TCliMode::Help) {
        std::cout << bajty::cli::CliUsage << bajty::cli::TeachingUsage;
        return 0;
    }
    if (options.Separator) bajty::rtl::SetDecimalSeparator(*options.Separator);
    if (options.CodePage) {
        if (!bajty::rtl::CodePageAvailable(*options.CodePage)) {
            std::cerr << "bajty-cli: code page " << *options.CodePage << " is not available here\n";
            return 2;
        }
        bajty::rtl::SetAnsiCodePage(*options.CodePage);
    }
    if (options.Mode == bajty::cli::TCliMode::Batch) {
        bajty::cli::RunBatch(stdin, stdout, bajty::rtl::ProcessEnvironment());
        return 0;
    }
    if (options.Mode == bajty::cli::TCliMode::All) {
        std::cout << bajty::cli::FormatAllKinds(options.Text, bajty::rtl::ProcessEnvironment());
        return 0;
    }
    return ShowOne(options);
}
