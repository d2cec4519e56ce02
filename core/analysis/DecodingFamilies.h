// The decoders of each family of kinds, which DecodeStoredBytes dispatches to.
#pragma once

#include <cstdint>
#include <span>

#include "core/analysis/Decoding.h"

namespace bajty::analysis {

// vkFloat32, vkFloat48, vkFloat64, vkFloat80.
TDecodedValue DecodeBinaryReal(const TTypeFacts& type, const std::uint8_t* bytes, char16_t separator,
                               TDecodeDetail detail);
// vkRounded64 and vkScaled64.
TDecodedValue DecodeRoundedInteger(const TTypeFacts& type, const std::uint8_t* bytes, char16_t separator);
// vkInt8 to vkInt64, as the type reads them.
TDecodedValue DecodeWholeNumber(const TTypeFacts& type, const std::uint8_t* bytes);
TDecodedValue DecodeBoolean(const TTypeFacts& type, const std::uint8_t* bytes);
TDecodedValue DecodeChar16(const TTypeFacts& type, const std::uint8_t* bytes);
// vkAnsiRef and vkWideRef: the address alone.
TDecodedValue DecodeReference(const TTypeFacts& type, const std::uint8_t* bytes);
TDecodedValue DecodeShortText(const TTypeFacts& type, std::span<const std::uint8_t> bytes, const TAnsiConversion& ansi);

}  // namespace bajty::analysis
