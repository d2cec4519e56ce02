// Storing a text as a reference to a heap string or as a length-prefixed text in the block.
#include "core/strings/StringEncoders.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "core/LittleEndian.h"

namespace bajty {
namespace {

// Only the first kReferenceSize bytes are written, low byte first. Both callers get here after the
// characters are in place, so when the heap refuses a string the block keeps the null reference it
// came with.
void StoreReference(std::uint32_t address, const TStorageBlock& block) {
    assert(block.Size >= kReferenceSize);
    StoreLittleEndian(address, kReferenceSize, block.Bytes);
}

// The size of the conversion first, then a string of that many bytes that the conversion fills.
TOutcome EncodeAnsiRef(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    if (text.empty()) return Done;
    const std::size_t size = env.Ansi.ConvertedSize(text);
    // A text that isn't empty can still convert to zero bytes; it is then stored like an empty
    // one, with no heap string and the block untouched.
    if (size == 0) return Done;
    const THeapString string = env.Heap.TryNewString(size, 1);
    if (string.First == nullptr) return TFailure::OutOfMemory;
    env.Ansi.ConvertInto(text, reinterpret_cast<char*>(string.First));
    // First is where the characters are written; Address is what the block holds.
    StoreReference(string.Address, block);
    return Done;
}

TOutcome EncodeWideRef(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    if (text.empty()) return Done;
    // The count is in UTF-16 units, so a surrogate pair counts as two.
    const THeapString string = env.Heap.TryNewString(text.size(), 2);
    if (string.First == nullptr) return TFailure::OutOfMemory;
    StoreUnits(text, string.First);
    StoreReference(string.Address, block);
    return Done;
}

TOutcome EncodeShortText(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    // Byte 0 is the length and the characters start at byte 1. When nothing is kept the length
    // becomes 0 and the outcome is still Done.
    assert(block.Size >= KindFacts(vkShortText).StorageSize);
    // Bytes after the last character keep what the block held.
    block.Bytes[0] = static_cast<std::uint8_t>(ConvertShortText(text, env.Ansi, block.Bytes + 1).KeptBytes);
    return Done;
}

}  // namespace

TShortTextConversion ConvertShortText(std::u16string_view text, const TAnsiConversion& ansi, std::uint8_t* kept) {
    TShortTextConversion conversion;
    // The cut is by code units, so a surrogate pair straddling units 255 and 256 loses its second
    // half before the conversion.
    const std::u16string_view taken = text.substr(0, std::min(text.size(), kShortTextMaxUnits));
    conversion.UnitsTaken = taken.size();
    if (taken.empty()) return conversion;
    conversion.ConvertedBytes = ansi.ConvertedSize(taken);
    // At two bytes a unit, 255 units give 510 bytes and pass; at three they would give 765, and
    // KeptBytes stays 0 while ConvertedBytes still reports the full size.
    if (conversion.ConvertedBytes > kShortTextWorkArea) return conversion;
    // Cut by bytes, not characters: a double-byte character may lose its trail byte here.
    conversion.KeptBytes = std::min(conversion.ConvertedBytes, kShortTextMaxBytes);
    // All counts are final by now, so a call without a buffer returns the same figures as one that
    // stores.
    if (kept == nullptr) return conversion;
    if (conversion.ConvertedBytes == conversion.KeptBytes) {
        ansi.ConvertInto(taken, reinterpret_cast<char*>(kept));
    } else {
        // ConvertInto is given no limit, so a result longer than `kept` has to be converted here
        // first and only its head copied.
        std::array<char, kShortTextWorkArea> work;
        ansi.ConvertInto(taken, work.data());
        std::memcpy(kept, work.data(), conversion.KeptBytes);
    }
    return conversion;
}

TOutcome EncodeStringValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                           const TEncodingEnvironment& env) {
    switch (kind) {
    case vkAnsiRef:
        return EncodeAnsiRef(text, block, env);
    case vkWideRef:
        return EncodeWideRef(text, block, env);
    case vkShortText:
        return EncodeShortText(text, block, env);
    case vkBoolean:
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
    case vkChar16:
        break;
    }
    assert(false && "not a text kind");
    return Done;
}

}  // namespace bajty
