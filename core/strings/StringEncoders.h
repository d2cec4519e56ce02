// The stores of the three text kinds: two heap string references and the length-prefixed text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Failure.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// The length-prefixed text takes at most this many code units, and keeps at most as many bytes
// as follow its length byte.
inline constexpr std::size_t kShortTextMaxUnits = 255;
inline constexpr std::size_t kShortTextMaxBytes = KindFacts(vkShortText).StorageSize - 1;
// The conversion of the units taken works in an area of this size; a larger result fails.
inline constexpr std::size_t kShortTextWorkArea = 511;

// What the length-prefixed text makes of a text.
struct TShortTextConversion {
    std::size_t UnitsTaken = 0;
    std::size_t ConvertedBytes = 0;  // the conversion's whole result, before any cut
    // The bytes stored: none when nothing is taken or the work area overflows.
    std::size_t KeptBytes = 0;
};

// Writes the bytes kept to `kept` (room for kShortTextMaxBytes) when it is given.
TShortTextConversion ConvertShortText(std::u16string_view text, const TAnsiConversion& ansi,
                                      std::uint8_t* kept = nullptr);

// vkAnsiRef, vkWideRef, vkShortText. Never refuses a text. A reference kind's block arrives
// with its first 4 bytes zero (the null reference), which an empty text leaves as they are.
// OutOfMemory, with the reference left null, when the heap has no room for the string.
TOutcome EncodeStringValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                           const TEncodingEnvironment& env);

}  // namespace bajty
