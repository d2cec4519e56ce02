// The stores of the six real-number kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

// vkFloat32, vkFloat48, vkFloat64, vkFloat80, vkRounded64, vkScaled64. Reads the text with
// the decimal separator given, writes the kind's bytes or raises before writing anything.
void EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator, std::uint8_t* bytes);

}  // namespace bajty
