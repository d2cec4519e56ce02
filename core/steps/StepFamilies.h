// The procedures of each family of kinds, which HandProcedure dispatches to.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Storage.h"
#include "core/TypeNames.h"
#include "core/steps/StepLines.h"

namespace bajty::steps {

// The whole-number types: the 32-bit reading, the two's complement, the cut to the width.
void WholeNumberSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                      const std::uint8_t* stored);

// A number's sign and magnitude as `bits` bits: the division by two, the zeros to the width and,
// for a negative number, the two's complement. Returns the bit pattern (the low `bits` bits).
std::uint64_t WriteTwosComplement(TStepWriter& writer, bool negative, std::uint64_t magnitude, unsigned bits,
                                  std::u16string_view why);

// Single, Double, Extended, Real48 (and Real): the whole part, the fraction, normalising, the
// exponent, the rounding, the fields and the bytes.
void BinaryRealSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                     const std::uint8_t* stored, char16_t separator);

// Comp and Currency: the rounding to a whole number (after × 10000), then the 64-bit pattern.
void RoundedIntegerSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                         const std::uint8_t* stored, char16_t separator);

// Boolean, Char and the three text types.
void TextSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
               const TEncodingEnvironment& env);

}  // namespace bajty::steps
