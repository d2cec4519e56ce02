// The decoders of each family of kinds, which DecodeStoredBytes dispatches to.
#pragma once

#include <cstdint>
#include <span>

#include "core/analysis/Decoding.h"

namespace bajty::analysis {

// vkFloat32, vkFloat48, vkFloat64, vkFloat80.
TDecodedValue DecodeBinaryReal(TVariableKind kind, const std::uint8_t* bytes, char16_t separator, TDecodeDetail detail);
// vkRounded64 and vkScaled64.
TDecodedValue DecodeRoundedInteger(TVariableKind kind, const std::uint8_t* bytes, char16_t separator);
// vkInt8 to vkInt64.
TDecodedValue DecodeWholeNumber(TVariableKind kind, const std::uint8_t* bytes, TWholeReading reading);
TDecodedValue DecodeBoolean(const std::uint8_t* bytes);
TDecodedValue DecodeChar16(const std::uint8_t* bytes);
// vkAnsiRef and vkWideRef: the address alone.
TDecodedValue DecodeReference(TVariableKind kind, const std::uint8_t* bytes);
TDecodedValue DecodeShortText(std::span<const std::uint8_t> bytes, const TAnsiConversion& ansi);

}  // namespace bajty::analysis
