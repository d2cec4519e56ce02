// The mistakes shown on the pupil's own value: the sentence after a mistake's explanation that
// works the rule out on the number or the character of the task.
#pragma once

#include <string>

#include "core/teaching/Mistakes.h"

namespace bajty::teaching::example {

std::u16string DecimalDigitsAsHex(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string SignExtended(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string NotCutToWidth(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string HexDigitsFromTheLeft(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string CurrencyScaled(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string CharInSystemCodePage(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string CharInUtf8(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string TrueExponent(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string CharCode(const TBytes& right, const TBytes& made, const TMistakeContext& context);
std::u16string SystemCodePage(const TBytes& right, const TBytes& made, const TMistakeContext& context);

}  // namespace bajty::teaching::example
