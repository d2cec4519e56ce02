// What both notations' parsers check as they build a record: the nesting, the sizes, the
// names of a record's fields.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/records/DeclarationReader.h"
#include "core/records/RecordLayout.h"

namespace bajty::records {

class TDeclarationBuilder {
public:
    explicit TDeclarationBuilder(TDeclarationReader& reader) : reader_(reader) {}

    // Counts one more level of records and arrays at `at`; refuses past kMaxNesting.
    void Enter(const TToken& at);
    void Leave() { --depth_; }

    // The array of `count` elements; refuses a count of 0 or one whose bytes exceed the block.
    TTypeNode Array(TTypeNode element, std::int64_t lowBound, std::int64_t count, const TToken& name);
    // The record; refuses one without fields, a name given twice, bytes exceeding the block.
    TTypeNode Record(std::vector<TRecordField> fields, std::uint32_t cap, const TToken& at,
                     const std::vector<TToken>& names);

    TDeclarationReader& Reader() { return reader_; }

private:
    // "záznam by zabíral 5000 bajtů, blok paměti pro záznam má ale nejvýše 4096 bajtů".
    void CheckSize(std::uint64_t size, const TToken& at, std::u16string_view subject, std::u16string_view detail);

    TDeclarationReader& reader_;
    std::uint32_t depth_ = 0;
};

TRecordDeclaration ParseRecordNotation(TDeclarationReader& reader);
TRecordDeclaration ParseCStruct(TDeclarationReader& reader);

}  // namespace bajty::records
