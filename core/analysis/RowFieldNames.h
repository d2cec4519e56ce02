// Which fields of its kind's layout the bits of one shown byte belong to, in Czech,
// for the tooltips of the byte rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypeNames.h"
#include "core/real/RealFormats.h"

namespace bajty {

// One field of a kind's layout: a run of bits of the variable's little-endian value
// (bit 0 is the lowest bit of byte 0), with its Czech name.
struct TLayoutField {
    std::u16string_view Nominative;  // the whole field: "uložený exponent"
    std::u16string_view Genitive;    // part of it: "horních 7 bitů exponentu"
    unsigned Low;
    unsigned High;
};

// The fields of the kinds whose bytes are read as one value, from the lowest bits up: the
// binary reals, the whole numbers, the rounded and scaled integers and the references.
// Empty for the truth value, the character and the length-prefixed text, whose bytes are
// named one by one.
std::vector<TLayoutField> LayoutFields(TVariableKind kind);

// The fields of a binary real layout, from its lowest bits up.
std::vector<TLayoutField> RealLayoutFields(const TRealFormat& format);

// The parts of the fields that bits 8·offset to 8·offset + 7 hold, from the most significant
// down: "znaménkový bit a horních 7 bitů exponentu"; empty where no field reaches the byte.
std::u16string FieldsInByte(const std::vector<TLayoutField>& fields, std::uint32_t offset);

// Names the fields from the byte's most significant bit down, for the type at the list
// position (which must have one): "bajt 7: znaménkový bit a horních 7 bitů exponentu".
// Depends on the layout and the type only, not on the value; an offset past the variable says so.
std::u16string RowFieldNames(std::int32_t position, std::uint32_t offset);
// A kind would convert to a position silently; positions of one kind name different types.
std::u16string RowFieldNames(TVariableKind, std::uint32_t) = delete;

}  // namespace bajty
