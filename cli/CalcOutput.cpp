// The calculation laid out for a terminal: the operands' displays, then the lines of the arithmetic.
#include "cli/CalcOutput.h"

#include "cli/Display.h"
#include "commandline/CliOptions.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/steps/Calculation.h"

namespace bajty::cli {
namespace {

// Stores two operands as one type, shows both displays and appends the lines of the arithmetic.
// FormatCalculation first turns away a position without a type and a type that cannot calculate,
// both with status 2 and nothing in Out. It then stores a before b and hands Calculate the stored
// bytes next to the typed texts. The operator's character becomes a TOperation here, and whatever
// is not +, - or * counts as division, so the caller must have checked it.
TOperation OperationOf(char16_t op) {
    switch (op) {
    case u'+':
        return TOperation::Add;
    case u'-':
        return TOperation::Subtract;
    case u'*':
        return TOperation::Multiply;
    default:
        return TOperation::Divide;
    }
}

std::string Heading(std::u16string_view name, std::u16string_view a, char16_t op, std::u16string_view b) {
    return "Výpočet v typu " + Utf16ToUtf8(name) + ": " + Utf16ToUtf8(a) + " " + Utf16ToUtf8(std::u16string(1, op)) +
           " " + Utf16ToUtf8(b) + "\n";
}

}  // namespace

TCalcAnswer FormatCalculation(std::int32_t position, std::u16string_view a, char16_t op, std::u16string_view b,
                              const TEncodingEnvironment& env) {
    const auto type = TypeAt(position);
    if (!type) return {{}, "bajty-cli: " + PositionWithoutType(position), 2};
    if (!Calculable(*type))
        return {{},
                "bajty-cli: --calc počítá jen s celými čísly a s typy Real, Real48, Single, Double a Extended, ne s " +
                    Utf16ToUtf8(type->Name),
                2};
    // Both views are dereferenced without a test, which relies on the type check above.
    const auto viewA = ShowVariable(position, a, env);
    const auto viewB = ShowVariable(position, b, env);
    TCalcAnswer answer;
    answer.Out = "A:\n" + FormatDisplay(*viewA) + "B:\n" + FormatDisplay(*viewB) + "\n" + Heading(type->Name, a, op, b);
    const TCalculation calculation =
        Calculate(*type, {env.Heap.Resolve(viewA->BlockAddress), a, env.Heap.Resolve(viewB->BlockAddress), b},
                  OperationOf(op), env.DecimalSeparator);
    for (const std::u16string& line : calculation.Lines) answer.Out += Utf16ToUtf8(line) + "\n";
    // A refusal does not empty Out: the displays and the lines made so far stay, and status 1 goes
    // with the message.
    if (!calculation.Refusal.empty()) {
        answer.Err = "bajty-cli: " + Utf16ToUtf8(calculation.Refusal);
        answer.Status = 1;
    }
    return answer;
}

}  // namespace bajty::cli
