// The stores of the truth value, the whole numbers and the UTF-16 character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

// 01 for exactly "TRUE", "True", "true" or "1"; 00 for every other text. Never fails.
void EncodeBoolean(std::u16string_view text, std::uint8_t* bytes);

// vkInt8..vkInt64: the 32-bit value of ReadWholeNumber cut to (or sign-extended to) the width.
void EncodeWholeNumber(TVariableKind kind, std::u16string_view text, std::uint8_t* bytes);

// The first code unit, little-endian; returns it as the one-unit echo.
// An empty text has no first unit: EConvertError "'' is not a valid character".
std::u16string EncodeChar16(std::u16string_view text, std::uint8_t* bytes);

}  // namespace bajty
