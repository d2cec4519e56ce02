// Which fields of its kind's layout the bits of one shown byte belong to, in Czech,
// for the tooltips of the byte rows ("bajt 7: znaménko a horních 7 bitů exponentu").
#pragma once

#include <cstdint>
#include <string>

#include "core/TypeCatalogue.h"

namespace bajty {

// Names the fields from the byte's most significant bit down. Depends on the layout only,
// not on the value; an offset past the variable says so.
std::u16string RowFieldNames(TVariableKind kind, std::uint32_t offset);

}  // namespace bajty
