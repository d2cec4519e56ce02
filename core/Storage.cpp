// The raising forms of the heap's steps, and the two-step conversion built on the one-step one.
#include "core/Storage.h"

#include <cstring>

#include "core/Errors.h"

namespace bajty {

TStorageBlock THeap::ObtainBlock(std::uint32_t size) {
    const TStorageBlock block = TryObtainBlock(size);
    if (block.Bytes == nullptr) throw EOutOfMemory();
    return block;
}

// An empty text still obtains a string of its own, with length 0. The returned address is that of
// the first element, eight bytes past the header.
std::uint32_t THeap::NewAnsiString(std::string_view bytes) {
    const THeapString string = TryNewString(bytes.size(), 1);
    if (string.First == nullptr) throw EOutOfMemory();
    // An empty view may carry a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(string.First, bytes.data(), bytes.size());
    return string.Address;
}

std::uint32_t THeap::NewWideString(std::u16string_view units) {
    const THeapString string = TryNewString(units.size(), 2);
    if (string.First == nullptr) throw EOutOfMemory();
    StoreUnits(units, string.First);
    return string.Address;
}

// Converts the whole text again, so `out` needs the room ConvertedSize gives for the same text. No
// terminating zero is written.
void TAnsiConversion::ConvertInto(std::u16string_view text, char* out) const {
    const std::string bytes = FromUnicode(text);
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
}

}  // namespace bajty
