// The types a record's field may have in each notation, with the size and alignment that
// docs/record-layout.md gives them and the list position whose encoder stores their values.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/TypeNames.h"

namespace bajty::records {

struct TFieldType {
    std::u16string_view Name;  // as the notation spells it: "Word", "unsigned short"
    // The type of the list whose encoder stores the value, and whose analysis explains it.
    std::int32_t Position;
    std::uint32_t Size;       // the bytes the field takes
    std::uint32_t Alignment;  // before the record's cap

    constexpr TVariableKind Kind() const { return TypeAt(Position)->Kind; }
    // The bytes the value takes; a C long double leaves the bytes past its 80-bit value unused.
    constexpr std::uint32_t ValueSize() const { return KindFacts(Kind()).StorageSize; }
};

// The largest alignment of any type: a record whose cap is this has no cap.
inline constexpr std::uint32_t kNoCap = 16;

// The record notation, in the order of the type list.
inline constexpr std::array<TFieldType, 20> kRecordNotationTypes = {{
    {u"Boolean", 0, 1, 1},
    {u"Integer", 2, 4, 4},
    {u"ShortInt", 3, 1, 1},
    {u"SmallInt", 4, 2, 2},
    {u"LongInt", 5, 4, 4},
    {u"Int64", 6, 8, 8},
    {u"Byte", 7, 1, 1},
    {u"Word", 8, 2, 2},
    {u"Cardinal", 9, 4, 4},
    {u"Real", 11, 8, 8},
    {u"Real48", 12, 6, 1},
    {u"Single", 13, 4, 4},
    {u"Double", 14, 8, 8},
    {u"Extended", 15, 10, kNoCap},
    {u"Comp", 16, 8, 8},
    {u"Currency", 17, 8, 8},
    {u"Char", 19, 2, 2},
    {u"AnsiString", 20, kReferenceSize, kReferenceSize},
    {u"UnicodeString", 21, kReferenceSize, kReferenceSize},
    {u"ShortString", 22, 256, 1},
}};

// C on x86-64 Linux, each under the name the parser gives a run of type words.
inline constexpr std::u16string_view kCPointerName = u"pointer";
inline constexpr std::array<TFieldType, 16> kCTypes = {{
    {u"char", 3, 1, 1},
    {u"signed char", 3, 1, 1},
    {u"unsigned char", 7, 1, 1},
    {u"_Bool", 0, 1, 1},
    {u"short", 4, 2, 2},
    {u"unsigned short", 8, 2, 2},
    {u"int", 2, 4, 4},
    {u"unsigned", 9, 4, 4},
    {u"long", 6, 8, 8},
    {u"unsigned long", 6, 8, 8},
    {u"long long", 6, 8, 8},
    {u"unsigned long long", 6, 8, 8},
    {u"float", 13, 4, 4},
    {u"double", 14, 8, 8},
    {u"long double", 15, 16, 16},
    {kCPointerName, 6, 8, 8},
}};

template <std::size_t N>
constexpr bool TypesHoldTheirValues(const std::array<TFieldType, N>& types, bool exactSize) {
    for (const TFieldType& type : types) {
        if (!TypeAt(type.Position)) return false;
        if (exactSize ? type.Size != type.ValueSize() : type.Size < type.ValueSize()) return false;
    }
    return true;
}
static_assert(TypesHoldTheirValues(kRecordNotationTypes, true), "a record type of another size than its variable");
static_assert(TypesHoldTheirValues(kCTypes, false), "a C type smaller than the value stored in it");

}  // namespace bajty::records
