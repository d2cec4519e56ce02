// The whole numbers by hand: the program reads every text as a 32-bit number, then keeps the
// type's width of it.
#include <cassert>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/steps/StepFamilies.h"
#include "core/whole/WholeNumber.h"

namespace bajty::steps {
namespace {

using analysis::BinaryGroups;
using analysis::Bits;
using analysis::Decimal;
using analysis::DecimalUnsigned;

constexpr std::uint64_t LowBits(std::uint64_t value, unsigned bits) {
    return bits >= 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
}

// The hexadecimal digits of the text, each as its four bits.
void WriteHexDigits(TStepWriter& writer, std::u16string_view digits, std::uint32_t pattern) {
    std::u16string each;
    for (const char16_t c : digits) {
        const std::u16string digit(1, c >= u'a' && c <= u'f' ? static_cast<char16_t>(c - u'a' + u'A') : c);
        const std::uint32_t value =
            c <= u'9' ? static_cast<std::uint32_t>(c - u'0') : static_cast<std::uint32_t>(digit[0] - u'A' + 10);
        each += (each.empty() ? u"" : u", ") + digit + u" = " + analysis::Binary(value, 4);
    }
    writer.Step(u"Šestnáctkové číslice převedeme každou na 4 bity: " + each);
    writer.More(u"Dohromady na 32 bitů (zleva doplníme nulami): " + BinaryGroups(pattern, 32));
}

std::u16string ReadAs(const TTypeFacts& type, std::uint64_t pattern, unsigned bits) {
    if (type.Unsigned() || ((pattern >> (bits - 1)) & 1) == 0)
        return DecimalUnsigned(pattern) + (type.Unsigned() ? u"" : u" (znaménkový bit 0, kladné číslo)");
    if (bits >= 64)
        return Decimal(static_cast<std::int64_t>(pattern)) + u" (znaménkový bit 1, záporné číslo " +
               DecimalUnsigned(pattern) + u" - 2^64)";
    const auto value = static_cast<std::int64_t>(pattern - (std::uint64_t{1} << bits));
    return Decimal(value) + u" (znaménkový bit 1, záporné číslo " + DecimalUnsigned(pattern) + u" - 2^" +
           DecimalUnsigned(bits) + u")";
}

}  // namespace

std::uint64_t WriteTwosComplement(TStepWriter& writer, bool negative, std::uint64_t magnitude, unsigned bits,
                                  std::u16string_view why) {
    writer.Step(negative ? u"Číslo je záporné: nejdřív převedeme do dvojkové soustavy jeho absolutní hodnotu " +
                               DecimalUnsigned(magnitude) + u", dělením dvěma (zbytky jsou bity od nejnižšího):"
                         : u"Dělení dvěma (zbytky jsou bity od nejnižšího):");
    WriteDivisionByTwo(writer, mpz_class(std::to_string(magnitude)));
    if (magnitude >= 16) {
        writer.More(u"Totéž dělením šestnácti (zbytky jsou šestnáctkové číslice od nejnižší):");
        WriteDivisionBySixteen(writer, magnitude);
    }
    writer.Step(u"Doplníme zleva nulami na " + Bits(bits) + std::u16string(why) + u": " +
                BinaryGroups(magnitude, bits));
    if (!negative) return magnitude;
    const std::uint64_t inverted = LowBits(~magnitude, bits);
    const std::uint64_t complement = LowBits(inverted + 1, bits);
    writer.Step(u"Dvojkový doplněk, nejdřív obrátíme všechny bity (0 na 1, 1 na 0): " + BinaryGroups(inverted, bits));
    writer.More(u"a přičteme 1: " + BinaryGroups(complement, bits));
    return complement;
}

void WholeNumberSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                      const std::uint8_t* stored) {
    TStepWriter writer(procedure.Lines);
    const auto read = TryReadWholeNumber(text);
    assert(read);
    const TScannedWhole scanned = ScanWholeNumber(text);
    const unsigned width = KindFacts(type.Kind).WidthBits();
    const auto pattern32 = static_cast<std::uint32_t>(*read);
    writer.Step(u"Přečtené číslo: " + Decimal(*read) +
                u"; program čte každý text jako 32bitové celé číslo se znaménkem");
    std::uint32_t pattern = pattern32;
    if (scanned.Hex) {
        const std::uint32_t digits = scanned.Negative ? 0u - pattern32 : pattern32;
        WriteHexDigits(writer, scanned.Digits, digits);
        if (scanned.Negative) {
            writer.Step(u"Minus před šestnáctkovým zápisem znamená dvojkový doplněk, nejdřív obrátíme všechny bity: " +
                        BinaryGroups(~digits, 32));
            writer.More(u"a přičteme 1: " + BinaryGroups(pattern32, 32));
        }
    } else {
        const bool negative = *read < 0;
        const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{*read})
                                                 : static_cast<std::uint64_t>(*read);
        pattern = static_cast<std::uint32_t>(
            WriteTwosComplement(writer, negative, magnitude, 32, u", jak program čte každý text"));
    }
    std::uint64_t kept = pattern;
    if (width < 32) {
        kept = LowBits(pattern, width);
        writer.Step(std::u16string(type.Name) + u" má " + Bits(width) + u": uloží se jen dolních " + Bits(width) +
                    u", " + BinaryGroups(kept, width) + u"; horních " + Bits(32 - width) + u" se zahodí");
    } else if (width > 32) {
        kept = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(pattern)));
        writer.Step(std::u16string(type.Name) + u" má " + Bits(width) +
                    u", horních 32 bitů jsou kopie znaménkového bitu přečteného čísla (rozšíření znaménka): " +
                    BinaryGroups(kept, width));
    }
    writer.More(u"Tyto bity čtené jako " + std::u16string(type.Name) + u": " + ReadAs(type, kept, width));
    procedure.PaperBytes.assign(width / 8, 0);
    StoreLittleEndian(kept, width / 8, procedure.PaperBytes.data());
    WriteBytesInMemory(writer, procedure.PaperBytes);
    WriteComparison(writer, procedure, stored, width / 8);
}

}  // namespace bajty::steps
