// The arithmetic of each family, which Calculate dispatches to.
#pragma once

#include <cstdint>

#include "core/steps/BinaryRounding.h"
#include "core/steps/Calculation.h"
#include "core/steps/StepLines.h"

namespace bajty::steps {

TCalculation CalculateWhole(const TTypeFacts& type, const std::uint8_t* a, TOperation operation, const std::uint8_t* b);

TCalculation CalculateReal(const TTypeFacts& type, const TOperands& operands, TOperation operation, char16_t separator);

}  // namespace bajty::steps
