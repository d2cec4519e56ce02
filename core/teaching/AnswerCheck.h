// A pupil's bytes against the right ones: which bits are wrong, and which known mistake
// (or pair of mistakes) turns the right bytes into the pupil's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/teaching/Mistakes.h"

namespace bajty::teaching {

struct TAnswerCheck {
    TBytes Right;
    TBytes Given;
    // The mistakes that give the pupil's bytes, in the order they were made: one, or one and
    // then the reversed byte order; empty when the answer is right or no mistake gives it.
    std::vector<const TMistake*> Diagnosis;
    // What each mistake of the diagnosis means, on the pupil's value.
    std::vector<std::u16string> Explanations;

    bool IsRight() const { return Right == Given; }
    // The wrong bits of byte i, as a mask; all eight for a byte missing or one too many.
    std::uint8_t WrongBits(std::size_t i) const;
    std::size_t ByteCount() const { return std::max(Right.size(), Given.size()); }
};

TAnswerCheck CheckAnswer(const TBytes& right, const TBytes& given, const TMistakeContext& context);

// What the wrong bits mean, one line per field (or per byte where the kind names its bytes
// one by one): "exponent: 2 bity ze 8, v odpovědi 01111110, správně 01111111".
// For the type at the list position (which must have one).
std::vector<std::u16string> WrongFields(const TAnswerCheck& check, std::int32_t position);
// A kind would convert to a position silently.
std::vector<std::u16string> WrongFields(const TAnswerCheck&, TVariableKind) = delete;

}  // namespace bajty::teaching
