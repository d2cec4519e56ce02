// Dispatch of EncodeValue to the family that owns each kind.
#include "core/EncodeValue.h"

#include <cassert>
#include <type_traits>

#include "core/Errors.h"
#include "core/real/RealEncoders.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty {
namespace {

// Carries a step's refusal on unchanged and turns its success into an empty echo, for the kinds
// that store no character to show.
TResult<TCharEcho> NoEcho(const TOutcome& outcome) {
    if (!outcome) return outcome.Failure();
    return TCharEcho();
}

// One dispatch for both widths of text: TText is std::u16string_view or std::string_view, and the
// encoders are called with whichever it is.
template <typename TText>
TResult<TCharEcho> Encode(TVariableKind kind, TText text, const TStorageBlock& block, const TEncodingEnvironment& env) {
    switch (kind) {
    case vkBoolean:
        // No refusal is passed on for this kind; the result is an empty echo whatever the text.
        EncodeBoolean(text, block.Bytes);
        return TCharEcho();
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return NoEcho(EncodeWholeNumber(kind, text, block.Bytes));
    case vkChar16: {
        const TResult<char16_t> unit = EncodeChar16(text, block.Bytes);
        if (!unit) return unit.Failure();
        return TCharEcho(*unit);
    }
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
    case vkRounded64:
    case vkScaled64:
        return NoEcho(TryEncodeRealValue(kind, text, env.DecimalSeparator, block.Bytes));
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        // The string encoder is called for UTF-16 text only. For byte text this branch is
        // discarded at compile time, and the text kinds break out to the assert below.
        if constexpr (std::is_same_v<TText, std::u16string_view>)
            return NoEcho(EncodeStringValue(kind, text, block, env));
        break;
    }
    assert(false && "a kind that does not take this text");
    return TCharEcho();
}

}  // namespace

TResult<TCharEcho> TryEncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                  const TEncodingEnvironment& env) {
    return Encode(kind, text, block, env);
}

TResult<TCharEcho> TryEncodeValue(TVariableKind kind, std::string_view asciiText, const TStorageBlock& block,
                                  const TEncodingEnvironment& env) {
    // The caller must have asked TakesAsciiBytes first, since the text kinds have no encoder for
    // byte text.
    assert(TakesAsciiBytes(kind));
    return Encode(kind, asciiText, block, env);
}

std::optional<std::u16string> EncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                          const TEncodingEnvironment& env) {
    // The text is handed over a second time because a failure is only a number, while some
    // messages quote what was typed.
    const TCharEcho echo = ValueOrRaise(TryEncodeValue(kind, text, block, env), text);
    if (!echo) return std::nullopt;
    // Built by count, so a stored unit of zero still gives a text of length one.
    return std::u16string(1, *echo);
}

}  // namespace bajty
