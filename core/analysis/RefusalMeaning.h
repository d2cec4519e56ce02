// What a refused text's report means for the type the pupil picked, in Czech: the reports stay
// the system's own English texts, and a pupil reads this line after them.
#pragma once

#include <string>

#include "core/Errors.h"
#include "core/TypeNames.h"

namespace bajty {

// "text není celé číslo v platném zápisu, …": the reasons the type's family has for the error,
// with the type's range where the report is about it. Numbers use `separator`.
std::u16string RefusalMeaning(const TTypeFacts& type, const Exception& error, char16_t separator);

// "Rozbor: hlášení „…“ znamená, že …": the line a pupil reads under the report.
std::u16string RefusalAnalysisLine(const TTypeFacts& type, const Exception& error, char16_t separator);

}  // namespace bajty
