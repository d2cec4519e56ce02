// Any text as a declaration: refused with a Czech text, or laid out so that every byte belongs to
// one field or to padding, each field aligned within its record and inside the record, and
// the record no larger than its block; its values stored into a block of exactly its size.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/records/RecordLayout.h"
#include "core/records/RecordParser.h"
#include "core/records/RecordTexts.h"
#include "core/records/RecordValues.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/TestHeap.h"

namespace {

using namespace bajty;
using namespace bajty::records;
using bajty::fuzz::Require;

// Within each record, each field at a multiple of its alignment, after the one before it. (In a
// packed C struct a nested struct may lie anywhere, so the check is within the record.)
void CheckRecords(const TTypeNode& node, const std::u16string& text) {
    if (node.Shape == TTypeNode::TShape::Array) CheckRecords(node.Element[0], text);
    if (node.Shape != TTypeNode::TShape::Record) return;
    std::uint32_t end = 0;
    for (std::size_t i = 0; i < node.Fields.size(); ++i) {
        const std::uint32_t alignment = std::min(node.Fields[i].Type.Alignment, node.Cap);
        Require(node.Offsets[i] % alignment == 0 && node.Offsets[i] >= end, "a field aligned after the last", text);
        end = node.Offsets[i] + node.Fields[i].Type.Size;
        CheckRecords(node.Fields[i].Type, text);
    }
    Require(end <= node.Size && node.Size % node.Alignment == 0, "a record's size rounded", text);
}

void CheckLayout(const TRecordLayout& layout, const std::u16string& text) {
    Require(layout.Size >= 1 && layout.Size <= kMaxRecordSize, "the record fits its block", text);
    Require(layout.Size % layout.Alignment == 0 && layout.FieldsEnd <= layout.Size, "the size is rounded", text);
    std::uint64_t owned = 0;
    for (const TLaidField& field : layout.Fields) {
        Require(field.Offset + field.Type->Size <= layout.Size, "a field inside the record", text);
        owned += field.Type->Size;
    }
    for (const TPadding& padding : layout.Paddings) owned += padding.Size;
    Require(owned == layout.Size, "every byte belongs to one field or to padding, none to two", text);
    for (std::uint32_t offset = 0; offset < layout.Size; ++offset) {
        const TByteOwner& owner = layout.Bytes[offset];
        const bool padding = owner.What == TByteOwner::TWhat::Padding;
        Require(owner.Index < (padding ? layout.Paddings.size() : layout.Fields.size()), "a byte's owner exists", text);
        Require(!ByteLabel(layout, offset).empty(), "a byte's label", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bajty::fuzz::TFuzzInput input(data, size);
    const std::u16string text = input.RestAsText();
    const TParsedDeclaration parsed = ParseDeclaration(text);
    if (!parsed.Declaration) {
        Require(!parsed.Refusal.empty(), "a refusal says why", text);
        return 0;
    }
    const TRecordLayout layout = LayOut(*parsed.Declaration);
    CheckLayout(layout, text);
    CheckRecords(parsed.Declaration->Type, text);
    FieldLines(layout, parsed.Declaration->Notation);
    SizeLines(layout, *parsed.Declaration);
    // Every field's zero and a small whole number: the encoders write inside the block only,
    // which the heap's poisoned neighbours would show under the sanitizer.
    testing::TTestHeap heap(0x00400000, 16 * kMaxRecordSize);
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    const TStoredRecord stored = StoreRecord(layout, std::vector<std::u16string>(layout.Fields.size(), u"1"), env);
    Require(stored.Block.Bytes != nullptr && stored.Block.Size == layout.Size, "the values are stored", text);
    return 0;
}
