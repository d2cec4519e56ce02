// The six real-number kinds: one reading into the 80-bit format, then each kind's pack.
// The flags are looked at once, after the pack (the 6-byte real raises its own overflow);
// only then is anything written.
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

template <std::size_t Size>
void StoreChecked(const std::array<std::uint8_t, Size>& bytes, const TFloatFlags& flags, std::uint8_t* out) {
    if (flags.Overflow) throw EOverflow();
    if (flags.Invalid) throw EInvalidOp();
    std::memcpy(out, bytes.data(), Size);
}

}  // namespace

void EncodeRealValue(TVariableKind kind, std::u16string_view text, char16_t decimalSeparator, std::uint8_t* bytes) {
    const TFloat80 value = ReadRealNumber(text, decimalSeparator);
    TFloatFlags flags;
    switch (kind) {
    case vkFloat32:
        StoreChecked(LittleEndianBytes<4>(RoundToFloat32(value, flags)), flags, bytes);
        break;
    case vkFloat48:
        StoreChecked(EncodeFloat48(value), flags, bytes);
        break;
    case vkFloat64:
        StoreChecked(LittleEndianBytes<8>(RoundToFloat64(value, flags)), flags, bytes);
        break;
    case vkFloat80:
        StoreChecked(Float80Bytes(value), flags, bytes);
        break;
    case vkRounded64:
        StoreChecked(LittleEndianBytes<8>(static_cast<std::uint64_t>(RoundToInt64(value, flags))), flags, bytes);
        break;
    case vkScaled64:
        StoreChecked(LittleEndianBytes<8>(static_cast<std::uint64_t>(ScaleToInt64(value, flags))), flags, bytes);
        break;
    case vkBoolean:
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
    case vkChar16:
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        assert(false && "not a real-number kind");
    }
}

}  // namespace bajty
