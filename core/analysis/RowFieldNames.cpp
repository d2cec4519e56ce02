// The bit fields of every layout, and the Czech naming of the part of a field one byte holds.
#include "core/analysis/RowFieldNames.h"

#include <algorithm>
#include <vector>

#include "core/analysis/CzechText.h"
#include "core/real/RealFormats.h"
#include "core/whole/WholeNumber.h"

namespace bajty {
namespace {

using analysis::CountedNoun;
using analysis::DecimalUnsigned;

using TField = TLayoutField;

// The fields of a binary real layout, from its lowest bits up.
std::vector<TField> FloatFields(const TRealFormat& format) {
    const auto field = [](std::u16string_view nominative, std::u16string_view genitive, TBitField bits) {
        return TField{nominative, genitive, bits.Low, bits.High()};
    };
    std::vector<TField> fields = {field(u"zlomek", u"zlomku", format.Fraction),
                                  field(u"exponent", u"exponentu", format.Exponent),
                                  field(u"znaménko", u"znaménka", format.Sign)};
    if (format.ExplicitIntegerBit())
        fields.push_back(field(u"celočíselný bit", u"celočíselného bitu", format.IntegerBit));
    std::sort(fields.begin(), fields.end(), [](const TField& a, const TField& b) { return a.Low < b.Low; });
    return fields;
}

}  // namespace

std::vector<TLayoutField> LayoutFields(TVariableKind kind) {
    const unsigned top = KindFacts(kind).WidthBits() - 1;
    switch (kind) {
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
        return FloatFields(*KindFacts(kind).RealFormat);
    case vkInt8:
    case vkInt16:
    case vkInt32:
        return {{u"číslo", u"čísla", 0, top}};
    case vkInt64:
        // The 32-bit value read, then its sign repeated in the upper half.
        return {{u"číslo", u"čísla", 0, kWholeNumberReadBits - 1},
                {u"rozšíření znaménka", u"rozšíření znaménka", kWholeNumberReadBits, top, true}};
    case vkRounded64:
    case vkScaled64:
        return {{u"celé číslo", u"celého čísla", 0, top}};
    case vkAnsiRef:
    case vkWideRef:
        return {{u"adresa řetězce", u"adresy řetězce", 0, top}};
    case vkBoolean:
    case vkChar16:
    case vkShortText:
        return {};  // named row by row in SpecialRow
    }
    return {};
}

namespace {

// "horních 7 bitů exponentu", "dolní 4 bity mantisy", "bity 8 až 15 mantisy", "znaménko".
std::u16string PartName(const TField& field, unsigned low, unsigned high) {
    if (field.NamedWhole || (low == field.Low && high == field.High)) return std::u16string(field.Nominative);
    const unsigned count = high - low + 1;
    const std::u16string genitive(field.Genitive);
    const auto counted = [&](std::u16string_view one, std::u16string_view few, std::u16string_view many) {
        const std::u16string adjective(CountedNoun(count, one, few, many));
        if (count == 1) return adjective + u" bit " + genitive;
        return adjective + u" " + DecimalUnsigned(count) + u" " +
               std::u16string(CountedNoun(count, u"bit", u"bity", u"bitů")) + u" " + genitive;
    };
    if (high == field.High) return counted(u"horní", u"horní", u"horních");
    if (low == field.Low) return counted(u"dolní", u"dolní", u"dolních");
    return u"bity " + DecimalUnsigned(low - field.Low) + u" až " + DecimalUnsigned(high - field.Low) + u" " + genitive;
}

std::u16string JoinedCzech(const std::vector<std::u16string>& parts) {
    std::u16string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) out += i + 1 == parts.size() ? u" a " : u", ";
        out += parts[i];
    }
    return out;
}

std::u16string FieldParts(TVariableKind kind, std::uint32_t offset) {
    const unsigned byteLow = offset * 8;
    const unsigned byteHigh = byteLow + 7;
    std::vector<std::u16string> parts;
    const std::vector<TField> fields = LayoutFields(kind);
    // From the most significant field down, as the bits are shown.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        const unsigned low = std::max(field->Low, byteLow);
        const unsigned high = std::min(field->High, byteHigh);
        if (low <= high) parts.push_back(PartName(*field, low, high));
    }
    return JoinedCzech(parts);
}

// What is said besides the fields, for the byte that holds a signed number's top bit.
std::u16string Remark(TVariableKind kind, std::uint32_t offset) {
    const bool topByte = offset + 1 == KindFacts(kind).StorageSize;
    if (kind == vkInt64 && offset + 1 == kWholeNumberReadBits / 8)
        return u" (nejvyšší bit 32bitové hodnoty je znaménkový)";
    if (kind == vkInt64 && offset >= kWholeNumberReadBits / 8) return u" (kopie nejvyššího bitu 32bitové hodnoty)";
    if (KindFacts(kind).Family == TKindFamily::WholeNumber && topByte)
        return u" (u typu se znaménkem je nejvyšší bit znaménkový)";
    if (kind == vkRounded64)
        return topByte ? u" (hodnota zaokrouhlená na celé číslo; nejvyšší bit je znaménkový)"
                       : u" (hodnota zaokrouhlená na celé číslo)";
    if (kind == vkScaled64) {
        const std::u16string scaled = u" (hodnota krát " + DecimalUnsigned(kScaledFactor);
        return topByte ? scaled + u"; nejvyšší bit je znaménkový)" : scaled + u")";
    }
    return u"";
}

std::u16string SpecialRow(TVariableKind kind, std::uint32_t offset) {
    switch (kind) {
    case vkBoolean:
        return u"pravdivostní hodnota (0 = false, 1 = true)";
    case vkChar16:
        return offset == 0 ? u"dolní bajt kódové jednotky UTF-16" : u"horní bajt kódové jednotky UTF-16";
    case vkShortText:
        if (offset == 0) return u"délka textu v bajtech";
        return DecimalUnsigned(offset) + u". znak textu (platí, je-li délka aspoň " + DecimalUnsigned(offset) + u")";
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
    case vkAnsiRef:
    case vkWideRef:
        return FieldParts(kind, offset) + Remark(kind, offset);
    }
    return {};
}

}  // namespace

std::u16string RowFieldNames(TVariableKind kind, std::uint32_t offset) {
    const std::u16string prefix = u"bajt " + DecimalUnsigned(offset) + u": ";
    const std::uint32_t size = KindFacts(kind).StorageSize;
    if (offset >= size) {
        return prefix + u"za proměnnou, která má jen " + analysis::Bytes(size) + u" (zbytek bloku)";
    }
    return prefix + SpecialRow(kind, offset);
}

}  // namespace bajty
