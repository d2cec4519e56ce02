// The stores of the truth value, the whole numbers and the UTF-16 character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

// The texts that store true, compared exactly: same length, same code units, nothing trimmed.
inline constexpr std::array<std::u16string_view, 4> kTrueTexts = {u"TRUE", u"True", u"true", u"1"};
bool IsTrueText(std::u16string_view text);

// 01 for exactly one of kTrueTexts; 00 for every other text. Never fails.
void EncodeBoolean(std::u16string_view text, std::uint8_t* bytes);

// vkInt8..vkInt64: the 32-bit value of ReadWholeNumber cut to (or sign-extended to) the width.
void EncodeWholeNumber(TVariableKind kind, std::u16string_view text, std::uint8_t* bytes);

// The first code unit, little-endian; returns it as the one-unit echo.
// An empty text has no first unit: EConvertError "'' is not a valid character".
std::u16string EncodeChar16(std::u16string_view text, std::uint8_t* bytes);

}  // namespace bajty
