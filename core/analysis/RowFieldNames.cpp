// The bit fields of every layout, and the Czech naming of the part of a field one byte holds.
#include "core/analysis/RowFieldNames.h"

#include <vector>

#include "core/analysis/CzechText.h"

namespace bajty {
namespace {

using analysis::CountedNoun;
using analysis::DecimalUnsigned;

struct TField {
    std::u16string_view Nominative;  // the whole field: "exponent"
    std::u16string_view Genitive;    // part of it: "horních 7 bitů exponentu"
    unsigned Low;                    // bit numbers within the little-endian value
    unsigned High;
    bool NamedWhole = false;  // every part is called by the field's name
};

constexpr TField kSign{u"znaménko", u"znaménka", 0, 0};

std::vector<TField> FloatFields(unsigned fraction, unsigned exponentBits, bool integerBit) {
    const unsigned exponentLow = fraction + (integerBit ? 1 : 0);
    std::vector<TField> fields = {{u"zlomek", u"zlomku", 0, fraction - 1}};
    if (integerBit) fields.push_back({u"celočíselný bit", u"celočíselného bitu", fraction, fraction});
    fields.push_back({u"exponent", u"exponentu", exponentLow, exponentLow + exponentBits - 1});
    TField sign = kSign;
    sign.Low = sign.High = exponentLow + exponentBits;
    fields.push_back(sign);
    return fields;
}

std::vector<TField> FieldsOf(TVariableKind kind) {
    switch (kind) {
    case vkFloat32:
        return FloatFields(23, 8, false);
    case vkFloat64:
        return FloatFields(52, 11, false);
    case vkFloat80:
        return FloatFields(63, 15, true);
    case vkFloat48:
        return {{u"exponent", u"exponentu", 0, 7}, {u"zlomek", u"zlomku", 8, 46}, {u"znaménko", u"znaménka", 47, 47}};
    case vkInt8:
        return {{u"číslo", u"čísla", 0, 7}};
    case vkInt16:
        return {{u"číslo", u"čísla", 0, 15}};
    case vkInt32:
        return {{u"číslo", u"čísla", 0, 31}};
    case vkInt64:
        return {{u"číslo", u"čísla", 0, 31}, {u"rozšíření znaménka", u"rozšíření znaménka", 32, 63, true}};
    case vkRounded64:
    case vkScaled64:
        return {{u"celé číslo", u"celého čísla", 0, 63}};
    case vkAnsiRef:
    case vkWideRef:
        return {{u"adresa řetězce", u"adresy řetězce", 0, 31}};
    default:
        return {};
    }
}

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
    const std::vector<TField> fields = FieldsOf(kind);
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
    const bool topByte =
        (kind == vkInt8 && offset == 0) || (kind == vkInt16 && offset == 1) || (kind == vkInt32 && offset == 3);
    if (topByte) return u" (u typu se znaménkem je nejvyšší bit znaménkový)";
    if (kind == vkInt64 && offset == 3) return u" (nejvyšší bit 32bitové hodnoty je znaménkový)";
    if (kind == vkInt64 && offset >= 4) return u" (kopie nejvyššího bitu 32bitové hodnoty)";
    if (kind == vkRounded64)
        return offset == 7 ? u" (hodnota zaokrouhlená na celé číslo; nejvyšší bit je znaménkový)"
                           : u" (hodnota zaokrouhlená na celé číslo)";
    if (kind == vkScaled64)
        return offset == 7 ? u" (hodnota krát 10000; nejvyšší bit je znaménkový)" : u" (hodnota krát 10000)";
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
    default:
        return FieldParts(kind, offset) + Remark(kind, offset);
    }
}

std::uint32_t StorageSizeOf(TVariableKind kind) {
    for (const TCatalogueEntry& entry : TypeCatalogue)
        if (entry.Kind == kind) return entry.StorageSize;
    return 0;
}

}  // namespace

std::u16string RowFieldNames(TVariableKind kind, std::uint32_t offset) {
    const std::u16string prefix = u"bajt " + DecimalUnsigned(offset) + u": ";
    const std::uint32_t size = StorageSizeOf(kind);
    if (offset >= size) {
        return prefix + u"za proměnnou, která má jen " + analysis::Bytes(size) + u" (zbytek bloku)";
    }
    return prefix + SpecialRow(kind, offset);
}

}  // namespace bajty
