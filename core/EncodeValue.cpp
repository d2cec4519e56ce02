// Dispatch of EncodeValue to the family that owns each kind.
#include "core/EncodeValue.h"

#include "core/real/RealEncoders.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty {

std::optional<std::u16string> EncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                          const TEncodingEnvironment& env) {
    switch (kind) {
    case vkBoolean:
        EncodeBoolean(text, block.Bytes);
        return std::nullopt;
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        EncodeWholeNumber(kind, text, block.Bytes);
        return std::nullopt;
    case vkChar16:
        return EncodeChar16(text, block.Bytes);
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
        EncodeRealValue(kind, text, env.DecimalSeparator, block.Bytes);
        return std::nullopt;
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        EncodeStringValue(kind, text, block, env);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace bajty
