// The binary reals' arithmetic in the type's precision: the exact result of the stored operands,
// rounded once to the type (Real48 through the 80 bits the program computes it in), written out
// as the aligned mantissas, the normalised result and the rounding.
#include <algorithm>
#include <array>

#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealStores.h"
#include "core/steps/CalculationFamilies.h"

namespace bajty::steps {
namespace {

using analysis::Decimal;
using analysis::FloorLog2;
using analysis::PowerOfTwo;

// The bits shown of a long binary number after its point.
constexpr unsigned kShownBits = 70;

// |x| in binary with the point after the bit of weight 2^exponent: "0,0110011…".
std::u16string BinaryAt(const mpq_class& x, long exponent, char16_t separator) {
    // The sign is dropped here and callers write it themselves. With an exponent above the
    // number's own, zeros lead: 0.75 at exponent 1 is scaled to 0.375 and gives "0,011".
    const mpq_class scaled = abs(x) / PowerOfTwo(exponent);
    const mpz_class whole = analysis::Floor(scaled);
    mpq_class fraction = scaled - whole;
    std::u16string bits = BinaryDigits(whole) + separator;
    // Each doubling brings the next bit before the point, where it is written and taken off. The
    // loop ends when nothing is left or at the limit, since a quotient such as 1/3 has endless
    // bits.
    for (unsigned i = 0; i < kShownBits && fraction != 0; ++i) {
        fraction *= 2;
        bits += fraction >= 1 ? u'1' : u'0';
        if (fraction >= 1) fraction -= 1;
    }
    if (fraction != 0) return bits + u"…";
    if (bits.back() == separator) bits += u'0';
    return bits;
}

// "1 místo", "2 místa", "7 míst".
std::u16string Places(std::uint64_t count) { return analysis::Counted(count, u"místo", u"místa", u"míst"); }

std::u16string Normalised(const mpq_class& x, char16_t separator) {
    // Zero has no leading one, so it is answered before FloorLog2. For -6 the exponent is 2 and 6
    // / 4 = 1.5, giving "-1,1 × 2^2".
    if (x == 0) return u"0";
    const long e = FloorLog2(abs(x));
    return std::u16string(x < 0 ? u"-" : u"") + BinaryAt(x, e, separator) + u" × 2^" + Decimal(e);
}

std::u16string Value(const mpq_class& x, const TRealFormat& layout, char16_t separator) {
    return analysis::ExactOrRounded(x, separator, analysis::DistinguishingDigits(layout));
}

// Must tell the same story as the choice of `rounding` in CalculateReal: Real48 goes through the
// 64 bits of Extended, the other types are rounded once to their own precision.
std::u16string PrecisionText(const TTypeFacts& type, const TRealFormat& layout) {
    const std::u16string name(type.Name);
    if (&layout == &kReal48)
        return u"Přesnost: s Real48 program počítá v 80 bitech (Extended), přesný výsledek se zaokrouhlí na 64 platných "
               u"bitů a teprve ten na Real48 (polovina od nuly)";
    return u"Přesnost: počítá se v přesnosti typu " + name + u", přesný výsledek se jednou zaokrouhlí na " +
           analysis::DecimalUnsigned(layout.Precision()) + u" platných bitů, polovina k sudé mantise" +
           (type.Kind == vkFloat80 ? u" (jako jednotka x87 s přesností 64 bitů)" : u" (jako instrukce SSE procesoru)");
}

// Works on rationals, so nothing is rounded here. The divisor must not be zero, as GMP treats that
// as a fatal error; both callers test for it first.
mpq_class Exactly(const mpq_class& a, TOperation operation, const mpq_class& b) {
    switch (operation) {
    case TOperation::Add:
        return a + b;
    case TOperation::Subtract:
        return a - b;
    case TOperation::Multiply:
        return a * b;
    case TOperation::Divide:
        break;
    }
    return a / b;
}

// Only writes the working and hands no number back; CalculateReal computes the result itself with
// Exactly. A zero divisor has been refused before the call.
void WriteOperation(TStepWriter& w, const mpq_class& a, TOperation operation, const mpq_class& b, char16_t separator) {
    if (operation == TOperation::Add || operation == TOperation::Subtract) {
        if (a == 0 || b == 0) {
            w.Step(u"Jeden z operandů je nula, výsledek je přímo ten druhý");
            return;
        }
        const long ea = FloorLog2(abs(a)), eb = FloorLog2(abs(b));
        // Both numbers are written at the larger exponent. For 6 (2^2) and 0.5 (2^-1) that is 2,
        // and B moves 2 - (-1) = 3 places right.
        const long e = std::max(ea, eb);
        if (ea != eb)
            w.Step(u"Zarovnání exponentů: menší exponent 2^" + Decimal(std::min(ea, eb)) + u" zvětšíme na 2^" +
                   Decimal(e) + u", mantisu " + (ea < eb ? u"A" : u"B") + u" posuneme o " +
                   Places(static_cast<std::uint64_t>(e - std::min(ea, eb))) + u" doprava");
        else
            w.Step(u"Exponenty jsou stejné, 2^" + Decimal(e) + u", mantisy se nemusí posouvat");
        // The rows hold magnitudes, so the sign shown depends on the operation and on whether the
        // operands' signs differ: 5 - (-3) is written as 5 + 3, and -5 + 3 as 5 - 3.
        const bool subtract = (operation == TOperation::Subtract) != ((a < 0) != (b < 0));
        // Negative when the second magnitude is the larger, as in 3 - 5, and then the third row
        // carries a minus.
        const mpq_class r = Exactly(abs(a), subtract ? TOperation::Subtract : TOperation::Add, abs(b));
        // The three numbers with their points one under another.
        std::u16string rows[3] = {BinaryAt(a, e, separator), BinaryAt(b, e, separator),
                                  std::u16string(r < 0 ? u"-" : u"") + BinaryAt(r, e, separator)};
        std::size_t widest = 0;
        // The part before the point can differ in length, through a carry (1,1 + 1,1 = 11,0) or a
        // minus, so each row is padded up to the widest one.
        for (const auto& row : rows) widest = std::max(widest, row.find(separator));
        for (auto& row : rows) row.insert(0, widest - row.find(separator), u' ');
        w.Calculation(u"  " + rows[0] + u" × 2^" + Decimal(e));
        w.Calculation((subtract ? u"- " : u"+ ") + rows[1] + u" × 2^" + Decimal(e));
        w.Calculation(u"= " + rows[2] + u" × 2^" + Decimal(e));
        return;
    }
    const bool times = operation == TOperation::Multiply;
    // Zero has no leading one to take the exponent of.
    if (a == 0 || b == 0) {
        w.Step(times ? u"Jeden z operandů je nula, součin je nula" : u"A je nula, podíl je nula");
        return;
    }
    const long ea = FloorLog2(abs(a)), eb = FloorLog2(abs(b));
    // A negative second exponent is bracketed, as on paper: 1 + (-4), not 1 + -4.
    const std::u16string second = eb < 0 ? u"(" + Decimal(eb) + u")" : Decimal(eb);
    w.Step(
        times ? u"Mantisy vynásobíme a exponenty sečteme: " + Decimal(ea) + u" + " + second + u" = " + Decimal(ea + eb)
              : u"Mantisy vydělíme a exponenty odečteme: " + Decimal(ea) + u" - " + second + u" = " + Decimal(ea - eb));
    // Both mantissas lie from 1 up to but not including 2, so the product may reach past 2 and the
    // quotient fall below 1. The line shows that raw result, such as 1,1 × 1,1 = 10,01;
    // CalculateReal writes the normalised form next.
    const mpq_class ma = abs(a) / PowerOfTwo(ea), mb = abs(b) / PowerOfTwo(eb);
    w.Calculation(BinaryAt(ma, 0, separator) + (times ? u" × " : u" : ") + BinaryAt(mb, 0, separator) + u" = " +
                  BinaryAt(times ? mpq_class(ma * mb) : mpq_class(ma / mb), 0, separator));
}

}  // namespace

// Decodes both operands from their stored bytes, computes the exact rational result, rounds and
// encodes it, then decodes the new bytes again for the closing lines. The typed texts serve only
// the comparison at the end and never influence the result's bytes.
TCalculation CalculateReal(const TTypeFacts& type, const TOperands& operands, TOperation operation,
                           char16_t separator) {
    const TRealFormat& layout = analysis::RealLayoutOf(type.Kind);
    const analysis::TRealFields fa = analysis::DecodeReal(layout, operands.A),
                                fb = analysis::DecodeReal(layout, operands.B);
    TCalculation c;
    TStepWriter w(c.Lines);
    const std::u16string name(type.Name);
    w.Step(u"A = " + Normalised(fa.Value, separator) + u" (dvojkově), uloženo " + Value(fa.Value, layout, separator) +
           u", bajty " + analysis::HexBytes(operands.A, layout.Size));
    w.Step(u"B = " + Normalised(fb.Value, separator) + u" (dvojkově), uloženo " + Value(fb.Value, layout, separator) +
           u", bajty " + analysis::HexBytes(operands.B, layout.Size));
    w.Step(PrecisionText(type, layout));
    // Tested after the operand lines, so a refused division still shows A and B, and before the
    // exact quotient, which cannot be formed with a zero divisor.
    if (operation == TOperation::Divide && fb.Value == 0) {
        c.Refusal = u"dělení nulou, B je nula";
        return c;
    }
    WriteOperation(w, fa.Value, operation, fb.Value, separator);
    const mpq_class exact = Exactly(fa.Value, operation, fb.Value);
    // A rational zero has no sign, so for a zero result it comes from the stored sign bits. A
    // product or quotient is negative when they differ; a sum only when both addends are negative,
    // with B's sign flipped for subtraction. So -0 - 0 gives -0, while 1 - 1 gives +0.
    const bool negative = exact != 0 ? exact < 0
                          : operation == TOperation::Multiply || operation == TOperation::Divide
                              ? fa.Negative != fb.Negative
                              : fa.Negative && (operation == TOperation::Add ? fb.Negative : !fb.Negative);
    // From here on two layouts are in play: `rounding` for the first rounding and its explanation,
    // `layout` for the final bytes. They differ only for Real48.
    const TRealFormat& rounding = &layout == &kReal48 ? kExtended80 : layout;
    if (exact == 0) {
        w.Step(u"Přesný výsledek je nula");
        c.Bytes.assign(layout.Size, 0);
        // Real48 keeps six zero bytes with no sign bit set; the other layouts can store a negative
        // zero.
        if (&layout != &kReal48) PutField(c.Bytes, layout.Sign, negative ? 1 : 0);
    } else {
        w.Step(u"Přesný výsledek normalizovaný: " + Normalised(exact, separator) + u" (dvojkově)");
        // RoundMagnitude needs a positive number; zero went the other way above, and the sign
        // travels separately in `negative`.
        const TRounded r = RoundMagnitude(rounding, abs(exact));
        w.Step(u"Zaokrouhlení na " + analysis::DecimalUnsigned(rounding.Precision()) +
               u" platných bitů (bity za svislou čarou se do mantisy nevejdou):");
        // Given the same layout and magnitude as RoundMagnitude, so the bits shown are the ones
        // the reason below speaks of.
        w.Calculation(KeptBits(rounding, abs(exact), separator).Text);
        w.More(RoundingReason(rounding, r, &layout == &kReal48 ? u"Extended" : name));
        if (r.Overflow) {
            c.Refusal = u"přetečení, výsledek je v absolutní hodnotě větší než největší hodnota typu " + name;
            return c;
        }
        // RoundedBytes does not accept a magnitude rounded to zero, so its bytes are cleared here
        // and the sign is put in afterwards.
        c.Bytes = r.Zero ? std::vector<std::uint8_t>(rounding.Size, 0) : RoundedBytes(rounding, negative, r);
        if (r.Zero && &rounding != &kReal48) PutField(c.Bytes, rounding.Sign, negative ? 1 : 0);
        if (&layout == &kReal48) {
            std::array<std::uint8_t, 10> wide{};
            std::copy(c.Bytes.begin(), c.Bytes.end(), wide.begin());
            TFloatFlags flags;
            // The second rounding of Real48, from the 80-bit bytes just built. The
            // half-away-from-zero rule applies here, while the first rounding sent halves to even.
            const auto packed = PackFloat48(Float80FromBytes(wide), flags);
            // Extended reaches much further than Real48, so a result that passed the first range
            // check can still be too large here.
            if (flags.Overflow) {
                c.Refusal = u"přetečení, výsledek je v absolutní hodnotě větší než největší hodnota typu Real48";
                return c;
            }
            // Replaces the ten wide bytes with the packed ones, because the decoding below reads
            // them by the Real48 layout.
            c.Bytes.assign(packed.begin(), packed.end());
            w.More(
                u"80bitový výsledek se zaokrouhlí na Real48 podle nejvyššího z 24 bitů, které Real48 nemá "
                u"(polovina od nuly)");
        }
    }
    // Read back from the bytes and not taken from the rounding, so the fields and the value shown
    // are those stored, for Real48 after both roundings.
    const analysis::TRealFields result = analysis::DecodeReal(layout, c.Bytes.data());
    w.Step(FieldsText(layout, result.Negative, result.StoredExponent, result.Fraction, result.IntegerBit));
    w.More(u"Výsledek " + Value(result.Value, layout, separator) + u", bajty " +
           analysis::HexBytes(c.Bytes.data(), c.Bytes.size()));
    // Measured against the stored operands' exact result, so the operands' own rounding is not in
    // it. For 1 / 3 in Single the result is about 9.9 × 10^-9 too large.
    const mpq_class error = result.Value - exact;
    w.Step(error == 0 ? u"Výsledek je přesný, zaokrouhlení nic nezměnilo"
                      : u"Chyba zaokrouhlení (výsledek - přesný výsledek uložených čísel): " +
                            analysis::ShortNumber(error, separator, true));
    const auto typedA = analysis::ReadTypedDecimal(operands.ATyped, separator);
    const auto typedB = analysis::ReadTypedDecimal(operands.BTyped, separator);
    // The typed divisor gets its own zero test, as the earlier one looked at the stored value. If
    // either text does not read as a decimal number, the comparison is left out.
    if (typedA && typedB && !(operation == TOperation::Divide && typedB->Value() == 0)) {
        const mpq_class typed = Exactly(typedA->Value(), operation, typedB->Value());
        // Rounds the typed numbers' exact result directly, which shows what the operands' rounding
        // cost. In Double 0.1 + 0.2 gives 0.30000000000000004, while the typed sum 0.3 would be
        // stored as the neighbour just below.
        const auto nearest = analysis::NearestInLayout(layout, typed);
        const std::u16string typedText = analysis::ShortNumber(typed, separator, false, 21);
        if (nearest)
            w.More(u"Zadaná čísla dají přesně " + typedText + u", to by se do typu " + name + u" uložilo jako " +
                   Value(*nearest, layout, separator) +
                   (*nearest == result.Value ? u", tedy totéž jako výsledek"
                                             : u", a výsledek se od toho liší, protože už operandy byly zaokrouhlené"));
    }
    return c;
}

}  // namespace bajty::steps
