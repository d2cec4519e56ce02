// A declared record as a tree of value types: scalar fields, arrays and nested records, each
// with its size and alignment worked out as it is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/FieldTypes.h"

namespace bajty::records {

// What a declaration may ask for: the largest block --record obtains, the deepest nesting of
// records and arrays, the longest declaration read.
inline constexpr std::uint32_t kMaxRecordSize = 4096;
inline constexpr std::uint32_t kMaxNesting = 8;
inline constexpr std::size_t kMaxDeclarationLength = 16384;

struct TRecordField;

struct TTypeNode {
    enum class TShape { Scalar, Array, Record };
    TShape Shape = TShape::Scalar;
    const TFieldType* Scalar = nullptr;
    // An array: its element (exactly one) and its index range.
    std::vector<TTypeNode> Element;
    std::int64_t LowBound = 0;
    std::uint32_t Count = 0;
    // A record: its fields and the largest alignment any of them gets (1 when packed).
    std::vector<TRecordField> Fields;
    std::uint32_t Cap = kNoCap;

    std::uint32_t Size = 0;
    std::uint32_t Alignment = 1;
    // For a record: where each field starts, in the order of Fields.
    std::vector<std::uint32_t> Offsets;
};

struct TRecordField {
    std::u16string Name;
    TTypeNode Type;
};

// The notation a declaration was written in, which the texts name.
enum class TNotation { Record, C };

struct TRecordDeclaration {
    TNotation Notation = TNotation::Record;
    TTypeNode Type;  // a record
};

}  // namespace bajty::records
