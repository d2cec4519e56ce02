// The values worksheets are made of, chosen to teach: halves, denormals, limits, wrap-around,
// 0,1 and the texts whose bytes surprise. Real-number values are written with a comma.
#pragma once

#include <string_view>
#include <vector>

#include "core/VariableKinds.h"

namespace bajty::teaching {

struct TTaskValue {
    std::u16string_view Text;
    // 0, 1 and their like: a sheet has at most one task on such a value.
    bool Trivial = false;
};

// The values a kind's tasks are drawn from.
const std::vector<TTaskValue>& TeachingValues(TVariableKind kind);

// Whole numbers for "what does 1000 become" in the width of vkInt8 or vkInt16: each out of the
// signed type's range, and each stored with the sign bit set.
const std::vector<TTaskValue>& WrapAroundValues(TVariableKind kind);

// Texts with letters that code page 1250 has and letters it lacks.
const std::vector<TTaskValue>& CodePageTexts();

}  // namespace bajty::teaching
