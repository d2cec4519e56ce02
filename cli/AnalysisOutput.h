// What bajty-cli prints for --explain and --all: the analysis of a stored value in Czech.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/MemoryView.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::cli {

// The analysis of the value a display of the list position stored: a heading, one
// "  label: value" line each, then what each shown row holds. The position must have a type.
// Reads the block through env.Heap; raises what the analysis raises.
std::string FormatExplanation(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                              const TEncodingEnvironment& env);
std::string FormatExplanation(TVariableKind, std::u16string_view, const TMemoryView&,
                              const TEncodingEnvironment&) = delete;

// The line under a refused text's report, for --explain: "Rozbor: hlášení „…“ znamená, že …",
// what the report means for the type at the position (which must have one).
std::string FormatRefusal(std::int32_t position, const Exception& error, char16_t separator);

// The lines of an analysis, "  label: value" each.
std::string FormatAnalysisLines(const std::vector<TAnalysisLine>& lines);
// "  Co obsahují zobrazené bajty:", then what each shown row of a display of the position holds.
std::string FormatRowFields(std::int32_t position, const TMemoryView& view);

// One text stored in every type of the list, as a table: the type, the bytes in address
// order, the value stored and whether it is exact. A type that refuses the text shows the
// report in the value column.
std::string FormatAllTypes(std::u16string_view text, const TEncodingEnvironment& env);

}  // namespace bajty::cli
