// The stores of the truth value, the whole numbers and the UTF-16 character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Failure.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// The texts that store true, compared exactly: same length, same code units, nothing trimmed.
inline constexpr std::array<std::u16string_view, 4> kTrueTexts = {u"TRUE", u"True", u"true", u"1"};
bool IsTrueText(std::u16string_view text);

// 01 for exactly one of kTrueTexts; 00 for every other text. Never fails.
void EncodeBoolean(std::u16string_view text, std::uint8_t* bytes);

// vkInt8..vkInt64: the 32-bit value of ReadWholeNumber cut to (or sign-extended to) the width;
// NotAnInteger, with nothing written, where the reader refuses the text.
TOutcome EncodeWholeNumber(TVariableKind kind, std::u16string_view text, std::uint8_t* bytes);

// The first code unit, little-endian; returns it, the one-unit echo.
// An empty text has no first unit: NotACharacter ("'' is not a valid character").
TResult<char16_t> EncodeChar16(std::u16string_view text, std::uint8_t* bytes);

// The same three for a text of ASCII characters given as their bytes, each byte standing for
// the code unit of its character.
void EncodeBoolean(std::string_view asciiText, std::uint8_t* bytes);
TOutcome EncodeWholeNumber(TVariableKind kind, std::string_view asciiText, std::uint8_t* bytes);
TResult<char16_t> EncodeChar16(std::string_view asciiText, std::uint8_t* bytes);

}  // namespace bajty
