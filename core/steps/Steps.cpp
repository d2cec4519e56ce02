// The procedure's heading and the family that writes its steps.
#include "core/steps/Steps.h"

#include <cassert>

#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/steps/StepFamilies.h"

namespace bajty {

// The heading goes into Lines first. The chosen family then appends its steps to the same vector,
// fills PaperBytes and, through the comparison, sets SameAsStored.
THandProcedure HandProcedure(std::int32_t position, std::u16string_view text, const std::uint8_t* stored,
                             const TEncodingEnvironment& env) {
    const auto type = TypeAt(position);
    assert(type);
    THandProcedure procedure;
    procedure.Lines.push_back(
        u"Postup na papíře: " + TypeLine(*type) + u", " +
        (text.empty() ? u"prázdný text" : u"zadaný text " + analysis::Quoted(analysis::VisibleText(text))));
    switch (KindFacts(type->Kind).Family) {
    case TKindFamily::WholeNumber:
        steps::WholeNumberSteps(procedure, *type, text, stored);
        break;
    case TKindFamily::RealNumber:
        // The family of real numbers holds two ways of storing. A kind with a RealFormat gets the
        // steps for sign, exponent and fraction; one without it is stored as a whole number and
        // gets the rounding steps.
        if (KindFacts(type->Kind).RealFormat != nullptr)
            steps::BinaryRealSteps(procedure, *type, text, stored, env.DecimalSeparator);
        else
            steps::RoundedIntegerSteps(procedure, *type, text, stored, env.DecimalSeparator);
        break;
    case TKindFamily::TruthValue:
    case TKindFamily::Character:
    case TKindFamily::Text:
        steps::TextSteps(procedure, *type, text, stored, env);
        break;
    }
    return procedure;
}

}  // namespace bajty
