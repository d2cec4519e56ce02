// The values of a record's fields stored into one fresh block, each by the encoder of its type
// into the field's own bytes, exactly as a single variable of that type stores it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Failure.h"
#include "core/Storage.h"
#include "core/records/RecordLayout.h"

namespace bajty::records {

// "1;2,5;;Ahoj": the values in the order of the layout's fields, split at each ";". An empty text
// gives no values at all.
std::vector<std::u16string> SplitValues(std::u16string_view values);

// The bytes of a field as a block of their own: what its encoder writes into.
TStorageBlock FieldBlock(const TStorageBlock& record, const TLaidField& field);

struct TStoredRecord {
    TStorageBlock Block;  // Bytes is nullptr when refused
    // A refusal before any block: more values than fields, in Czech.
    std::u16string Refusal;
    // An encoder's refusal of a field's value; the block then went back to the heap.
    std::optional<std::size_t> FailedField;
    std::optional<TFailure> Failure;
};

// A fresh block of the record's size, cleared, then each value given (an empty one is skipped)
// stored in its field; fields without a value, and the padding, stay zero.
TStoredRecord StoreRecord(const TRecordLayout& layout, const std::vector<std::u16string>& values,
                          const TEncodingEnvironment& env);

// A fresh block holding exactly the record's bytes, given in address order; a count of bytes
// other than the record's size is refused in Czech, before any block.
TStoredRecord StoreRecordBytes(const TRecordLayout& layout, const std::vector<std::uint8_t>& bytes, THeap& heap);

}  // namespace bajty::records
