// What each part of a variable's bytes is, for the figures, and how it is filled: a colour
// and a hatch of its own, so that the parts stay apart in black and white.
#pragma once

#include "figures/Scene.h"

namespace bajty::figures {

enum class TFieldRole {
    Sign,
    Exponent,
    Fraction,
    IntegerBit,
    Number,
    SignExtension,
    TruthValue,
    CodeUnit,
    LengthByte,
    Characters,
    Address,
    ElementSize,
    Length,
    TerminatingZero,
    RestOfBlock,
};

TFill FillOf(TFieldRole role);
// The darker colour of the role's brackets and hatch.
TColor InkOf(TFieldRole role);

}  // namespace bajty::figures
