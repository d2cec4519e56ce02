// What bajty-cli prints for one display, and for a position without a kind.
#pragma once

#include <string>

#include "core/MemoryView.h"
#include "core/Storage.h"

namespace bajty::cli {

// The pointer line, then "AddressText BitsText HexText" per row, each line ending in LF.
std::string FormatDisplay(const TMemoryView& view);

// The shown bytes as two-digit upper-case hex separated by single blanks.
void AppendRowBytes(std::string& out, const TMemoryView& view);

// The positions of the type list with their kinds, one a line.
std::string FormatCatalogue();

}  // namespace bajty::cli
