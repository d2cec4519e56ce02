// One page comparing a text stored in every type of the list: the bytes of each with their
// fields patterned, the value stored and whether it is exact.
#pragma once

#include <string_view>

#include "core/Storage.h"
#include "figures/Scene.h"

namespace bajty::figures {

TPage AllKindsPage(std::u16string_view text, const TEncodingEnvironment& env, const TTextMeasure& measure);

}  // namespace bajty::figures
