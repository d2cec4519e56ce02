// The six real-number kinds: one reading into the 80-bit format, then each kind's pack.
// The flags are looked at once, after the pack; only then is anything written.
#include "core/real/RealEncoders.h"

#include <array>
#include <cassert>
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/real/Float80.h"
#include "core/real/RealNumber.h"
#include "core/real/RealStores.h"

namespace bajty {
namespace {

// The pack runs while the arguments are evaluated, and flags comes by reference, so the checks see
// what that pack has just set. The bytes may be meaningless until both checks pass.
template <std::size_t Size>
TOutcome StoreChecked(const std::array<std::uint8_t, Size>& bytes, const TFloatFlags& flags, std::uint8_t* out) {
    // Overflow wins if both flags are set.
    if (flags.Overflow) return TFailure::Overflow;
    if (flags.Invalid) return TFailure::InvalidOp;
    std::memcpy(out, bytes.data(), Size);
    return Done;
}

}  // namespace

TOutcome StoreReal(TVariableKind kind, const TFloat80& value, std::uint8_t* bytes) {
    TFloatFlags flags;
    switch (kind) {
    case vkFloat32:
        return StoreChecked(LittleEndianBytes<4>(RoundToFloat32(value, flags)), flags, bytes);
    case vkFloat48:
        return StoreChecked(PackFloat48(value, flags), flags, bytes);
    case vkFloat64:
        return StoreChecked(LittleEndianBytes<8>(RoundToFloat64(value, flags)), flags, bytes);
    case vkFloat80:
        // Nothing is left to round at 80 bits and no flag can be set here, so this case always
        // succeeds, even for an infinity.
        return StoreChecked(Float80Bytes(value), flags, bytes);
    case vkRounded64:
        // The cast keeps the two's complement bits: a result of -2 is stored as FE and seven FF
        // bytes.
        return StoreChecked(LittleEndianBytes<8>(static_cast<std::uint64_t>(RoundToInt64(value, flags))), flags, bytes);
    // With the factor 10000, 1.5 becomes 15000, stored as 98 3A and six zero bytes.
    case vkScaled64:
        return StoreChecked(LittleEndianBytes<8>(static_cast<std::uint64_t>(ScaleToInt64(value, flags))), flags, bytes);
    // Listed without a default, so that a compiler can warn when a new kind is not handled.
    case vkBoolean:
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
    case vkChar16:
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        break;
    }
    assert(false && "not a real-number kind");
    return Done;
}

TOutcome TryEncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator,
                            std::uint8_t* bytes) {
    // The narrower kinds are rounded twice: here to 64 significant bits, then to their own width
    // in StoreReal.
    const TResult<TFloat80> read = TryReadRealNumber(text, decimalSeparator);
    if (!read) return read.Failure();
    return StoreReal(kind, *read, bytes);
}

TOutcome TryEncodeRealValue(TVariableKind kind, std::string_view asciiText, char16_t decimalSeparator,
                            std::uint8_t* bytes) {
    const TResult<TFloat80> read = TryReadRealNumber(asciiText, decimalSeparator);
    if (!read) return read.Failure();
    return StoreReal(kind, *read, bytes);
}

void EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator, std::uint8_t* bytes) {
    // A refusal leaves bytes as they were, even though it ends in Raise.
    const TOutcome outcome = TryEncodeRealValue(kind, text, decimalSeparator, bytes);
    if (!outcome) Raise(outcome.Failure(), text);
}

}  // namespace bajty
