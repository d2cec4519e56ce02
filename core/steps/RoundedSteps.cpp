// Comp and Currency by hand: the typed number rounded to a whole number (Currency after × 10000),
// then its 64-bit two's complement.
#include <cassert>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealNumber.h"
#include "core/steps/BinaryRounding.h"
#include "core/steps/StepFamilies.h"

namespace bajty::steps {
namespace {

// Gives the exact decimal text of a rational, with the separator the caller typed with.
std::u16string Number(const mpq_class& value, char16_t separator) {
    return analysis::ExactDecimalText(value, separator);
}

}  // namespace

// Works in exact rationals up to the single rounding step, so the paper result has no earlier
// binary rounding in it. The comparison at the end then shows whether the program, which reads the
// text into 80 bits first, reached the same whole number. The text must be one that
// ReadTypedDecimal accepts.
void RoundedIntegerSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                         const std::uint8_t* stored, char16_t separator) {
    const auto typed = analysis::ReadTypedDecimal(text, separator);
    assert(typed);
    TStepWriter writer(procedure.Lines);
    const bool scaled = type.Kind == vkScaled64;
    const std::u16string name(type.Name);
    writer.Step(u"Zadané číslo: " + analysis::TypedNumberText(*typed, separator));
    mpq_class value = typed->Value();
    if (scaled) {
        // The scaling comes before the rounding, so the typed 0.00025 becomes 2.5 and only then is
        // rounded, to the even 2.
        value *= kScaledFactor;
        writer.Step(name + u" ukládá hodnotu × 10000 jako celé číslo: " + analysis::TypedNumberText(*typed, separator) +
                    u" × 10000 = " + Number(value, separator));
    }
    const mpz_class whole = analysis::RoundHalfEven(value);
    // The floor, not a cut toward zero, keeps rest from 0 up to but not including 1 for negative
    // numbers too: -2.75 gives below -3 and rest 1/4, hence "dolů" and -3.
    const mpz_class below = analysis::Floor(value);
    const mpq_class rest = value - below;
    const std::u16string_view how = rest == 0 ? u"číslo je celé, nic se nezaokrouhluje"
                                    : rest == mpq_class(1, 2)
                                        ? u"leží přesně uprostřed, polovina se zaokrouhlí k sudému číslu"
                                    : rest < mpq_class(1, 2) ? u"dolů, k nejbližšímu celému číslu"
                                                             : u"nahoru, k nejbližšímu celému číslu";
    writer.Step(u"Zaokrouhlení na celé číslo: " + Number(value, separator) + u" → " + analysis::Widen(whole.get_str()) +
                u" (" + std::u16string(how) + u")");
    procedure.PaperBytes.assign(8, 0);
    // Sign and magnitude go in separately: -1 is passed as negative with magnitude 1 and comes
    // back as 64 one bits, eight bytes $FF.
    const std::uint64_t pattern = WriteTwosComplement(writer, whole < 0, Low64(abs(whole)), 64,
                                                      u" (" + name + u" je 64bitové celé číslo se znaménkem)");
    StoreLittleEndian(pattern, 8, procedure.PaperBytes.data());
    WriteBytesInMemory(writer, procedure.PaperBytes);
    WriteComparison(writer, procedure, stored, 8);
    // WriteComparison has just set SameAsStored, so this test must stay after it.
    if (procedure.SameAsStored) return;
    const auto read = TryReadRealNumber(text, separator);
    const auto bytes = Float80Bytes(*read);
    // This is the number as read, before any multiplication by 10000, so for a scaled kind it
    // compares with the typed number and not with the rounded one.
    const mpq_class readValue = analysis::DecodeReal(kExtended80, bytes.data()).Value;
    writer.More(u"Program text nejdřív přečte do 80 bitů (formát Extended) a počítá v nich" +
                std::u16string(scaled ? u" i násobení 10000" : u"") + u"; hodnota po přečtení: " +
                analysis::ShortNumber(readValue, separator, false, 21) + u", a tak dostane jiné celé číslo");
}

}  // namespace bajty::steps
