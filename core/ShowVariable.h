// The show command: a fresh block for the position, the value stored, the view built.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EncodeValue.h"
#include "core/Failure.h"
#include "core/MemoryView.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// The show command up to the view, for an entry with a kind: the block obtained into `block`
// (a reference kind's first 4 bytes cleared) and the value stored in it; returns the encoder's
// CharEcho. OutOfMemory when no block can be had; the encoder's failure leaves the block with
// the heap.
TResult<TCharEcho> StoreVariable(const TCatalogueEntry& entry, std::u16string_view text,
                                 const TEncodingEnvironment& env, TStorageBlock& block);
// The same for a kind that takes ASCII bytes (TakesAsciiBytes) and a text of ASCII characters.
TResult<TCharEcho> StoreVariable(const TCatalogueEntry& entry, std::string_view asciiText,
                                 const TEncodingEnvironment& env, TStorageBlock& block);

// Nothing for a position without a kind (no block is obtained). The errors of obtaining
// the block and of the encoder are raised; a failed block stays with the heap.
std::optional<TMemoryView> ShowVariable(std::int32_t position, std::u16string_view text,
                                        const TEncodingEnvironment& env);

}  // namespace bajty
