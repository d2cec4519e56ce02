// What a fuzz target does when the code under test breaks a rule: say which rule and abort,
// so libFuzzer keeps the input as a crash artefact.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace bajty::fuzz {

[[noreturn]] inline void Violated(std::string_view rule, std::u16string_view text = {}) {
    std::fprintf(stderr, "\n*** %.*s\n*** text (UTF-8, lone surrogates as U+FFFD): \"%s\"\n",
                 static_cast<int>(rule.size()), rule.data(), Utf16ToUtf8(text).c_str());
    std::abort();
}

inline void Require(bool holds, std::string_view rule, std::u16string_view text = {}) {
    if (!holds) Violated(rule, text);
}

}  // namespace bajty::fuzz
