// What the real-number tests share: one call of the encoder as bytes in hex or the
// error it raised, with a check that a failing call wrote nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TypeCatalogue.h"
#include "core/real/Float80.h"
#include "tests/support/HexBytes.h"

namespace bajty::testing {

inline constexpr TVariableKind kRealKinds[] = {vkFloat32, vkFloat48, vkFloat64, vkFloat80, vkRounded64, vkScaled64};

// The bytes EncodeRealValue wrote, or the name of the error it raised ("EConvertError",
// "EOverflow", "EInvalidOp"). A failing call that touched the block, or a call that wrote
// past the kind's size, gives a text saying so, which no expectation matches.
std::string EncodeAsText(TVariableKind kind, std::u16string_view text, char16_t separator = u',');

// The ten bytes of an 80-bit value, as HexBytes writes them.
std::string Float80Hex(TFloat80 value);

}  // namespace bajty::testing
