// The stores of the three text kinds: two heap string references and the length-prefixed text.
#pragma once

#include <string_view>

#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// vkAnsiRef, vkWideRef, vkShortText. Never refuses a text. A reference kind's block arrives
// with its first 4 bytes zero (the null reference), which an empty text leaves as they are.
// Raises EOutOfMemory when the heap has no room for the string.
void EncodeStringValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                       const TEncodingEnvironment& env);

}  // namespace bajty
