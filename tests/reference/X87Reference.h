// A second reading and storing of real numbers, done on the hardware x87 unit with long double:
// the same steps as the engine's, but each multiply, divide and round is the unit's own
// instruction, so the engine's software arithmetic can be checked against it bit for bit. The
// unit has no 6-byte real: that store is MPFR's (MpfrFloat48). The tests' differential sweeps,
// their oracle test and the real-number fuzz target all use this one reference.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/VariableKinds.h"

namespace bajty::reference {

enum class TReferenceOutcome { Stored, ConvertError, Overflow, InvalidOp };

struct TReferenceStore {
    TReferenceOutcome Outcome = TReferenceOutcome::Stored;
    std::array<std::uint8_t, 10> Bytes{};  // the kind's StorageSize of them are meaningful
};

// Whether long double is the x87 80-bit format on an x87 unit; everything below answers
// nothing (X87ReadRealNumber) or ConvertError elsewhere.
bool HasX87Unit();

// The 80-bit value of the text, or nothing when the text is refused (also for a value beyond
// the 80-bit range). Leaves the unit's control word and flags as it found them.
std::optional<long double> X87ReadRealNumber(std::u16string_view text, char16_t decimalSeparator);

// The bytes of one real kind for a value read by X87ReadRealNumber, or the error it raises.
TReferenceStore X87StoreRealValue(TVariableKind kind, long double value);

// Both steps: what EncodeRealValue must give for the text.
TReferenceStore X87EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator);

}  // namespace bajty::reference
