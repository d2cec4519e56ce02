// bajty-cli: the terminal front end on the same engine as the window.
#include <unistd.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/Batch.h"
#include "cli/ByteOrderRows.h"
#include "cli/CalcOutput.h"
#include "cli/DecodeOutput.h"
#include "cli/Display.h"
#include "cli/EncodingsOutput.h"
#include "cli/FormatOutput.h"
#include "cli/PositionByteOrder.h"
#include "cli/RecordOptions.h"
#include "cli/RecordOutput.h"
#include "cli/StepsOutput.h"
#include "cli/TeachingStart.h"
#include "commandline/CliOptions.h"
#include "commandline/ShownText.h"
#include "commandline/StandardStreams.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/Utf8Characters.h"
#include "platform/rtl/DecimalSeparator.h"
#include "platform/rtl/Runtime.h"

namespace {

using namespace bajty;

// Standard error is the last resort: when it fails too, nothing is left to tell.
void Complain(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Memory running out outside a batch request ends the program with the report, not an abort;
// it needs no memory of its own.
[[noreturn]] void OutOfMemory() {
    Complain("Out of memory.\n");
    _exit(1);
}

void Print(std::string_view text) { cli::WriteAll(STDOUT_FILENO, text); }

// A report that quotes what was typed, as one line the terminal shows and does not act on: an
// escape sequence in the text is shown by its numbers.
void ComplainQuoting(std::string_view report) {
    if (report.ends_with('\n')) report.remove_suffix(1);
    Complain(cli::ShownArgument(report) + "\n");
}

bool IsTextKind(TVariableKind kind) { return kind == vkAnsiRef || kind == vkWideRef || kind == vkShortText; }

int ShowOne(const cli::TCliOptions& options) {
    try {
        const TEncodingEnvironment env = rtl::ProcessEnvironment();
        const auto view = ShowVariable(options.Position, options.Text, env);
        if (!view) {
            Print(cli::FormatCatalogue(options.Position));
            return 0;
        }
        const auto kind = *CatalogueEntryAt(options.Position).Kind;
        // Asked for a byte order, the display shows the value in it; the block holds x86's order.
        Print((options.ByteOrder ? cli::FormatPositionInOrder(options.Position, *view, *options.ByteOrder, env)
                                 : cli::FormatDisplay(*view)) +
              cli::FormatReferencedString(kind, *view, env.Heap));
        if (options.Mode == cli::TCliMode::Explain) {
            Print("\n" + (options.Short ? cli::FormatShortExplanation(options.Position, options.Text, *view, env)
                                        : cli::FormatExplanation(options.Position, options.Text, *view, env)));
            // A text stored in UTF-8 is set beside the other encodings a Czech text meets.
            if (!options.Short && IsTextKind(kind) && env.Ansi.CodePage() == analysis::kUtf8CodePage)
                Print("\n" + cli::FormatEncodingsSideBySide(options.Text));
        }
        if (options.Mode == cli::TCliMode::Steps)
            Print("\n" + cli::FormatSteps(options.Position, options.Text, *view, env));
        return 0;
    } catch (const Exception& error) {
        ComplainQuoting(Utf16ToUtf8(ExceptionReportText(error.Message())));
        // The report stays the system's own; the explanation a pupil asked for follows it in Czech.
        // Out of memory the report stands alone: the line would need memory of its own.
        if (options.Mode != cli::TCliMode::Show && !dynamic_cast<const EOutOfMemory*>(&error))
            ComplainQuoting(cli::FormatRefusal(options.Position, error, rtl::DecimalSeparator()));
        return 1;
    }
}

// --calc: both operands stored and the operation in the type; a refused operand or an operation
// without a result ends with 1, as the other refusals do.
int CalculateOne(const cli::TCliOptions& options) {
    try {
        const cli::TCalcAnswer answer = cli::FormatCalculation(options.Position, options.Text, options.Operation,
                                                               options.SecondText, rtl::ProcessEnvironment());
        Print(answer.Out);
        if (!answer.Err.empty()) ComplainQuoting(answer.Err);
        if (answer.Status == 2) Complain(std::string(cli::HelpHint) + "\n");
        return answer.Status;
    } catch (const Exception& error) {
        ComplainQuoting(Utf16ToUtf8(ExceptionReportText(error.Message())));
        if (!dynamic_cast<const EOutOfMemory*>(&error))
            ComplainQuoting(cli::FormatRefusal(options.Position, error, rtl::DecimalSeparator()));
        return 1;
    }
}

// The program's own Czech refusal of bytes, a format or a text typed is said as its other
// refusals are; the system's reports (Out of memory) as the report shows them. Status 1.
int ComplainOfRefusal(const Exception& error) {
    if (dynamic_cast<const EConvertError*>(&error) != nullptr)
        ComplainQuoting("bajty-cli: " + Utf16ToUtf8(error.Message()));
    else
        ComplainQuoting(Utf16ToUtf8(ExceptionReportText(error.Message())));
    return 1;
}

int DecodeOne(const cli::TCliOptions& options) {
    try {
        const TEncodingEnvironment env = rtl::ProcessEnvironment();
        if (options.Mode == cli::TCliMode::All) {
            Print(cli::FormatDecodedAllTypes(options.Text, env));
            return 0;
        }
        const cli::TByteOrder order = options.ByteOrder.value_or(cli::TByteOrder::Little);
        for (const cli::TByteOrder one : cli::DisplayOrders(order)) {
            // Each reading under its heading, big-endian bytes turned into x86's order.
            if (order != cli::TByteOrder::Little)
                Print(one == cli::TByteOrder::Big ? std::string(order == cli::TByteOrder::Both ? "\n" : "") +
                                                        "Bajty čtené v pořadí big-endian (první je nejvyšší):\n"
                                                  : "Bajty čtené v pořadí little-endian (první je nejnižší):\n");
            const bool turned = one == cli::TByteOrder::Big && cli::ByteOrderTurns(options.Position);
            Print(cli::FormatDecoding(options.Position, cli::LittleEndianBytesText(options.Position, options.Text, one),
                                      env, turned ? std::u16string_view(options.Text) : std::u16string_view()));
        }
        return 0;
    } catch (const Exception& error) {
        return ComplainOfRefusal(error);
    }
}

// --format and --range: a description or a text refused is said in Czech, as refused bytes are.
int RunFormat(const cli::TCliOptions& options) {
    try {
        const TEncodingEnvironment env = rtl::ProcessEnvironment();
        const cli::TByteOrder order = options.ByteOrder.value_or(cli::TByteOrder::Little);
        if (options.Mode == cli::TCliMode::Range)
            Print(cli::FormatRangeListing(*options.Format, env.DecimalSeparator));
        else if (options.Decode)
            Print(cli::FormatDecodedFormat(*options.Format, options.Text, order, env));
        else
            Print(cli::FormatStoredInFormat(*options.Format, options.Text, options.Mode == cli::TCliMode::Explain,
                                            order, env));
        return 0;
    } catch (const Exception& error) {
        return ComplainOfRefusal(error);
    }
}

std::string SeparatorOrigin(const std::optional<char16_t>& separator) {
    if (separator) return "z volby --separator";
    const std::string locale = rtl::NumericLocaleName();
    return locale.empty() ? "regionální nastavení není určeno" : "z regionálního nastavení (" + locale + ")";
}

void PrintHelp(const std::optional<char16_t>& separator) {
    Print(cli::HelpText(rtl::DecimalSeparator(), SeparatorOrigin(separator)) + cli::TeachingUsage + cli::RecordUsage);
}

int Run(const cli::TCliOptions& options) {
    if (options.Format && options.Mode != cli::TCliMode::Help) return RunFormat(options);
    if (options.Decode && options.Mode != cli::TCliMode::Batch && options.Mode != cli::TCliMode::Help)
        return DecodeOne(options);
    switch (options.Mode) {
    case cli::TCliMode::Help:
        PrintHelp(options.Separator);
        return 0;
    case cli::TCliMode::Batch: {
        if (cli::SameRegularFile(STDIN_FILENO, STDOUT_FILENO)) {
            Complain(
                "bajty-cli: standardní vstup je týž soubor jako standardní výstup, dávka by četla své vlastní "
                "odpovědi\n");
            return 1;
        }
        const TEncodingEnvironment env = rtl::ProcessEnvironment();
        // From here on each request answers its own allocation failures.
        std::set_new_handler(nullptr);
        cli::RunBatch(STDIN_FILENO, STDOUT_FILENO, env, options.Decode ? cli::AnswerDecodeLine : cli::AnswerBatchLine);
        return 0;
    }
    case cli::TCliMode::All:
        Print(cli::FormatAllTypes(options.Text, rtl::ProcessEnvironment()));
        return 0;
    case cli::TCliMode::Show:
    case cli::TCliMode::Explain:
    case cli::TCliMode::Steps:
        return ShowOne(options);
    case cli::TCliMode::Calc:
        return CalculateOne(options);
    case cli::TCliMode::Range:
        return RunFormat(options);
    }
    return 2;
}

void ReportStreamError(const cli::TStreamError& error) {
    try {
        Complain("bajty-cli: " + error.Message() + "\n");
    } catch (const std::bad_alloc&) {
        Complain(error.Direction() == cli::TStreamError::TDirection::Read
                     ? "bajty-cli: nelze číst standardní vstup\n"
                     : "bajty-cli: nelze zapisovat na standardní výstup\n");
    }
}

// --separator and --codepage in force for what follows; false, with the report written, for a code
// page the system lacks.
bool ApplyEnvironmentOptions(const std::optional<char16_t>& separator, const std::optional<std::uint32_t>& codePage) {
    if (separator) rtl::SetDecimalSeparator(*separator);
    if (codePage) {
        if (!rtl::CodePageAvailable(*codePage)) {
            Complain("bajty-cli: " + cli::CodePageUnavailable(*codePage) + "\n" + std::string(cli::HelpHint) + "\n");
            return false;
        }
        rtl::SetAnsiCodePage(*codePage);
    }
    return true;
}

// The options a command line gives, or nothing, with the usage error written, for one that
// cannot be used; then --separator and --codepage are put in force.
template <typename TParse>
auto UsableOptions(TParse parse) -> std::optional<decltype(parse())> {
    try {
        auto options = parse();
        if (!ApplyEnvironmentOptions(options.Separator, options.CodePage)) return std::nullopt;
        return options;
    } catch (const cli::TUsageError& error) {
        Complain("bajty-cli: " + std::string(error.what()) + "\n" + std::string(cli::HelpHint) + "\n");
        return std::nullopt;
    }
}

int ShowRecord(const cli::TRecordOptions& options) {
    if (options.Help) {
        PrintHelp(options.Separator);
        return 0;
    }
    const cli::TRecordAnswer answer = cli::AnswerRecord(options, rtl::ProcessEnvironment());
    Complain(answer.Err);
    Print(answer.Out);
    return answer.Status;
}

}  // namespace

// Runs one command to its end: a write the system deferred reports its failure at the close.
template <typename TCommand>
int RunToTheEnd(TCommand command) {
    try {
        const int status = command();
        if (status == 0) cli::CloseOutput(STDOUT_FILENO);
        return status;
    } catch (const cli::TStreamError& error) {
        ReportStreamError(error);
        return 1;
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}

int main(int argc, char** argv) {
    std::set_new_handler(OutOfMemory);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (cli::NamesTeachingOption(arguments)) return cli::StartTeachingProgram(argv);
    if (cli::NamesRecordOption(arguments)) {
        const auto options = UsableOptions([&] { return cli::ParseRecordOptions(arguments); });
        return options ? RunToTheEnd([&] { return ShowRecord(*options); }) : 2;
    }
    const auto options = UsableOptions([&] { return cli::ParseCliOptions(arguments); });
    return options ? RunToTheEnd([&] { return Run(*options); }) : 2;
}
