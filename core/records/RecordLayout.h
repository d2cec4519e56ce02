// The layout rules of docs/record-layout.md: how a record's fields and an array's elements are
// placed, and which field or padding each byte of a laid-out record belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/RecordType.h"

namespace bajty::records {

TTypeNode ScalarNode(const TFieldType& type);
// Size and Alignment from the element's; the count is at least 1.
TTypeNode ArrayNode(TTypeNode element, std::int64_t lowBound, std::uint32_t count);
// Offsets, Size and Alignment from the fields' and the cap; at least one field.
TTypeNode RecordNode(std::vector<TRecordField> fields, std::uint32_t cap);

// One scalar field of the laid-out record: "b[2]", "c.x".
struct TLaidField {
    std::u16string Path;
    const TFieldType* Type = nullptr;
    std::uint32_t Offset = 0;
    std::uint32_t Alignment = 1;  // after the cap of the record it lies in
};

// A named field at any level, scalar, array or record, for the list of offsets.
struct TNamedField {
    std::u16string Path;
    const TTypeNode* Type = nullptr;
    std::uint32_t Offset = 0;
    std::uint32_t Alignment = 1;
};

// Bytes that belong to no field, and why.
struct TPadding {
    std::uint32_t Offset = 0;
    std::uint32_t Size = 0;
    std::u16string Reason;  // "zarovnání pole b na 8 bajtů"
};

// What one byte of the record is.
struct TByteOwner {
    enum class TWhat { Field, Unused, Padding };
    TWhat What = TWhat::Padding;
    std::uint32_t Index = 0;  // into Fields, or into Paddings
    std::uint32_t ByteInField = 0;
};

struct TRecordLayout {
    std::vector<TLaidField> Fields;  // in declaration order, array elements in index order
    std::vector<TNamedField> Named;
    std::vector<TPadding> Paddings;
    std::vector<TByteOwner> Bytes;  // one per byte of the record
    std::uint32_t Size = 0;
    std::uint32_t Alignment = 1;
    std::uint32_t FieldsEnd = 0;  // where the last field ends, before the size is rounded
};

TRecordLayout LayOut(const TRecordDeclaration& declaration);

}  // namespace bajty::records
