// The one door from the memory view to the encoders of every kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// Writes the kind's bytes from the block's first byte, never past the kind's StorageSize.
// The text arrives exactly as typed. Returns the CharEcho for vkChar16, nothing otherwise.
// Raises the kind's conversion errors before writing anything.
std::optional<std::u16string> EncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                          const TEncodingEnvironment& env);

}  // namespace bajty
