// Placeholder until the real-number reader lands.
#include "core/real/RealEncoders.h"

#include "core/Errors.h"

namespace bajty {

void EncodeRealValue(TVariableKind, std::u16string_view, char16_t, std::uint8_t*) {
    throw Exception(u"Real numbers cannot be shown yet");
}

}  // namespace bajty
