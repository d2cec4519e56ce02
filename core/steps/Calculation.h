// The arithmetic of two stored values in the type's own precision, written out as on paper: the
// operands' bits, the carries or the aligned mantissas, the rounding, the result's bytes and what
// happened (wrap-around, the carry and overflow flags, the rounding error).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypeNames.h"

namespace bajty {

enum class TOperation { Add, Subtract, Multiply, Divide };

struct TCalculation {
    std::vector<std::u16string> Lines;
    // The result's bytes in address order; empty where the operation was refused.
    std::vector<std::uint8_t> Bytes;
    // The whole numbers' flags, as the processor's instruction of the type's width sets them.
    bool Carry = false;
    bool Overflow = false;
    // Why the operation has no result (a division by zero, a result beyond the range), in Czech;
    // empty where it has one.
    std::u16string Refusal;
};

// The whole-number types and the binary reals (Single, Double, Extended, Real48, Real); a and b
// are the operands' stored bytes, typed the texts they were stored from (the reals compare the
// result with the typed numbers' exact result). Whole numbers divide as div does, the remainder
// thrown away.
struct TOperands {
    const std::uint8_t* A;
    std::u16string_view ATyped;
    const std::uint8_t* B;
    std::u16string_view BTyped;
};
TCalculation Calculate(const TTypeFacts& type, const TOperands& operands, TOperation operation, char16_t separator);

// Whether the type's values can be calculated with.
bool Calculable(const TTypeFacts& type);

}  // namespace bajty
