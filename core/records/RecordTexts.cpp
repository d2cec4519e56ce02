// Every number in these texts comes from the layout itself.
#include "core/records/RecordTexts.h"

#include "core/analysis/CzechText.h"

namespace bajty::records {

using analysis::Bytes;
using analysis::DecimalUnsigned;

// Turns a finished layout into the Czech lines shown to the user. ByteLabel explains a single byte
// through its owner entry, FieldLines lists the named fields, and SizeLines explains the total
// size and alignment. They only read the layout and the type tree. Since the named fields point
// into the declaration, it must still exist when their lines are made, and SizeLines needs the
// very declaration its layout came from.
std::u16string FieldTypeName(const TFieldType& type) {
    return type.Name == kCPointerName ? u"ukazatel" : std::u16string(type.Name);
}

// Recurses through array elements but does not descend into a record, which is shortened to an
// ellipsis.
std::u16string TypeText(const TTypeNode& type, TNotation notation) {
    switch (type.Shape) {
    case TTypeNode::TShape::Scalar:
        return FieldTypeName(*type.Scalar);
    case TTypeNode::TShape::Array: {
        const std::u16string element = TypeText(type.Element[0], notation);
        if (notation == TNotation::C) return element + u"[" + DecimalUnsigned(type.Count) + u"]";
        // The upper bound is rebuilt from the count: low 1 with 3 elements gives 1 + 3 - 1 = 3, so
        // "array[1..3] of Word".
        return u"array[" + analysis::Decimal(type.LowBound) + u".." +
               analysis::Decimal(type.LowBound + type.Count - 1) + u"] of " + element;
    }
    case TTypeNode::TShape::Record:
        if (notation == TNotation::C) return type.Cap == 1 ? u"struct __attribute__((packed)) { … }" : u"struct { … }";
        // Goes by the cap and not by the keyword, so a record under {$A1} or inside a packed one
        // also reads as packed.
        return type.Cap == 1 ? u"packed record … end" : u"record … end";
    }
    return {};
}

std::u16string ByteLabel(const TRecordLayout& layout, std::uint32_t offset) {
    // The offset is not checked and must be below layout.Size.
    const TByteOwner& owner = layout.Bytes[offset];
    // Index points into Paddings for this kind and into Fields for the other two, so the kind has
    // to be tested before the index is used.
    if (owner.What == TByteOwner::TWhat::Padding) return u"výplň: " + layout.Paddings[owner.Index].Reason;
    const TLaidField& field = layout.Fields[owner.Index];
    // A one-byte field has no byte number worth telling.
    if (field.Type->Size == 1) return field.Path;
    // Bytes are numbered from 0: with a Word w at offset 4, offset 5 reads as byte 1 of w.
    const std::u16string label = field.Path + u", bajt " + DecimalUnsigned(owner.ByteInField);
    return owner.What == TByteOwner::TWhat::Unused ? label + u", nevyužitý" : label;
}

std::vector<std::u16string> FieldLines(const TRecordLayout& layout, TNotation notation) {
    std::vector<std::u16string> lines;
    for (const TNamedField& field : layout.Named) {
        const TTypeNode& type = *field.Type;
        // A composite type is the notation's own text, quoted as code.
        const std::u16string typeText = type.Shape == TTypeNode::TShape::Scalar
                                            ? TypeText(type, notation)
                                            : analysis::Quoted(TypeText(type, notation));
        // The run is given by its first and last byte, hence the - 1: 4 bytes at offset 8 are
        // bytes 8 to 11.
        std::u16string line = field.Path + u" (" + typeText + u"): " +
                              analysis::ByteRun(field.Offset, field.Offset + type.Size - 1) + u", " + Bytes(type.Size);
        // Among the listed types this holds for the C long double, with 10 of its 16 bytes used.
        // An array of them gets no such remark.
        if (type.Shape == TTypeNode::TShape::Scalar && type.Scalar->ValueSize() < type.Size)
            line += u" (" + Bytes(type.Scalar->ValueSize()) + u" hodnoty, zbylé nevyužité)";
        lines.push_back(line + u", zarovnání na " + Bytes(field.Alignment));
    }
    return lines;
}

namespace {

std::u16string AlignmentReason(const TTypeNode& record, TNotation notation) {
    // Comes first because 1 is also below kNoCap and would otherwise get the wording for a set
    // alignment.
    if (record.Cap == 1)
        return notation == TNotation::C ? u"struktura je packed, pole leží těsně za sebou, bez výplně"
                                        : u"záznam je packed, pole leží těsně za sebou, bez výplně";
    const std::u16string largest = u"největší zarovnání jeho polí";
    // The limit is mentioned whenever one is set, even if no field reaches it: a lone Byte under
    // {$A4} is still aligned to 1.
    if (record.Cap < kNoCap)
        return largest + u", nejvýše " + DecimalUnsigned(record.Cap) + u" podle nastavení zarovnání záznamu";
    return largest;
}

}  // namespace

std::vector<std::u16string> SizeLines(const TRecordLayout& layout, const TRecordDeclaration& declaration) {
    std::uint32_t padding = 0;
    // Includes padding inside nested records and array elements, which the layout lists
    // separately. Unused bytes of a long double belong to their field and are not added.
    for (const TPadding& p : layout.Paddings) padding += p.Size;
    std::vector<std::u16string> lines;
    lines.push_back(u"Velikost záznamu: " + Bytes(layout.Size) +
                    (padding == 0 ? u", bez výplně" : u", z toho výplň " + Bytes(padding)));
    lines.push_back(u"Zarovnání záznamu: " + Bytes(layout.Alignment) + u" (" +
                    AlignmentReason(declaration.Type, declaration.Notation) + u")");
    // FieldsEnd is one past the last field, so the last byte is one less. It cannot be 0, since a
    // record has at least one field.
    const std::u16string end = u"Poslední pole končí bajtem " + DecimalUnsigned(layout.FieldsEnd - 1) + u"; ";
    // Equal means rounding added nothing. Otherwise, with fields ending at 9 and an alignment of
    // 4, the text explains the step from 9 to 12.
    if (layout.FieldsEnd == layout.Size) {
        lines.push_back(end + Bytes(layout.Size) + u" už je násobek " + DecimalUnsigned(layout.Alignment));
    } else {
        lines.push_back(end + Bytes(layout.FieldsEnd) + u" se zaokrouhlí nahoru na " + DecimalUnsigned(layout.Size) +
                        u", nejbližší vyšší násobek " + DecimalUnsigned(layout.Alignment) +
                        u", aby v poli prvků takových záznamů leželo zarovnané každé pole");
    }
    return lines;
}

}  // namespace bajty::records
