// What bajty-cli prints for --explain and --all: the analysis of a stored value in Czech.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/MemoryView.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::cli {

// The analysis of the value a display stored: a heading, one "  label: value" line each,
// then the fields of each shown row.
// Reads the block through env.Heap; raises what the analysis raises.
std::string FormatExplanation(TVariableKind kind, std::u16string_view text, const TMemoryView& view,
                              const TEncodingEnvironment& env);

// The lines of an analysis, "  label: value" each.
std::string FormatAnalysisLines(const std::vector<TAnalysisLine>& lines);
// "  Bity zobrazených bajtů:", then the fields of each shown row.
std::string FormatRowFields(TVariableKind kind, const TMemoryView& view);

// One text stored in every kind of the catalogue, as a table: kind, layout, the bytes in
// address order, the value stored and whether it is exact. A kind that refuses the text
// shows its error in the value column.
std::string FormatAllKinds(std::u16string_view text, const TEncodingEnvironment& env);

}  // namespace bajty::cli
