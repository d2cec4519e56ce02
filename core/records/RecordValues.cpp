// One block per record; a refused value gives back everything the record obtained.
#include "core/records/RecordValues.h"

#include <cstring>

#include "core/EncodeValue.h"
#include "core/analysis/CzechText.h"

namespace bajty::records {

// Returns one piece more than there are semicolons, so "1;" gives "1" and an empty piece.
// StoreRecord counts that empty piece against the number of fields although it stores nothing for
// it.
std::vector<std::u16string> SplitValues(std::u16string_view values) {
    std::vector<std::u16string> out;
    if (values.empty()) return out;
    std::size_t start = 0;
    for (std::size_t end; (end = values.find(u';', start)) != std::u16string_view::npos; start = end + 1)
        out.emplace_back(values.substr(start, end - start));
    // Here start lies just past the last semicolon, at most at values.size(), where substr still
    // gives an empty piece and does not throw.
    out.emplace_back(values.substr(start));
    return out;
}

TStorageBlock FieldBlock(const TStorageBlock& record, const TLaidField& field) {
    // Pointer and address move by the same offset, so the two views of the field stay in step. No
    // bounds are checked: the field must come from the layout the record's block was sized by.
    return {record.Bytes + field.Offset, record.Address + field.Offset, field.Type->ValueSize()};
}

namespace {

// Zero is every type's zero: 0, False, the character $0, the null reference, the empty text.
TStorageBlock ClearedBlock(const TRecordLayout& layout, THeap& heap, TStoredRecord& stored) {
    const TStorageBlock block = heap.TryObtainBlock(layout.Size);
    if (block.Bytes == nullptr) {
        stored.Failure = TFailure::OutOfMemory;
        return block;
    }
    // Skipped fields and padding are written by nobody later, so their zeros come from here.
    std::memset(block.Bytes, 0, block.Size);
    return block;
}

}  // namespace

TStoredRecord StoreRecord(const TRecordLayout& layout, const std::vector<std::u16string>& values,
                          const TEncodingEnvironment& env) {
    TStoredRecord stored;
    if (values.size() > layout.Fields.size()) {
        stored.Refusal = u"hodnot je " + analysis::DecimalUnsigned(values.size()) + u", záznam má ale jen " +
                         analysis::Counted(layout.Fields.size(), u"pole", u"pole", u"polí") +
                         u" (pole prvků po prvcích, vnořené záznamy po polích)";
        return stored;
    }
    // Taken before the block is obtained, so that ReleaseTo gives back the block itself and
    // whatever was obtained after it.
    const THeapMark mark = env.Heap.Mark();
    const TStorageBlock block = ClearedBlock(layout, env.Heap, stored);
    if (block.Bytes == nullptr) return stored;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The index still advances over an empty value: "1;;3" leaves the second field zero and
        // puts 3 in the third.
        if (values[i].empty()) continue;
        const TLaidField& field = layout.Fields[i];
        const TResult<TCharEcho> result = TryEncodeValue(field.Type->Kind(), values[i], FieldBlock(block, field), env);
        if (!result) {
            env.Heap.ReleaseTo(mark);
            stored.FailedField = i;
            stored.Failure = result.Failure();
            return stored;
        }
    }
    // Set only once each value is stored, so a caller never gets a half-filled block.
    stored.Block = block;
    return stored;
}

TStoredRecord StoreRecordBytes(const TRecordLayout& layout, const std::vector<std::uint8_t>& bytes, THeap& heap) {
    TStoredRecord stored;
    if (bytes.size() != layout.Size) {
        stored.Refusal = u"záznam má " + analysis::Bytes(layout.Size) + u", zadaných bajtů je " +
                         analysis::DecimalUnsigned(bytes.size()) + u" (i výplň se zadává, v pořadí adres)";
        return stored;
    }
    const TStorageBlock block = ClearedBlock(layout, heap, stored);
    if (block.Bytes == nullptr) return stored;
    std::memcpy(block.Bytes, bytes.data(), bytes.size());
    stored.Block = block;
    return stored;
}

}  // namespace bajty::records
