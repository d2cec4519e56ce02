// The stores of the six real-number kinds.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Failure.h"
#include "core/TypeCatalogue.h"
#include "core/real/Float80.h"

namespace bajty {

// vkFloat32, vkFloat48, vkFloat64, vkFloat80, vkRounded64, vkScaled64. Reads the text with
// the decimal separator given and writes the kind's bytes, or refuses (NotAReal, Overflow,
// InvalidOp) before writing anything.
TOutcome TryEncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator,
                            std::uint8_t* bytes);
// The same for a text of ASCII characters given as their bytes.
TOutcome TryEncodeRealValue(TVariableKind kind, std::string_view asciiText, char16_t decimalSeparator,
                            std::uint8_t* bytes);

// The kind's bytes of a value already read, as the encoders store it, or the refusal
// (Overflow, InvalidOp) before writing anything. Only for the six kinds above.
TOutcome StoreReal(TVariableKind kind, const TFloat80& value, std::uint8_t* bytes);

// The same as TryEncodeRealValue, raising the refusal's error.
void EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator, std::uint8_t* bytes);

}  // namespace bajty
