// What a front end says after a pupil types a byte into a shown row: what the variable's bytes
// now mean, or what a byte looks like when the text typed is none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::analysis {

// "Bajty teď znamenají: 1,75 (Single)", with what changed for a reference, or that the byte at
// row lies outside the variable. block is the shown block's first byte; nothing is read through
// a reference. position has a kind.
std::u16string ByteMeaningLine(std::int32_t position, const std::uint8_t* block, std::uint32_t row, char16_t separator,
                               const TAnsiConversion& ansi);

// What a byte looks like in each column, with the row's byte as the example.
std::u16string NotAByteLine(std::u16string_view typed, std::uint8_t shown);

}  // namespace bajty::analysis
