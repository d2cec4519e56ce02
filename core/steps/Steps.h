// The procedure by hand: the steps a pupil writes on paper from the typed text to the bytes, in
// Czech, each number true of what the program stores.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty {

struct THandProcedure {
    // The heading, then the numbered steps, each continuation indented.
    std::vector<std::u16string> Lines;
    // The bytes the procedure ends in, in address order: the variable's bytes, or for a reference
    // kind the heap string's bytes from its header to the terminating zero.
    std::vector<std::uint8_t> PaperBytes;
    // Whether the program stored exactly those bytes; where not, the lines say why and show both.
    bool SameAsStored = true;
};

// The procedure for the text as a display of the list position stored it: stored is the
// variable's first byte (a reference kind's heap string is read through env.Heap). The position
// must have a type, and the text must be one that the type took.
THandProcedure HandProcedure(std::int32_t position, std::u16string_view text, const std::uint8_t* stored,
                             const TEncodingEnvironment& env);

}  // namespace bajty
