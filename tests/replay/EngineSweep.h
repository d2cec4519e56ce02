// A sweep over every list position: deterministic texts of every family, what the engine shows
// for each (rows, pointer line, echo), its analysis, decoding and refusal, as one line of a table
// that one machine writes and another replays.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::testing {

// The text of the sweep's line `index`: the same on every machine (integer arithmetic alone).
std::u16string EngineSweepText(std::uint64_t seed, std::uint64_t index);

// The code pages the sweep's lines take in turn.
std::uint32_t EngineSweepCodePage(std::uint64_t index);

// "INDEX<TAB>POSITION<TAB>CODE PAGE<TAB>OUTCOME": the shown bytes in hex, or the refusal, and a
// digest of every text the display, the analysis, the decoding and the refusal's meaning give.
// The conversion is that of the line's code page.
std::string EngineSweepLine(std::uint64_t seed, std::uint64_t index, const TAnsiConversion& ansi);

// The first line of a table, and its seed and count back.
std::string EngineSweepHeader(std::uint64_t seed, std::uint64_t count);
std::optional<std::pair<std::uint64_t, std::uint64_t>> EngineSweepOfHeader(std::string_view header);

}  // namespace bajty::testing
