// Which fields of its kind's layout the bits of one shown byte belong to, in Czech,
// for the tooltips of the byte rows.
#pragma once

#include <cstdint>
#include <string>

#include "core/TypeNames.h"

namespace bajty {

// Names the fields from the byte's most significant bit down, for the type at the list
// position (which must have one): "bajt 7: znaménkový bit a horních 7 bitů exponentu".
// Depends on the layout and the type only, not on the value; an offset past the variable says so.
std::u16string RowFieldNames(std::int32_t position, std::uint32_t offset);
// A kind would convert to a position silently; positions of one kind name different types.
std::u16string RowFieldNames(TVariableKind, std::uint32_t) = delete;

}  // namespace bajty
