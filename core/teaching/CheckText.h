// The text of a checked answer, as bajty-cli --check prints it and the web page shows it: the
// pupil's bytes line by line against the right ones, then the diagnosis in Czech.
#pragma once

#include <string>
#include <string_view>

#include <cstdint>

#include "core/VariableKinds.h"
#include "core/teaching/AnswerCheck.h"

namespace bajty::teaching {

// For the type at the list position (which must have one).
std::u16string CheckText(std::int32_t position, std::u16string_view text, const TAnswerCheck& check);
std::u16string CheckText(TVariableKind, std::u16string_view, const TAnswerCheck&) = delete;

}  // namespace bajty::teaching
