// What bajty-cli --check prints: the pupil's bytes line by line against the right ones,
// then the diagnosis in Czech.
#pragma once

#include <string>
#include <string_view>

#include <cstdint>

#include "core/VariableKinds.h"
#include "core/teaching/AnswerCheck.h"

namespace bajty::figures {

// For the type at the list position (which must have one).
std::string FormatCheck(std::int32_t position, std::u16string_view text, const teaching::TAnswerCheck& check);
std::string FormatCheck(TVariableKind, std::u16string_view, const teaching::TAnswerCheck&) = delete;

}  // namespace bajty::figures
