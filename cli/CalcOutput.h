// What bajty-cli prints for --calc: both operands stored, the operation in the type and what happened.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Storage.h"

namespace bajty::cli {

struct TCalcAnswer {
    std::string Out;
    std::string Err;  // one line, or empty
    int Status = 0;   // 0 done, 1 an operand refused or no result, 2 a position that cannot calculate
};

// Stores a and b as the type at the position and calculates a op b (op one of + - * /). Raises
// what the encoder raises for a refused operand.
TCalcAnswer FormatCalculation(std::int32_t position, std::u16string_view a, char16_t op, std::u16string_view b,
                              const TEncodingEnvironment& env);

}  // namespace bajty::cli
