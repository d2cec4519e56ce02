// The bit fields of every layout, and the Czech naming of the part of a field one byte holds.
#include "core/analysis/RowFieldNames.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "core/analysis/CzechText.h"
#include "core/real/RealFormats.h"
#include "core/whole/WholeNumber.h"

namespace bajty {
namespace {

using analysis::CountedNoun;
using analysis::DecimalUnsigned;

using TField = TLayoutField;

// "horních 7 bitů exponentu", "dolní 4 bity mantisy", "nejnižší bit exponentu",
// "bity 8 až 15 mantisy", "znaménkový bit".
std::u16string PartName(const TField& field, unsigned low, unsigned high) {
    // low and high are bit positions in the whole variable, already clipped to the field and to
    // one byte. A field that fits whole gets its nominative name; any part of it is named with the
    // genitive.
    if (low == field.Low && high == field.High) return std::u16string(field.Nominative);
    const unsigned count = high - low + 1;
    const std::u16string genitive(field.Genitive);
    // A single bit cut from a longer field by a byte boundary is at one end of the field, so two
    // names are enough. In a 32-bit real, byte 2 holds bit 23, the lowest bit of the exponent.
    if (count == 1) return (high == field.High ? u"nejvyšší bit " : u"nejnižší bit ") + genitive;
    // The form for one is left empty because a count of 1 has already returned above.
    const auto counted = [&](std::u16string_view few, std::u16string_view many) {
        return std::u16string(CountedNoun(count, u"", few, many)) + u" " + analysis::Bits(count) + u" " + genitive;
    };
    if (high == field.High) return counted(u"horní", u"horních");
    if (low == field.Low) return counted(u"dolní", u"dolních");
    // A part touching neither end of its field is counted from the field's own lowest bit, not
    // from bit 0 of the variable.
    return u"bity " + DecimalUnsigned(low - field.Low) + u" až " + DecimalUnsigned(high - field.Low) + u" " + genitive;
}

// Puts "a" before the last part and commas between the others: three parts read "x, y a z". An
// empty list gives an empty text.
std::u16string JoinedCzech(const std::vector<std::u16string>& parts) {
    std::u16string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) out += i + 1 == parts.size() ? u" a " : u", ";
        out += parts[i];
    }
    return out;
}

// The kind must have a RealFormat, since the pointer is dereferenced; RowOfType comes here with
// the four binary real kinds.
std::u16string RealRow(TVariableKind kind, std::uint32_t offset) {
    return FieldsInByte(RealLayoutFields(*KindFacts(kind).RealFormat), offset);
}

// A byte of a whole number of several bytes: "bity 8 až 15 čísla", with the lowest and the
// highest byte named, since a pupil looks for them.
std::u16string WholeByte(std::u16string_view genitive, std::uint32_t offset, std::uint32_t bytes) {
    std::u16string out = u"bity " + DecimalUnsigned(8 * offset) + u" až " + DecimalUnsigned(8 * offset + 7) + u" " +
                         std::u16string(genitive);
    if (offset == 0) out += u" (nejnižší bajt)";
    if (offset + 1 == bytes) out += u" (nejvyšší bajt)";
    return out;
}

// What the top bit of a whole-number type means: its sign, or simply its weight.
std::u16string TopBit(const TTypeFacts& type) {
    // The weight is derived from the range: for a highest value of 255 the integer division gives
    // 127, and adding 1 gives 128.
    if (type.Unsigned())
        return u"; " + std::u16string(type.Name) + u" je bez znaménka, nejvyšší bit má váhu " +
               DecimalUnsigned(type.Range->Highest / 2 + 1);
    return u"; nejvyšší bit je znaménkový (1 = záporné číslo)";
}

// A one-byte type has no bit numbers to tell apart and gets its own wording. Int64 is the one kind
// that needs more than its position, because text fills its two halves differently.
std::u16string WholeRow(const TTypeFacts& type, std::uint32_t offset) {
    const std::uint32_t bytes = KindFacts(type.Kind).StorageSize;
    const std::u16string part = bytes == 1 ? u"celé číslo (všech 8 bitů)" : WholeByte(u"čísla", offset, bytes);
    const bool top = offset + 1 == bytes;
    if (type.Kind != vkInt64) return part + (top ? TopBit(type) : u"");
    // Int64 is read from a 32-bit value: its upper half holds copies of that value's sign bit.
    const std::uint32_t readBytes = kWholeNumberReadBits / 8;
    // This byte is not the top of the variable, yet it holds bit 31, whose value is copied into
    // the bytes above it.
    if (offset + 1 == readBytes)
        return part + u"; při uložení textu je bit 31 znaménkovým bitem přečtené 32bitové hodnoty";
    if (offset < readBytes) return part;
    // Reached for the upper half of Int64: a text of -1 puts $FF into these bytes and a text of 1
    // puts $00. The last byte also gets the note about the sign.
    return part + (top ? TopBit(type) : u"") +
           u"; při uložení textu sem program zapisuje kopie znaménkového bitu přečtené 32bitové hodnoty (rozšíření znaménka), protože text "
           u"čte jen jako 32bitové číslo";
}

std::u16string IntegerOfRealRow(const TTypeFacts& type, std::uint32_t offset) {
    const std::uint32_t bytes = KindFacts(type.Kind).StorageSize;
    const std::u16string part = WholeByte(u"celého čísla", offset, bytes);
    const std::u16string name(type.Name);
    const std::u16string meaning =
        type.Kind == vkScaled64
            ? u"; " + name + u" ukládá hodnotu × " + DecimalUnsigned(kScaledFactor) + u" (pevná řádová čárka)"
            : u"; " + name + u" ukládá hodnotu zaokrouhlenou na celé číslo";
    return part + meaning + (offset + 1 == bytes ? u"; nejvyšší bit je znaménkový" : u"");
}

// The switch names each kind without a default label, so a compiler can warn when a new kind is
// not handled. The offset must lie inside the variable.
std::u16string RowOfType(const TTypeFacts& type, std::uint32_t offset) {
    switch (type.Kind) {
    case vkBoolean:
        return u"logická hodnota ($0 = False, $1 = True)";
    case vkChar16:
        return offset == 0 ? u"nejnižší bajt kódové jednotky UTF-16" : u"nejvyšší bajt kódové jednotky UTF-16";
    case vkShortText:
        // Byte 0 holds the length, so the n-th byte of text is at offset n and counts just when
        // the length is at least n.
        if (offset == 0) return u"bajt délky (počet bajtů textu)";
        return DecimalUnsigned(offset) + u". bajt textu (má význam, jen je-li bajt délky aspoň " +
               DecimalUnsigned(offset) + u")";
    case vkAnsiRef:
    case vkWideRef:
        return WholeByte(u"adresy řetězce", offset, kReferenceSize);
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return WholeRow(type, offset);
    case vkRounded64:
    case vkScaled64:
        return IntegerOfRealRow(type, offset);
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
        return RealRow(type.Kind, offset);
    }
    return {};
}

}  // namespace

// The position must have a type, since the result is dereferenced after the assert.
std::u16string RowFieldNames(std::int32_t position, std::uint32_t offset) {
    const auto type = TypeAt(position);
    assert(type.has_value());
    const std::u16string prefix = u"bajt " + DecimalUnsigned(offset) + u": ";
    const std::uint32_t size = KindFacts(type->Kind).StorageSize;
    // An offset past the variable is ordinary input, because the shown memory block can be longer.
    // It has to return here, before RowOfType, whose texts assume an offset inside the variable.
    if (offset >= size)
        return prefix + u"už nepatří k proměnné, která má jen " + analysis::Bytes(size) + u" (zbytek bloku paměti)";
    return prefix + RowOfType(*type, offset);
}

std::vector<TLayoutField> LayoutFields(TVariableKind kind) {
    const unsigned top = KindFacts(kind).WidthBits() - 1;
    switch (kind) {
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
        return RealLayoutFields(*KindFacts(kind).RealFormat);
    case vkInt8:
    case vkInt16:
    case vkInt32:
        return {{u"číslo", u"čísla", 0, top}};
    case vkInt64:
        // The 32-bit value read, then copies of its sign bit.
        return {{u"číslo", u"čísla", 0, kWholeNumberReadBits - 1},
                {u"rozšíření znaménka", u"rozšíření znaménka", kWholeNumberReadBits, top}};
    case vkRounded64:
    case vkScaled64:
        return {{u"celé číslo", u"celého čísla", 0, top}};
    case vkAnsiRef:
    case vkWideRef:
        return {{u"adresa řetězce", u"adresy řetězce", 0, top}};
    // The bytes of these kinds have separate meanings, which RowOfType names one by one, so there
    // are no bit runs to return.
    case vkBoolean:
    case vkChar16:
    case vkShortText:
        return {};
    }
    return {};
}

std::vector<TLayoutField> RealLayoutFields(const TRealFormat& format) {
    // The names are views of string literals, which live as long as the program, so the returned
    // fields may be kept.
    const auto field = [](std::u16string_view nominative, std::u16string_view genitive, TBitField bits) {
        return TField{nominative, genitive, bits.Low, bits.High()};
    };
    std::vector<TField> fields = {field(u"mantisa", u"mantisy", format.Fraction),
                                  field(u"uložený exponent", u"exponentu", format.Exponent),
                                  field(u"znaménkový bit", u"znaménka", format.Sign)};
    // The 80-bit format stores the integer bit; where it is implied, a field for it would name a
    // bit that does not exist.
    if (format.ExplicitIntegerBit())
        fields.push_back(field(u"explicitní jednička (bit celé části)", u"explicitní jedničky", format.IntegerBit));
    // Sorting by lowest bit frees the result from the order of the list above. FieldsInByte walks
    // it backwards and needs this order to name the highest bits first.
    std::sort(fields.begin(), fields.end(), [](const TField& a, const TField& b) { return a.Low < b.Low; });
    return fields;
}

std::u16string FieldsInByte(const std::vector<TLayoutField>& fields, std::uint32_t offset) {
    const unsigned byteLow = offset * 8;
    const unsigned byteHigh = byteLow + 7;
    std::vector<std::u16string> parts;
    // From the most significant field down, as the bits are shown.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        // Intersects the field with the byte; low above high means they share no bit. In a 64-bit
        // real, byte 6 covers bits 48 to 55: the exponent from bit 52 gives 52 to 55 and the
        // mantissa gives 48 to 51, so the text reads "dolní 4 bity exponentu a horní 4 bity
        // mantisy".
        const unsigned low = std::max(field->Low, byteLow);
        const unsigned high = std::min(field->High, byteHigh);
        if (low <= high) parts.push_back(PartName(*field, low, high));
    }
    return JoinedCzech(parts);
}

}  // namespace bajty
