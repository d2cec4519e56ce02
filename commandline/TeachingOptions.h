// The teacher's options of bajty-cli: --check, the figures (--svg, --pdf) and the
// worksheets (--worksheet with --html or --pdf and --key).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commandline/CliOptions.h"

namespace bajty::cli {

enum class TTeachingCommand { Check, Figure, AllKindsFigure, Worksheet };

struct TTeachingOptions {
    TTeachingCommand Command = TTeachingCommand::Check;
    // --separator and --codepage; the position and the text of --check and of a figure; the
    // text of --all.
    TCliOptions Common;
    std::string Bytes;  // --check: the pupil's bytes as typed
    std::string SvgFile;
    std::string PdfFile;
    std::string HtmlFile;
    std::string KeyFile;
    std::uint64_t Seed = 0;
    unsigned Tasks = 10;
    std::vector<std::int32_t> Positions;  // empty: every position with a kind
};

inline constexpr unsigned kMaxWorksheetTasks = 60;

// Nothing when the command line names none of the teacher's options; raises TUsageError
// when it names them in a way that cannot be used.
std::optional<TTeachingOptions> ParseTeachingOptions(const std::vector<std::string>& arguments);

}  // namespace bajty::cli
