// What bajty-cli --check prints: the pupil's bytes line by line against the right ones,
// then the diagnosis in Czech.
#pragma once

#include <string>
#include <string_view>

#include "core/VariableKinds.h"
#include "core/teaching/AnswerCheck.h"

namespace bajty::cli {

std::string FormatCheck(TVariableKind kind, std::u16string_view text, const teaching::TAnswerCheck& check);

}  // namespace bajty::cli
