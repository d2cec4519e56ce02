// Running the teacher's commands: the check here, the drawing in a program of its own.
#include "cli/TeachingCommands.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>

#include "cli/CheckOutput.h"
#include "cli/StandardStreams.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/teaching/AnswerCheck.h"
#include "platform/rtl/Runtime.h"

namespace bajty::cli {
namespace {

const TAnsiConversion* CodePageConversion(std::uint32_t codePage) {
    // The cache owns the conversions for the rest of the run, so the pointers handed out stay
    // valid. An unavailable code page leaves an empty entry and gives null, and its availability
    // is asked again on the next call.
    static std::map<std::uint32_t, std::unique_ptr<rtl::TCodePageConversion>> conversions;
    auto& conversion = conversions[codePage];
    if (!conversion && rtl::CodePageAvailable(codePage))
        conversion = std::make_unique<rtl::TCodePageConversion>(codePage);
    return conversion.get();
}

int UsageFailure(const std::string& message) {
    std::cerr << "bajty-cli: " << message << "\n(try bajty-cli --help)\n";
    return 2;
}

// Where bajty-draw lies: beside this program (the build tree), or in libexec of its prefix.
std::vector<std::string> DrawingProgramPlaces() {
    char self[4096];
    // readlink writes no terminating zero, so the string is built from the returned length. If the
    // link cannot be read, there is no place to try.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string directory(self, static_cast<std::size_t>(length));
    // Cuts the program's name: /usr/bin/bajty-cli leaves /usr/bin, and the second place becomes
    // /usr/bin/../libexec/bajty/bajty-draw.
    directory.erase(directory.rfind('/'));
    return {directory + "/bajty-draw", directory + "/../libexec/bajty/bajty-draw"};
}

int StartDrawingProgram(char** argv) {
    // Stays ENOENT when no place holds an executable file, so the message still has a reason to
    // give.
    int error = ENOENT;
    for (const std::string& place : DrawingProgramPlaces()) {
        if (access(place.c_str(), X_OK) != 0) continue;
        // On success execv replaces this process and does not return; the lines below run only
        // after a failure. The drawing program gets the command line unchanged and reads it
        // itself.
        execv(place.c_str(), argv);
        error = errno;
    }
    std::cerr << "bajty-cli: cannot start bajty-draw, which draws the figures and worksheets: " << std::strerror(error)
              << "\n";
    return 1;
}

}  // namespace

// Changes settings of the whole process, so it has to run before RunCheck takes its environment
// from them. Zero means go on; any other result is the exit status.
int ApplyCommonOptions(const TCliOptions& options) {
    if (options.Separator) rtl::SetDecimalSeparator(*options.Separator);
    if (options.CodePage) {
        if (!rtl::CodePageAvailable(*options.CodePage))
            return UsageFailure("code page " + std::to_string(*options.CodePage) + " is not available here");
        rtl::SetAnsiCodePage(*options.CodePage);
    }
    return 0;
}

bool NamesTeachingOption(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // What follows "--" is an operand, so a text such as "--key" can still be given there.
        if (argument == "--") return false;
        if (argument == "--check" || argument == "--worksheet" || argument == "--svg" || argument == "--pdf" ||
            argument == "--html" || argument == "--key")
            return true;
    }
    return false;
}

int RunCheck(const TTeachingOptions& options) {
    // The bytes are read before the variable is stored, so a typing error is reported as wrong
    // usage (2) and not as a wrong answer (1).
    const teaching::TByteText given = teaching::ReadByteText(options.Bytes);
    if (!given.Error.empty()) return UsageFailure("BYTES: " + given.Error);
    const TEncodingEnvironment env = rtl::ProcessEnvironment();
    const std::int32_t position = options.Common.Position;
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) return UsageFailure("position " + std::to_string(position) + " has no type");
    std::optional<TMemoryView> view;
    try {
        // The right answer comes from storing the text as the ordinary display does, not from a
        // separate calculation. A text that the type refuses has no right answer, hence status 2.
        view = ShowVariable(position, options.Common.Text, env);
    } catch (const Exception& error) {
        std::cerr << "bajty-cli: " << Utf16ToUtf8(ExceptionReportText(error.Message()))
                  << "\n(--check needs a TEXT that the type stores)\n";
        return 2;
    }
    const teaching::TBytes right = teaching::AnswerBytes(*kind, env.Heap.Resolve(view->BlockAddress), env.Heap);
    // The conversion is passed as a function, so tables for other code pages are made only when
    // the check asks for one.
    const teaching::TMistakeContext context{*kind, options.Common.Text, env.DecimalSeparator, rtl::AnsiCodePage(),
                                            CodePageConversion};
    const teaching::TAnswerCheck check = teaching::CheckAnswer(right, given.Bytes, context);
    try {
        WriteAll(STDOUT_FILENO, FormatCheck(*kind, options.Common.Text, check));
        // Closing belongs inside the try block: a write error may show up only then, and it must
        // not end as a successful check.
        CloseOutput(STDOUT_FILENO);
    } catch (const TStreamError& error) {
        std::cerr << "bajty-cli: " << error.Message() << "\n";
        return 1;
    }
    return check.IsRight() ? 0 : 1;
}

int RunTeachingCommand(const std::vector<std::string>& arguments, char** argv) {
    std::optional<TTeachingOptions> options;
    try {
        options = ParseTeachingOptions(arguments);
    } catch (const TUsageError& error) {
        return UsageFailure(error.what());
    }
    // Usage errors are reported here for drawing too, as the parsing comes first. The common
    // options are left to the drawing program, since settings made in this process would not
    // survive execv.
    if (options->Command != TTeachingCommand::Check) return StartDrawingProgram(argv);
    if (const int status = ApplyCommonOptions(options->Common); status != 0) return status;
    return RunCheck(*options);
}

}  // namespace bajty::cli
