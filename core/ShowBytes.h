// Given bytes shown as a display shows a stored value: the way from bytes back to a value starts
// from the same rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/MemoryView.h"
#include "core/Storage.h"

namespace bajty {

// Nothing for a position without a kind. Otherwise the bytes (checked by CheckStoredBytes) are
// put into a fresh block of the position's BlockSize, cleared first, and its rows are built as
// for a display. Nothing ever reads through a reference kind's bytes. Raises what
// CheckStoredBytes raises, and EOutOfMemory.
std::optional<TMemoryView> ShowStoredBytes(std::int32_t position, std::span<const std::uint8_t> bytes, THeap& heap);

}  // namespace bajty
