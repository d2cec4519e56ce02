// Reading a format's description: every refusal says in Czech what is wrong and what is allowed.
#include "core/formats/NumberFormat.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "core/analysis/CzechText.h"

namespace bajty::formats {
namespace {

using analysis::Decimal;
using analysis::DecimalUnsigned;
using analysis::Quoted;

// A description longer than this is no description: the longest one has some 40 characters.
constexpr std::size_t kMaxDescription = 80;

// Every value lies below 2^16385.
constexpr int kTopExponent = 16385;

// Appended where the text can't be tied to either kind of format: when it is too long or starts
// with an unknown word.
constexpr std::u16string_view kForms =
    u"formát je „binary16“, „bfloat16“, „float:E:M[:POSUN][:nodenormals][:nospecials]“ nebo „int:N:KÓD“, "
    u"KÓD je „unsigned“, „twos“, „ones“ nebo „sign“";

// The functions below rely on its not returning: they dereference values and index parts right
// after a check that ends here, and ParseNumberFormat closes with it instead of a return.
[[noreturn]] void Refuse(const std::u16string& why) { throw EConvertError(why); }

// Empty parts are kept, so "float::5" gives "float", "" and "5", and a trailing colon gives an
// empty last part that the parsers then refuse. There is at least one part even for an empty text,
// which lets the caller read parts[0]. The parts are views into the description and are valid only
// as long as it is.
std::vector<std::u16string_view> Split(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(u':', start);
        // With no further colon npos itself is passed as the length, which substr takes as the
        // rest of the text.
        parts.push_back(text.substr(start, colon == std::u16string_view::npos ? colon : colon - start));
        if (colon == std::u16string_view::npos) return parts;
        start = colon + 1;
    }
}

// A whole number of at most 6 digits with an optional minus: enough for every limit here.
std::optional<int> SmallNumber(std::u16string_view text, bool allowMinus) {
    bool negative = false;
    if (allowMinus && !text.empty() && text[0] == u'-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Tested after the minus is removed, so a lone "-" is no number. Six digits reach at most
    // 999999, so the sum below can't overflow an int; leading zeros count as digits.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

// Checks only that the part is an unsigned whole number; the limits are left to the callers. The
// letter is the parameter's name as the message shows it. The cast loses nothing, as a minus is
// not accepted.
unsigned Width(std::u16string_view part, std::u16string_view letter, std::u16string_view description) {
    const auto value = SmallNumber(part, false);
    if (!value)
        Refuse(u"v popisu formátu " + Quoted(description) + u" musí být " + std::u16string(letter) +
               u" celé číslo bez znaménka, ne " + Quoted(part));
    return static_cast<unsigned>(*value);
}

// Sign, E exponent bits and M mantissa bits from the lowest bit up: mantissa, exponent, sign.
TRealFormat FloatLayout(unsigned e, unsigned m, int bias, bool denormals, bool specials) {
    const unsigned bits = 1 + e + m;
    // The fields adjoin without gaps: in binary16 the fraction starts at bit 0, the exponent at
    // bit 10 and the sign at bit 15. Packing and printing in FormatValues take the fraction
    // without a shift, so it must stay at bit 0. The size is rounded up to whole bytes, 13 bits
    // taking 2.
    return {(bits + 7) / 8, {0, m}, {}, {m, e}, {m + e, 1}, bias, denormals, specials};
}

// The usual IEEE 754 bias: 5 bits give 16 - 1 = 15, 8 bits give 127. Needs e of at least 1, or the
// shift would be negative, so ParseFloat checks e first.
int DefaultBias(unsigned e) { return (1 << (e - 1)) - 1; }

TNumberFormat Float(std::u16string name, unsigned e, unsigned m, int bias, bool denormals, bool specials) {
    TNumberFormat format;
    format.Name = std::move(name);
    format.Bits = 1 + e + m;
    format.IsFloat = true;
    format.Real = FloatLayout(e, m, bias, denormals, specials);
    return format;
}

// Every value must lie where a text reaches it and the exact notation writes it readably: the
// reader takes decimal exponents up to 4999, which 2^16385 stays within. (With the bias within
// its bounds the smallest step, 2^(1 - bias - M), never falls below 2^-16430.)
void RefuseOutOfReach(unsigned e, unsigned m, int bias, bool specials) {
    // Specials take the top exponent field, so the largest finite value then uses the one below
    // it. For binary16 32 - 2 - 15 + 1 = 16, and 65504 lies below 2^16. A 15-bit exponent with the
    // default bias and no specials gives 32768 - 1 - 16383 + 1 = 16385, just within the limit.
    const int topExponent = (1 << e) - (specials ? 2 : 1) - bias + 1;  // the largest value lies below 2^this
    if (topExponent <= kTopExponent) return;
    Refuse(u"s posunem " + Decimal(bias) + u" by formát float:" + DecimalUnsigned(e) + u":" + DecimalUnsigned(m) +
           u" sahal k hodnotám 2^" + Decimal(topExponent) + u"; hodnoty formátu musí ležet pod 2^" +
           Decimal(kTopExponent) + u" (zhruba v rozsahu formátu Extended), jinak by je program nepřečetl ani nezapsal");
}

TNumberFormat ParseFloat(const std::vector<std::u16string_view>& parts, std::u16string_view description) {
    // Must come first, because parts 1 and 2 are read right below.
    if (parts.size() < 3)
        Refuse(u"popis " + Quoted(description) +
               u" je neúplný: float:E:M potřebuje počet bitů exponentu E a mantisy M");
    const unsigned e = Width(parts[1], u"E (počet bitů exponentu)", description);
    const unsigned m = Width(parts[2], u"M (počet bitů mantisy)", description);
    if (e < kMinExponentBits)
        Refuse(u"exponent musí mít aspoň " + DecimalUnsigned(kMinExponentBits) + u" bity, ne " + DecimalUnsigned(e) +
               u": s jediným bitem by formát neměl normalizovaná čísla");
    // The exponent's width is bounded before anything shifts by it: DefaultBias and
    // RefuseOutOfReach both compute powers of two in an int.
    if (e > kMaxExponentBits)
        Refuse(u"exponent může mít nejvýše " + DecimalUnsigned(kMaxExponentBits) + u" bitů (jako Extended), ne " +
               DecimalUnsigned(e));
    if (m < 1) Refuse(u"mantisa musí mít aspoň 1 bit, jinak formát nerozliší nekonečno od NaN");
    // The sum can't overflow, since Width lets through at most 999999 for each part.
    if (1 + e + m > kMaxFormatBits)
        Refuse(u"formát float:" + DecimalUnsigned(e) + u":" + DecimalUnsigned(m) + u" by měl 1 + " +
               DecimalUnsigned(e) + u" + " + DecimalUnsigned(m) + u" = " + DecimalUnsigned(1 + e + m) +
               u" bitů, nejvýše může mít " + DecimalUnsigned(kMaxFormatBits));
    int bias = DefaultBias(e);
    bool biasGiven = false, denormals = true, specials = true;
    // The parts after E and M are optional. The options may come in either order, but a bias
    // counts only as the first of them, so "float:5:10:nodenormals:15" is refused.
    for (std::size_t i = 3; i < parts.size(); ++i) {
        // The flag also records whether the option has been seen: a repeated one no longer matches
        // here, is no number either, and falls through to the refusal.
        if (parts[i] == u"nodenormals" && denormals) {
            denormals = false;
        } else if (parts[i] == u"nospecials" && specials) {
            specials = false;
        } else if (i == 3 && SmallNumber(parts[i], true)) {
            bias = *SmallNumber(parts[i], true);
            biasGiven = true;
            if (bias < -kMaxBiasMagnitude || bias > kMaxBiasMagnitude)
                Refuse(u"posun musí být od " + Decimal(-kMaxBiasMagnitude) + u" do " + Decimal(kMaxBiasMagnitude) +
                       u", ne " + Decimal(bias));
        } else {
            Refuse(Quoted(parts[i]) + u" v popisu " + Quoted(description) +
                   u" není posun ani volba; za float:E:M smí být posun (celé číslo) a jednou nodenormals a nospecials");
        }
    }
    // Waits for the end of the loop, because nospecials may follow the bias and raises the top
    // exponent by one.
    RefuseOutOfReach(e, m, bias, specials);
    // The name is built anew from the values, so equivalent descriptions get one name:
    // "float:05:10:15" becomes "float:5:10", with the default bias left out and the options in a
    // fixed order.
    std::u16string name = u"float:" + DecimalUnsigned(e) + u":" + DecimalUnsigned(m);
    if (biasGiven && bias != DefaultBias(e)) name += u":" + Decimal(bias);
    if (!denormals) name += u":nodenormals";
    if (!specials) name += u":nospecials";
    return Float(std::move(name), e, m, bias, denormals, specials);
}

TNumberFormat ParseWhole(const std::vector<std::u16string_view>& parts, std::u16string_view description) {
    if (parts.size() != 3)
        Refuse(u"popis " + Quoted(description) +
               u" má mít tvar int:N:KÓD, KÓD je „unsigned“, „twos“, „ones“ nebo „sign“");
    const unsigned n = Width(parts[1], u"N (počet bitů)", description);
    // From 2 bits up a signed code has at least one digit beside its sign bit. The upper limit
    // keeps the pattern within the width the library works with.
    if (n < 2 || n > kMaxFormatBits)
        Refuse(u"celé číslo formátu int:N má 2 až " + DecimalUnsigned(kMaxFormatBits) + u" bitů, ne " +
               DecimalUnsigned(n));
    TNumberFormat format;
    format.Bits = n;
    const std::u16string_view code = parts[2];
    // The keyword must match a table row exactly, in lower case as the message lists them. The end
    // test below has to come before the row is read.
    const auto* facts = std::find_if(std::begin(kWholeCodes), std::end(kWholeCodes),
                                     [&](const TWholeCodeFacts& each) { return each.Keyword == code; });
    if (facts == std::end(kWholeCodes))
        Refuse(Quoted(code) +
               u" není kód celého čísla; kódy jsou „unsigned“ (bez znaménka), „twos“ (dvojkový doplněk), "
               u"„ones“ (jedničkový doplněk) a „sign“ (přímý kód)");
    format.Whole = facts->Code;
    // The width is written from the number, so "int:08:twos" is named "int:8:twos".
    format.Name = u"int:" + DecimalUnsigned(n) + u":" + std::u16string(code);
    return format;
}

}  // namespace

TNumberFormat ParseNumberFormat(std::u16string_view description) {
    // Comes before every other check, and its message gives only the length, so an overlong text
    // is neither split nor quoted back.
    if (description.size() > kMaxDescription)
        Refuse(u"popis formátu je příliš dlouhý (" + DecimalUnsigned(description.size()) + u" znaků); " +
               std::u16string(kForms));
    // The two short names are fixed layouts and keep their name. "float:5:10" has the same bits as
    // binary16 but is named by its own description, and FormatDescription, which goes by name,
    // gives it the general wording.
    if (description == u"binary16") return Float(u"binary16", 5, 10, 15, true, true);
    if (description == u"bfloat16") return Float(u"bfloat16", 8, 7, 127, true, true);
    const auto parts = Split(description);
    if (parts[0] == u"float") return ParseFloat(parts, description);
    if (parts[0] == u"int") return ParseWhole(parts, description);
    Refuse(Quoted(description) + u" není popis formátu; " + std::u16string(kForms));
}

const TWholeCodeFacts& WholeCodeFacts(TWholeCode code) {
    // The result is dereferenced without an end test, so each code has to have its row in
    // kWholeCodes; a new code needs one as well.
    return *std::find_if(std::begin(kWholeCodes), std::end(kWholeCodes),
                         [&](const TWholeCodeFacts& each) { return each.Code == code; });
}

std::u16string FormatDescription(const TNumberFormat& format) {
    if (format.IsFloat) {
        if (format.Name == u"binary16") return u"reálné číslo, IEEE 754 binary16";
        if (format.Name == u"bfloat16") return u"reálné číslo, bfloat16 (horních 16 bitů formátu binary32)";
        return u"reálné číslo, znaménkový bit, " + analysis::Bits(format.Real.Exponent.Bits) + u" exponentu a " +
               analysis::Bits(format.Real.Fraction.Bits) + u" mantisy";
    }
    return std::u16string(WholeCodeFacts(format.Whole).Description);
}

}  // namespace bajty::formats
