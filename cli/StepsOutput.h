// What bajty-cli prints for --steps and --explain --short: the procedure on paper, and the few
// lines of the analysis that a test asks for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MemoryView.h"
#include "core/Storage.h"

namespace bajty::cli {

// The procedure from the typed text to the bytes a display of the list position stored, one
// line a step. The position must have a type.
std::string FormatSteps(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                        const TEncodingEnvironment& env);

// The heading, the type, the number typed, the fields (or the bits), the value stored and its
// error, each value rounded where it is long; the full analysis is --explain alone.
std::string FormatShortExplanation(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                                   const TEncodingEnvironment& env);

}  // namespace bajty::cli
