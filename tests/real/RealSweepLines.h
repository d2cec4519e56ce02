// One line of a sweep table: a text, its decimal separator and what every real kind stores
// for it, written by one machine and read back by another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/real/ReferenceOutcomes.h"

namespace bajty::testing {

struct TSweepLine {
    char16_t Separator = u',';
    std::u16string Text;
    TRealOutcomes Outcomes;  // in the order of kRealKinds, as EncodeAsText gives them
};

// The first line of a table: the seed and the number of texts that follow.
std::string SweepHeader(std::uint64_t seed, std::size_t count);
std::optional<std::size_t> SweepCountOfHeader(std::string_view header);

// Separator, text and the six outcomes, separated by tabs. Units outside printable ASCII and
// the backslash are written \uXXXX, so that a line holds no tab, line break or other byte.
std::string FormatSweepLine(const TSweepLine& line);
std::optional<TSweepLine> ParseSweepLine(std::string_view text);

// What this machine's engine stores for the text, kind by kind.
TRealOutcomes EngineOutcomes(std::u16string_view text, char16_t separator);

}  // namespace bajty::testing
