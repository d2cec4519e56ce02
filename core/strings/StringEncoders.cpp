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

void EncodeShortText(std::u16string_view text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    assert(block.Size >= KindFacts(vkShortText).StorageSize);
    const std::string bytes = ConvertShortText(text, env.Ansi).Kept;
    block.Bytes[0] = static_cast<std::uint8_t>(bytes.size());
    // Bytes after the last character keep what the block held.
    if (!bytes.empty()) std::memcpy(block.Bytes + 1, bytes.data(), bytes.size());
}

}  // namespace

TShortTextConversion ConvertShortText(std::u16string_view text, const TAnsiConversion& ansi) {
    TShortTextConversion conversion;
    const std::u16string_view taken = text.substr(0, std::min(text.size(), kShortTextMaxUnits));
    conversion.UnitsTaken = taken.size();
    if (taken.empty()) return conversion;
    std::string bytes = ansi.FromUnicode(taken);
    conversion.ConvertedBytes = bytes.size();
    if (bytes.size() > kShortTextWorkArea) return conversion;
    // Cut by bytes, not characters: a double-byte character may lose its trail byte here.
    if (bytes.size() > kShortTextMaxBytes) bytes.resize(kShortTextMaxBytes);
    conversion.Kept = std::move(bytes);
    return conversion;
}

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
