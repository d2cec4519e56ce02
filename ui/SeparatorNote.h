// The line that the report of a real number adds when the value holds a "." or "," that is
// not the decimal separator in force: which separator the program reads, and from where.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TypeCatalogue.h"

namespace bajty {

// Nothing for a kind that is not a real number, or for a value without such a character.
std::optional<std::u16string> SeparatorNote(TVariableKind kind, std::u16string_view text, char16_t separator);

}  // namespace bajty
