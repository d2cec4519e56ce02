// Storing a text as a reference to a heap string or as a length-prefixed text in the block.
#include "core/strings/StringEncoders.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/LittleEndian.h"

namespace bajty {
namespace {

// The length-prefixed text takes at most this many code units, and keeps at most this many bytes.
constexpr std::size_t kShortTextMaxUnits = 255;
constexpr std::size_t kShortTextMaxBytes = KindFacts(vkShortText).StorageSize - 1;
// The conversion of the units taken works in an area of this size; a larger result fails.
constexpr std::size_t kShortTextWorkArea = 511;

void StoreReference(std::uint32_t address, const TStorageBlock& block) {
    assert(block.Size >= kReferenceSize);
    StoreLittleEndian(address, kReferenceSize, block.Bytes);
}

void EncodeAnsiRef(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    if (text.empty()) return;
    const std::string bytes = env.Ansi.FromUnicode(text);
    if (bytes.empty()) return;
    StoreReference(env.Heap.NewAnsiString(bytes), block);
}

void EncodeWideRef(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    if (text.empty()) return;
    StoreReference(env.Heap.NewWideString(text), block);
}

// The bytes the length-prefixed text keeps: empty when nothing is taken or the work area overflows.
std::string ShortTextBytes(std::u16string_view text, const TAnsiConversion& ansi) {
    const std::u16string_view taken = text.substr(0, std::min(text.size(), kShortTextMaxUnits));
    if (taken.empty()) return {};
    std::string bytes = ansi.FromUnicode(taken);
    if (bytes.size() > kShortTextWorkArea) return {};
    // Cut by bytes, not characters: a double-byte character may lose its trail byte here.
    if (bytes.size() > kShortTextMaxBytes) bytes.resize(kShortTextMaxBytes);
    return bytes;
}

void EncodeShortText(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    assert(block.Size >= KindFacts(vkShortText).StorageSize);
    const std::string bytes = ShortTextBytes(text, env.Ansi);
    block.Bytes[0] = static_cast<std::uint8_t>(bytes.size());
    // Bytes after the last character keep what the block held.
    if (!bytes.empty()) std::memcpy(block.Bytes + 1, bytes.data(), bytes.size());
}

}  // namespace

void EncodeStringValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                       const TEncodingEnvironment& env) {
    switch (kind) {
    case vkAnsiRef:
        EncodeAnsiRef(text, block, env);
        return;
    case vkWideRef:
        EncodeWideRef(text, block, env);
        return;
    case vkShortText:
        EncodeShortText(text, block, env);
        return;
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
        assert(false && "not a text kind");
        return;
    }
}

}  // namespace bajty
