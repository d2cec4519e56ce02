// The Czech meaning of each report a text can get, by family and type.
#include "core/analysis/RefusalMeaning.h"

#include <cstdint>
#include <limits>

#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"

namespace bajty {
namespace {

using analysis::Decimal;

// One text covers both bad notation and a number outside 32 bits, because the error is not looked
// at here. The type's Range is dereferenced, so the type must have one.
std::u16string WholeNumberMeaning(const TTypeFacts& type) {
    std::u16string out =
        u"text není celé číslo v platném zápisu (desítkově, nebo šestnáctkově s předponou $, x nebo 0x), nebo leží "
        u"mimo 32bitový rozsah -2147483648 až 2147483647, ve kterém program čísla čte (šestnáctkově nejvýše 8 platných "
        u"číslic)";
    // Decimal text ends at 2147483647, but eight hex digits fill all 32 bits, so an unsigned type
    // reaching 4294967295 gets the hint about hexadecimal.
    if (type.Unsigned() && type.Range->Highest > std::numeric_limits<std::int32_t>::max())
        out += u"; hodnotu typu " + std::u16string(type.Name) +
               u" větší než 2147483647 zadejte šestnáctkově, 4294967295 jako $FFFFFFFF";
    // A highest value of exactly 4294967295 does not pass this test; it takes a range wider than
    // 32 bits, which typed text cannot fill.
    if (type.Range->Highest > std::numeric_limits<std::uint32_t>::max())
        out += u"; " + std::u16string(type.Name) + u" přijme jen tento 32bitový rozsah";
    return out;
}

// The separator is used twice, quoted as the rule and inside the limit itself, so a comma gives
// "1,1897E4932".
std::u16string RealTextMeaning(char16_t separator) {
    return u"text není reálné číslo v platném zápisu (desetinný oddělovač je " +
           analysis::Quoted(std::u16string(1, separator)) +
           u", mezera uvnitř čísla ani jiné písmeno než E nebo e nejsou dovoleny), leží mimo rozsah formátu Extended "
           u"(nad asi 1" +
           separator +
           u"1897E4932) nebo má exponent 5000 a víc či -5000 a méně; nekonečno ani NaN zadat nelze, vznikají jen "
           u"výpočtem";
}

// The limit is computed from the kind's binary layout, so this must not be reached with
// vkRounded64 or vkScaled64, which RefusalMeaning handles earlier.
std::u16string OverflowMeaning(const TTypeFacts& type, char16_t separator) {
    const std::u16string name(type.Name);
    return u"číslo je v absolutní hodnotě pro typ " + name + u" příliš velké (přetečení); největší hodnota typu " +
           name + u" je " +
           analysis::ShortNumber(analysis::LargestFinite(analysis::RealLayoutOf(type.Kind)), separator);
}

// Currency multiplies by 10000 in the 80-bit format first: a product past that format's range
// overflows before any whole number is formed, unlike a product that is merely past 64 bits.
std::u16string WholeOfRealMeaning(const TTypeFacts& type, const Exception& error, char16_t separator) {
    const bool scaled = type.Kind == vkScaled64;
    const mpq_class unit = scaled ? mpq_class(1, kScaledFactor) : mpq_class(1);
    // Turns a limit of the stored integer into the value it stands for: 9223372036854775807
    // becomes 922337203685477.5807 when scaled and stays as it is otherwise.
    const auto exact = [&](std::int64_t value) {
        return analysis::ExactDecimalText(mpq_class(analysis::WholeOf(value)) * unit, separator);
    };
    const std::u16string name(type.Name);
    const std::u16string range =
        name + u" má rozsah " + exact(type.Range->Lowest) + u" až " + exact(type.Range->Highest);
    if (scaled && dynamic_cast<const EOverflow*>(&error))
        return u"už součin hodnota × 10000 přesáhl rozsah formátu Extended (asi 1" + std::u16string(1, separator) +
               u"19E4932) a přetekl dřív, než vzniklo celé číslo; " + range;
    return u"celé číslo, které má " + name + u" uložit" + (scaled ? u" (hodnota × 10000)" : u"") +
           u", se nevejde do 64 bitů; " + range;
}

}  // namespace

// Lack of memory is tested before the family because its meaning does not depend on the type. The
// casts look at the error's dynamic type, so it has to arrive by reference and not as a sliced
// copy.
std::u16string RefusalMeaning(const TTypeFacts& type, const Exception& error, char16_t separator) {
    if (dynamic_cast<const EOutOfMemory*>(&error)) return u"pro proměnnou nebo její řetězec už není volná paměť";
    switch (KindFacts(type.Kind).Family) {
    case TKindFamily::WholeNumber:
        return WholeNumberMeaning(type);
    case TKindFamily::Character:
        return u"text je prázdný; Char potřebuje aspoň jeden znak";
    case TKindFamily::RealNumber:
        if (dynamic_cast<const EConvertError*>(&error)) return RealTextMeaning(separator);
        // Must come before the general overflow test: these two kinds store an integer and have no
        // binary real layout to take a largest value from, and the scaled one has its own overflow
        // text.
        if (type.Kind == vkRounded64 || type.Kind == vkScaled64) return WholeOfRealMeaning(type, error, separator);
        if (dynamic_cast<const EOverflow*>(&error)) return OverflowMeaning(type, separator);
        break;
    // These families have no reason of their own and end at the general sentence, as does a real
    // number whose error matches none of the tests above.
    case TKindFamily::TruthValue:
    case TKindFamily::Text:
        break;
    }
    return u"program hodnotu neuložil";
}

std::u16string RefusalAnalysisLine(const TTypeFacts& type, const Exception& error, char16_t separator) {
    return u"Rozbor: hlášení " + analysis::Quoted(error.Message()) + u" znamená, že " +
           RefusalMeaning(type, error, separator);
}

}  // namespace bajty
