// The show command: a fresh block for the position, the value stored, the view built.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/MemoryView.h"
#include "core/Storage.h"

namespace bajty {

// Nothing for a position without a kind (no block is obtained). The errors of obtaining
// the block and of the encoder pass unchanged; a failed block stays with the heap.
std::optional<TMemoryView> ShowVariable(std::int32_t position, std::u16string_view text,
                                        const TEncodingEnvironment& env);

}  // namespace bajty
