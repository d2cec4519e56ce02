// Reading a declaration in either notation: `record … end` (`packed record`, `{$A4}` before it)
// or a C `struct { … }`; the notation is told by the first word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/RecordType.h"

namespace bajty::records {

struct TParsedDeclaration {
    std::optional<TRecordDeclaration> Declaration;
    std::u16string Refusal;  // in Czech, with the column of the fault; empty when read
};

TParsedDeclaration ParseDeclaration(std::u16string_view text);

}  // namespace bajty::records
