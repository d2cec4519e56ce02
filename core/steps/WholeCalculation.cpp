// The whole numbers' arithmetic in the type's width, as the processor's instruction of that width
// does it: the bits added with their carries, the flags, the result cut to the width.
#include <cassert>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/steps/CalculationFamilies.h"

namespace bajty::steps {
namespace {

using analysis::BinaryGroups;
using analysis::Decimal;
using analysis::DecimalUnsigned;

constexpr std::uint64_t Mask(unsigned bits) { return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }

// The pattern read as the type reads it.
std::int64_t Signed(std::uint64_t pattern, unsigned bits) {
    if (bits >= 64 || ((pattern >> (bits - 1)) & 1) == 0) return static_cast<std::int64_t>(pattern);
    return static_cast<std::int64_t>(pattern | ~Mask(bits));
}

std::u16string ValueText(const TTypeFacts& type, std::uint64_t pattern, unsigned bits) {
    return type.Unsigned() ? DecimalUnsigned(pattern) : Decimal(Signed(pattern, bits));
}

std::u16string Operand(const TTypeFacts& type, std::uint64_t pattern, unsigned bits) {
    return ValueText(type, pattern, bits) + u" = " + BinaryGroups(pattern, bits);
}

// The carries into each bit of a + b, as a row of digits over the operands; blanks where none.
std::u16string CarryRow(std::uint64_t a, std::uint64_t b, unsigned bits) {
    std::u16string row;
    unsigned carry = 0;
    std::u16string reversed;
    for (unsigned i = 0; i < bits; ++i) {
        reversed += carry ? u'1' : u' ';
        const unsigned sum = static_cast<unsigned>((a >> i) & 1) + static_cast<unsigned>((b >> i) & 1) + carry;
        carry = sum >> 1;
        if (i % 8 == 7 && i + 1 < bits) reversed += u' ';
    }
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) row += *it;
    return row;
}

// a + b with its carries written out; the flags of the addition of these patterns.
std::uint64_t WriteAddition(TStepWriter& w, std::uint64_t a, std::uint64_t b, unsigned bits, TCalculation& c) {
    const std::uint64_t sum = (a + b) & Mask(bits);
    const bool carryOut = bits >= 64 ? sum < a : ((a + b) >> bits) != 0;
    w.Calculation(u"  " + CarryRow(a, b, bits) + u"   (přenosy)");
    w.Calculation(u"  " + BinaryGroups(a, bits));
    w.Calculation(u"+ " + BinaryGroups(b, bits));
    w.Calculation(u"= " + BinaryGroups(sum, bits) + (carryOut ? u"   (přenos z nejvyššího bitu se zahodí)" : u""));
    c.Carry = carryOut;
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    c.Overflow = ((a & top) == (b & top)) && ((sum & top) != (a & top));
    return sum;
}

std::u16string CarryText(TOperation operation, bool carry) {
    switch (operation) {
    case TOperation::Subtract:
        return carry ? u"výpůjčka, B je jako číslo bez znaménka větší než A" : u"bez výpůjčky";
    case TOperation::Multiply:
        return carry ? u"součin se do šířky typu nevešel" : u"součin se do šířky typu vešel";
    default:
        return carry ? u"z nejvyššího bitu se přenesla 1, u čísel bez znaménka to je přetečení"
                     : u"z nejvyššího bitu se nic nepřeneslo";
    }
}

std::u16string OverflowText(TOperation operation, bool overflow, bool unsignedType) {
    if (operation == TOperation::Multiply)
        return unsignedType ? u"procesor násobí čísla bez znaménka instrukcí MUL, která nastaví CF i OF stejně"
                            : u"procesor násobí čísla se znaménkem instrukcí IMUL, která nastaví CF i OF stejně";
    return overflow ? u"u čísel se znaménkem má výsledek jiné znaménko, než mít má, to je přetečení"
                    : u"u čísel se znaménkem výsledek nepřetekl";
}

}  // namespace

TCalculation CalculateWhole(const TTypeFacts& type, const std::uint8_t* aBytes, TOperation operation,
                            const std::uint8_t* bBytes) {
    TCalculation c;
    TStepWriter w(c.Lines);
    const unsigned bits = KindFacts(type.Kind).WidthBits();
    const std::size_t size = bits / 8;
    const std::uint64_t a = LoadLittleEndian(aBytes, size), b = LoadLittleEndian(bBytes, size);
    const std::u16string name(type.Name);
    w.Step(u"A = " + Operand(type, a, bits) + u" (bajty " + analysis::HexBytes(aBytes, size) + u")");
    w.Step(u"B = " + Operand(type, b, bits) + u" (bajty " + analysis::HexBytes(bBytes, size) + u")");
    std::uint64_t result = 0;
    const std::int64_t sa = Signed(a, bits), sb = Signed(b, bits);
    switch (operation) {
    case TOperation::Add:
        w.Step(u"Sčítání pod sebou, bit po bitu od nejnižšího, s přenosy:");
        result = WriteAddition(w, a, b, bits, c);
        break;
    case TOperation::Subtract: {
        const std::uint64_t negated = (~b + 1) & Mask(bits);
        w.Step(u"Odčítání je přičtení dvojkového doplňku B, obrátíme bity B a přičteme 1: " +
               BinaryGroups(negated, bits));
        result = WriteAddition(w, a, negated, bits, c);
        // The processor's carry of a subtraction is the borrow: B was larger than A without signs.
        c.Carry = b > a;
        const std::uint64_t top = std::uint64_t{1} << (bits - 1);
        c.Overflow = ((a & top) != (b & top)) && ((result & top) != (a & top));
        break;
    }
    case TOperation::Multiply: {
        // The exact product of the values as the type reads them, then its low bits.
        const mpz_class product = type.Unsigned() ? mpz_class(std::to_string(a)) * mpz_class(std::to_string(b))
                                                  : mpz_class(std::to_string(sa)) * mpz_class(std::to_string(sb));
        const mpz_class modulus = mpz_class(1) << bits;
        mpz_class low = product % modulus;
        if (low < 0) low += modulus;
        result = Low64(low);
        w.Step(u"Součin přesně: " + ValueText(type, a, bits) + u" × " + ValueText(type, b, bits) + u" = " +
               analysis::Widen(product.get_str()));
        w.More(u"Uloží se jen dolních " + analysis::Bits(bits) + u" součinu: " + BinaryGroups(result, bits));
        const mpz_class kept =
            type.Unsigned() ? mpz_class(std::to_string(result)) : mpz_class(std::to_string(Signed(result, bits)));
        c.Carry = c.Overflow = kept != product;
        break;
    }
    case TOperation::Divide:
        if (b == 0) {
            c.Refusal = u"dělení nulou, celé číslo nulou dělit nelze";
            return c;
        }
        if (!type.Unsigned() && sb == -1 && sa == Signed(std::uint64_t{1} << (bits - 1), bits)) {
            c.Refusal = u"podíl " + ValueText(type, a, bits) + u" div -1 se do typu " + name +
                        u" nevejde a procesor takové dělení odmítne";
            return c;
        }
        result = type.Unsigned() ? a / b : static_cast<std::uint64_t>(sa / sb) & Mask(bits);
        w.Step(u"Celočíselné dělení (div), podíl se zaokrouhlí k nule: " + ValueText(type, a, bits) + u" div " +
               ValueText(type, b, bits) + u" = " + ValueText(type, result, bits) + u", zbytek " +
               (type.Unsigned() ? DecimalUnsigned(a % b) : Decimal(sa % sb)) + u" se zahodí");
        break;
    }
    c.Bytes.assign(size, 0);
    StoreLittleEndian(result, size, c.Bytes.data());
    w.Step(u"Výsledek: " + BinaryGroups(result, bits) + u", jako " + name + u" " + ValueText(type, result, bits) +
           u", bajty " + analysis::HexBytes(c.Bytes.data(), size));
    if (operation == TOperation::Divide) return c;
    w.Step(u"Příznak přenosu (carry, CF) = " + std::u16string(c.Carry ? u"1" : u"0") + u", " +
           CarryText(operation, c.Carry));
    w.More(u"Příznak přetečení (overflow, OF) = " + std::u16string(c.Overflow ? u"1" : u"0") + u", " +
           OverflowText(operation, c.Overflow, type.Unsigned()));
    const bool wrapped = type.Unsigned() ? c.Carry : c.Overflow;
    w.Step(wrapped ? u"Výsledek přetekl: správný výsledek se do typu " + name + u" nevejde, uloží se " +
                         ValueText(type, result, bits) + u" (přetečení, program nic nehlásí)"
                   : u"Výsledek se do typu " + name + u" vejde, je přesný");
    return c;
}

}  // namespace bajty::steps
