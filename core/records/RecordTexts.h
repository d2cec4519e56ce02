// The Czech texts of a laid-out record: what each byte belongs to, where each field lies and
// why the record has its size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/RecordLayout.h"

namespace bajty::records {

// A scalar type as the texts name it: "Word", "unsigned short", "ukazatel".
std::u16string FieldTypeName(const TFieldType& type);

// The type as the notation writes it: "array[0..3] of Word", "short[3]", "record … end".
std::u16string TypeText(const TTypeNode& type, TNotation notation);

// What the byte at this offset of the record is: "a", "b, bajt 3", "x, bajt 12, nevyužitý",
// "výplň: zarovnání pole b na 8 bajtů".
std::u16string ByteLabel(const TRecordLayout& layout, std::uint32_t offset);

// One line a field, every named field at every level: "b (Double): bajty 8 až 15, 8 bajtů,
// zarovnání 8".
std::vector<std::u16string> FieldLines(const TRecordLayout& layout, TNotation notation);

// The size, the record's alignment and why the size is what it is, in a few lines.
std::vector<std::u16string> SizeLines(const TRecordLayout& layout, const TRecordDeclaration& declaration);

}  // namespace bajty::records
