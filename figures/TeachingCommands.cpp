// The check of an answer, and the options every teacher's command shares.
#include "figures/TeachingCommands.h"

#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>

#include "commandline/ShownText.h"
#include "commandline/StandardStreams.h"
#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "core/teaching/AnswerCheck.h"
#include "core/teaching/CheckText.h"
#include "platform/rtl/Runtime.h"

namespace bajty::figures {
namespace {

// Handed to the answer check as a callback, which gets a plain pointer and does not own it. The
// static map keeps each conversion until the program ends, and adding entries does not move the
// others. A code page that is not available gives nullptr and is asked about again next time.
const TAnsiConversion* CodePageConversion(std::uint32_t codePage) {
    static std::map<std::uint32_t, std::unique_ptr<rtl::TCodePageConversion>> conversions;
    auto& conversion = conversions[codePage];
    if (!conversion && rtl::CodePageAvailable(codePage))
        conversion = std::make_unique<rtl::TCodePageConversion>(codePage);
    return conversion.get();
}

int UsageFailure(const std::string& message) {
    std::cerr << "bajty-cli: " << message << "\n" << cli::HelpHint << "\n";
    return 2;
}

}  // namespace

int ApplyCommonOptions(const cli::TCliOptions& options) {
    if (options.Separator) rtl::SetDecimalSeparator(*options.Separator);
    if (options.CodePage) {
        // Tested before it is set, so an unavailable code page is reported and the current one
        // stays.
        if (!rtl::CodePageAvailable(*options.CodePage))
            return UsageFailure(cli::CodePageUnavailable(*options.CodePage));
        rtl::SetAnsiCodePage(*options.CodePage);
    }
    return 0;
}

// Returns 0 for a right answer, 1 for a wrong one or when the output cannot be written, and 2 when
// the arguments cannot be used. ApplyCommonOptions must have run before, since the environment and
// the code page are read from rtl here.
int RunCheck(const cli::TTeachingOptions& options) {
    const auto bytesText = Utf8ToUtf16(options.Bytes);
    if (!bytesText) return UsageFailure("BAJTY nejsou platné UTF-8");
    std::vector<std::uint8_t> given;
    try {
        given = ReadByteText(*bytesText);
    } catch (const EConvertError& error) {
        return UsageFailure("BAJTY: " + cli::ShownArgument(Utf16ToUtf8(error.Message())));
    }
    const TEncodingEnvironment env = rtl::ProcessEnvironment();
    const std::int32_t position = options.Common.Position;
    const auto kind = CatalogueEntryAt(position).Kind;
    // A position without a type has no kind to compare by, so it is refused before anything is
    // stored.
    if (!kind) return UsageFailure(cli::PositionWithoutType(position));
    // Declared outside the try block because the view is needed after it; past the catch it holds
    // a value, as a failure has returned.
    std::optional<TMemoryView> view;
    try {
        view = ShowVariable(position, options.Common.Text, env);
    } catch (const Exception& error) {
        std::cerr << "bajty-cli: " << cli::ShownArgument(Utf16ToUtf8(ExceptionReportText(error.Message())))
                  << "\n(--check potřebuje TEXT, který typ uloží)\n";
        return 2;
    }
    // The right answer is not computed separately: ShowVariable has stored the text as the type
    // would hold it, and the bytes are read back from that block. The address belongs to env.Heap,
    // so it must be resolved by the same heap.
    const teaching::TBytes right = teaching::AnswerBytes(*kind, env.Heap.Resolve(view->BlockAddress), env.Heap);
    const teaching::TMistakeContext context{*TypeAt(position), options.Common.Text, env.DecimalSeparator,
                                            rtl::AnsiCodePage(), CodePageConversion};
    const teaching::TAnswerCheck check = teaching::CheckAnswer(right, given, context);
    try {
        cli::WriteAll(STDOUT_FILENO, Utf16ToUtf8(teaching::CheckText(position, options.Common.Text, check)));
        // Closed inside the try block, so that a stream error raised on closing is reported like
        // one raised on writing, instead of ending in the status of the answer.
        cli::CloseOutput(STDOUT_FILENO);
    } catch (const cli::TStreamError& error) {
        std::cerr << "bajty-cli: " << error.Message() << "\n";
        return 1;
    }
    return check.IsRight() ? 0 : 1;
}

}  // namespace bajty::figures
