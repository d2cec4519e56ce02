// The one place of the layout rules: a field at the next multiple of its alignment, capped by
// its record; a record as large as its fields, rounded up to its alignment.
#include "core/records/RecordLayout.h"

#include <algorithm>
#include <cassert>

#include "core/analysis/CzechText.h"

namespace bajty::records {
namespace {

// Computes where the bytes of a record go, in two passes. The node builders work bottom-up: they
// take finished elements or fields and fix the size, alignment and offsets of the type around
// them. LayOut then walks the finished tree top-down, turning relative offsets into absolute ones
// and noting for the bytes which field or padding owns them. The walk takes offsets from the tree
// and does not work them out again, so a change of the rules belongs in the builders.
constexpr std::uint32_t RoundUp(std::uint32_t offset, std::uint32_t alignment) {
    // Integer division drops the remainder: offset 5 at alignment 4 gives 8 / 4 * 4 = 8, and 8
    // stays 8 because 11 / 4 is 2. The alignment must not be 0.
    return (offset + alignment - 1) / alignment * alignment;
}

std::uint32_t FieldAlignment(const TTypeNode& record, const TRecordField& field) {
    // The cap can only lower an alignment: a Double of 8 under a cap of 4 gets 4, and under a cap
    // of 1 it may start at any byte.
    return std::min(field.Type.Alignment, record.Cap);
}

std::u16string ElementPath(const std::u16string& path, std::int64_t index) {
    return path + u"[" + analysis::Decimal(index) + u"]";
}

// Emits the fields, paddings and byte owners of a node placed at `base`.
class TLayoutWriter {
public:
    explicit TLayoutWriter(TRecordLayout& out) : out_(out) {}

    // Recurses down to the scalars. `base` is absolute within the outermost record, and
    // `alignment` is the already capped one of the enclosing field, which array elements share.
    void Place(const TTypeNode& node, std::uint32_t base, const std::u16string& path, std::uint32_t alignment,
               bool named) {
        switch (node.Shape) {
        case TTypeNode::TShape::Scalar:
            PlaceScalar(*node.Scalar, base, path, alignment);
            break;
        case TTypeNode::TShape::Array:
            // Elements lie one element size apart. An array[1..3] of Word at base 4 puts [1] at 4,
            // [2] at 6 and [3] at 8. They are passed as unnamed, so fields of records inside an
            // array get no entry in Named.
            for (std::uint32_t i = 0; i < node.Count; ++i)
                Place(node.Element[0], base + i * node.Element[0].Size, ElementPath(path, node.LowBound + i), alignment,
                      false);
            break;
        case TTypeNode::TShape::Record:
            PlaceRecord(node, base, path, named);
            break;
        }
    }

private:
    void PlaceScalar(const TFieldType& type, std::uint32_t base, const std::u16string& path, std::uint32_t alignment) {
        // Taken before the push, so it is the index the new entry will have.
        const auto index = static_cast<std::uint32_t>(out_.Fields.size());
        out_.Fields.push_back({path, &type, base, alignment});
        // A C long double takes 16 bytes for a 10-byte value, so its bytes 0 to 9 become Field and
        // 10 to 15 Unused.
        for (std::uint32_t i = 0; i < type.Size; ++i)
            out_.Bytes[base + i] = {i < type.ValueSize() ? TByteOwner::TWhat::Field : TByteOwner::TWhat::Unused, index,
                                    i};
    }

    void PlaceRecord(const TTypeNode& record, std::uint32_t base, const std::u16string& path, bool named) {
        // Relative to this record, like Offsets; `base` is added only on output.
        std::uint32_t end = 0;
        for (std::size_t i = 0; i < record.Fields.size(); ++i) {
            const TRecordField& field = record.Fields[i];
            const std::u16string fieldPath = path.empty() ? field.Name : path + u"." + field.Name;
            const std::uint32_t alignment = FieldAlignment(record, field);
            const std::uint32_t offset = record.Offsets[i];
            // A Byte followed by an Integer leaves end at 1 and the next offset at 4, so bytes 1
            // to 3 become padding.
            if (offset > end)
                Pad(base + end, offset - end, u"zarovnání pole " + fieldPath + u" na " + analysis::Bytes(alignment));
            // Pushed before descending, so "c" comes ahead of "c.x". The entry points into the
            // declaration's own tree, which must therefore stay alive while Named is used.
            if (named) out_.Named.push_back({fieldPath, &field.Type, base + offset, alignment});
            Place(field.Type, base + offset, fieldPath, alignment, named);
            end = offset + field.Type.Size;
        }
        // An Integer and a Byte end at 5 while the size is 8, which leaves 3 bytes here. A nested
        // record reports its own tail, so the outer one does not count it again.
        if (record.Size > end)
            Pad(base + end, record.Size - end,
                u"konec záznamu" + (path.empty() ? u"" : u" " + path) + u", velikost zaokrouhlená na násobek " +
                    analysis::DecimalUnsigned(record.Alignment));
    }

    void Pad(std::uint32_t offset, std::uint32_t size, std::u16string reason) {
        const auto index = static_cast<std::uint32_t>(out_.Paddings.size());
        out_.Paddings.push_back({offset, size, std::move(reason)});
        for (std::uint32_t i = 0; i < size; ++i) out_.Bytes[offset + i] = {TByteOwner::TWhat::Padding, index, i};
    }

    TRecordLayout& out_;
};

}  // namespace

TTypeNode ScalarNode(const TFieldType& type) {
    TTypeNode node;
    // Keeps only the address, so `type` must outlive the node; the parser passes entries of the
    // constant type tables.
    node.Scalar = &type;
    node.Size = type.Size;
    node.Alignment = type.Alignment;
    return node;
}

TTypeNode ArrayNode(TTypeNode element, std::int64_t lowBound, std::uint32_t count) {
    assert(count >= 1);
    TTypeNode node;
    node.Shape = TTypeNode::TShape::Array;
    node.LowBound = lowBound;
    node.Count = count;
    node.Size = count * element.Size;
    node.Alignment = element.Alignment;
    // One element describes them all, whatever the count. The move comes last because the size and
    // alignment are read from the element above.
    node.Element.push_back(std::move(element));
    return node;
}

TTypeNode RecordNode(std::vector<TRecordField> fields, std::uint32_t cap) {
    assert(!fields.empty());
    TTypeNode node;
    node.Shape = TTypeNode::TShape::Record;
    // Must be set before the loop, since FieldAlignment reads it from the node.
    node.Cap = cap;
    node.Fields = std::move(fields);
    // Byte, Integer, Byte without a cap get offsets 0, 4 and 8, end at 9 and round up to 12. Under
    // a cap of 2 they get 0, 2 and 6, end at 7 and round up to 8.
    std::uint32_t end = 0;
    for (const TRecordField& field : node.Fields) {
        const std::uint32_t alignment = FieldAlignment(node, field);
        node.Offsets.push_back(RoundUp(end, alignment));
        end = node.Offsets.back() + field.Type.Size;
        node.Alignment = std::max(node.Alignment, alignment);
    }
    node.Size = RoundUp(end, node.Alignment);
    return node;
}

TRecordLayout LayOut(const TRecordDeclaration& declaration) {
    const TTypeNode& record = declaration.Type;
    assert(record.Shape == TTypeNode::TShape::Record);
    TRecordLayout layout;
    layout.Size = record.Size;
    layout.Alignment = record.Alignment;
    layout.FieldsEnd = record.Offsets.back() + record.Fields.back().Type.Size;
    // The writer stores by index and does not grow the vector, so it must have its full size
    // before Place runs.
    layout.Bytes.resize(record.Size);
    TLayoutWriter(layout).Place(record, 0, u"", record.Alignment, true);
    return layout;
}

}  // namespace bajty::records
