// The steps of one display, in the order the window relies on.
#include "core/ShowVariable.h"

#include <cassert>
#include <cstring>

#include "core/Errors.h"

namespace bajty {
namespace {

// Both StoreVariable overloads end here, so UTF-16 and ASCII text go through the same order:
// obtain, clear, encode. `block` is assigned before anything can fail, so the caller still holds
// it when encoding fails.
template <typename TText>
TResult<TCharEcho> Store(const TCatalogueEntry& entry, TText text, const TEncodingEnvironment& env,
                         TStorageBlock& block) {
    assert(entry.Kind);
    block = env.Heap.TryObtainBlock(entry.BlockSize);
    if (block.Bytes == nullptr) return TFailure::OutOfMemory;
    // A fresh block holds whatever the memory held, so without this the encoder would start from a
    // stray address instead of a null reference.
    if (entry.ReferenceVariable) std::memset(block.Bytes, 0, kReferenceSize);
    return TryEncodeValue(*entry.Kind, text, block, env);
}

}  // namespace

TResult<TCharEcho> StoreVariable(const TCatalogueEntry& entry, std::u16string_view text,
                                 const TEncodingEnvironment& env, TStorageBlock& block) {
    return Store(entry, text, env, block);
}

TResult<TCharEcho> StoreVariable(const TCatalogueEntry& entry, std::string_view asciiText,
                                 const TEncodingEnvironment& env, TStorageBlock& block) {
    return Store(entry, asciiText, env, block);
}

std::optional<TMemoryView> ShowVariable(std::int32_t position, std::u16string_view text,
                                        const TEncodingEnvironment& env) {
    const TCatalogueEntry entry = CatalogueEntryAt(position);
    if (!entry.Kind) return std::nullopt;
    TStorageBlock block;
    // Raises on failure, so the view is never built from a block without bytes or a value that
    // failed to encode.
    const TCharEcho echo = ValueOrRaise(StoreVariable(entry, text, env, block), text);
    TMemoryView view = BuildMemoryView(block, entry.RowCount);
    if (echo) view.CharEcho = std::u16string(1, *echo);
    return view;
}

}  // namespace bajty
