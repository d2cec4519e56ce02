// What bajty-cli prints for one display, and for a position without a kind.
#pragma once

#include <cstdint>
#include <string>

#include "core/MemoryView.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty::cli {

// The pointer line, then "AddressText BitsText HexText" per row, each line ending in LF.
std::string FormatDisplay(const TMemoryView& view);

// For the two reference kinds, the line below the rows that shows what the rows do not: the heap
// string the reference points at, "Řetězec na adrese $02A3B4C8, 4 bajty: $41 $68 $6F $6A"
// (UTF-16 code units for vkWideRef), or "Nulový odkaz (nil), řetězec nevznikl". Empty for
// every other kind.
std::string FormatReferencedString(TVariableKind kind, const TMemoryView& view, const THeap& heap);

// Bytes as two-digit upper-case hex separated by single blanks, and a LF: "00 00 C0 3F\n".
// count is at least 1.
void AppendHexLine(std::string& out, const std::uint8_t* bytes, std::size_t count);

// For a position without a type: what the position is, then the positions of the type list
// with their types, one a line.
std::string FormatCatalogue(std::int32_t position);

}  // namespace bajty::cli
