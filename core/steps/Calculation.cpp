// The family that calculates in the type.
#include "core/steps/Calculation.h"

#include "core/steps/CalculationFamilies.h"

namespace bajty {

// Ask this before Calculate, which sends each type outside the whole-number family to
// CalculateReal, where a real layout is needed. The test matches that dispatch: whole numbers
// first, otherwise a real format.
bool Calculable(const TTypeFacts& type) {
    return KindFacts(type.Kind).Family == TKindFamily::WholeNumber || KindFacts(type.Kind).RealFormat != nullptr;
}

TCalculation Calculate(const TTypeFacts& type, const TOperands& operands, TOperation operation, char16_t separator) {
    if (KindFacts(type.Kind).Family == TKindFamily::WholeNumber)
        return steps::CalculateWhole(type, operands.A, operation, operands.B);
    return steps::CalculateReal(type, operands, operation, separator);
}

}  // namespace bajty
