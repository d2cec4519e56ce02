// The true functions of the differential sweeps: the reader's steps and the six stores done
// by MPFR at 64 bits with the x87 exponent range (and, through tests/reference, by the hardware
// x87 unit where there is one).
// Each gives, per kind, what EncodeAsText gives: bytes in hex or the error's class.
#pragma once

#include <array>
#include <string>

#include "tests/real/RealTextGenerator.h"

namespace bajty::testing {

// In the order of kRealKinds. An empty text: this reference has no answer for that kind.
using TRealOutcomes = std::array<std::string, 6>;

// The exponent as the rule reads it: digits only while below 500. False when digits are left over.
bool ReadExponentByTheRule(const TGeneratedReal& number, long& exponent);

// Sets MPFR's exponent range to the 80-bit format's for as long as it lives.
class TMpfrReference {
public:
    TMpfrReference();
    ~TMpfrReference();
    TMpfrReference(const TMpfrReference&) = delete;
    TMpfrReference& operator=(const TMpfrReference&) = delete;
    TRealOutcomes Outcomes(const TGeneratedReal& number);

private:
    struct TState;
    TState* state_;
};

}  // namespace bajty::testing
