// The teacher's analysis of a stored value: why the bytes are what they are, in Czech.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"
#include "core/TypeNames.h"

namespace bajty {

// What a line states, for those that pick lines out of an analysis (the captions of the
// printed figures): the value typed, the value stored, and how the two differ.
enum class TLineRole { Other, Typed, Stored, Deviation };

// One statement of the analysis: "Znaménkový bit" – "0 (kladné číslo)".
struct TAnalysisLine {
    std::u16string Label;
    std::u16string Value;
    TLineRole Role = TLineRole::Other;
};

struct TValueAnalysis {
    TTypeFacts Type;
    TVariableKind Kind{};
    std::vector<TAnalysisLine> Lines;
    // The stored value in a few words, for the table of all kinds.
    std::u16string StoredValue;
    // Whether the stored value is exactly what was typed; nothing where the question
    // does not apply (a truth value, an 8-bit text).
    std::optional<bool> Exact;
};

// Analyses the bytes of the type at a list position as EncodeValue stored them from `text`
// (stored points at the variable's first byte, StorageSize bytes; a reference kind's heap
// string is read through env.Heap). The position must have a type. Numbers in the texts use
// env.DecimalSeparator, so they can be typed back in. May raise what EncodeValue raises for
// the same text (the rounded and scaled kinds recompute the 80-bit value they were made from).
TValueAnalysis AnalyseValue(std::int32_t position, std::u16string_view text, const std::uint8_t* stored,
                            const TEncodingEnvironment& env);
// A kind would convert to a position silently; positions of one kind name different types.
TValueAnalysis AnalyseValue(TVariableKind, std::u16string_view, const std::uint8_t*,
                            const TEncodingEnvironment&) = delete;

// The layout's name in Czech: "reálné číslo, IEEE 754 binary32", …
std::u16string_view LayoutName(TVariableKind kind);

// What the type is, in Czech, for a heading: "celé číslo se znaménkem", "reálné číslo, IEEE 754
// binary32".
std::u16string TypeDescription(const TTypeFacts& type);

// The type with its size: "SmallInt (2 bajty), celé číslo se znaménkem".
std::u16string TypeLine(const TTypeFacts& type);

// The value of the line with this label, or nothing.
std::optional<std::u16string> FindLine(const TValueAnalysis& analysis, std::u16string_view label);

}  // namespace bajty
