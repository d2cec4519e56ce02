// The one door from the memory view to the encoders of every kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Failure.h"
#include "core/Storage.h"
#include "core/TypeCatalogue.h"

namespace bajty {

// The code unit vkChar16 stored, which the value edit is set to; the other kinds have none.
// One word, so that it passes between the steps in a register.
class TCharEcho {
public:
    constexpr TCharEcho() = default;
    constexpr explicit TCharEcho(char16_t unit) : code_(unit) {}
    constexpr bool has_value() const { return code_ != kNone; }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr char16_t operator*() const { return static_cast<char16_t>(code_); }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::uint32_t code_ = kNone;
};

// Writes the kind's bytes from the block's first byte, never past the kind's StorageSize.
// The text arrives exactly as typed. Refuses with the kind's failure before writing anything.
TResult<TCharEcho> TryEncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                  const TEncodingEnvironment& env);

// Whether the kind's encoder takes a text of ASCII characters as their bytes, each byte standing
// for the code unit of its character: every kind but the three text kinds.
constexpr bool TakesAsciiBytes(TVariableKind kind) { return KindFacts(kind).Family != TKindFamily::Text; }
// TryEncodeValue for such a kind and such a text, which stores what its UTF-16 text would.
TResult<TCharEcho> TryEncodeValue(TVariableKind kind, std::string_view asciiText, const TStorageBlock& block,
                                  const TEncodingEnvironment& env);

// The same, raising the failure's error; returns the CharEcho as a text of its own.
std::optional<std::u16string> EncodeValue(TVariableKind kind, std::u16string_view text, const TStorageBlock& block,
                                          const TEncodingEnvironment& env);

}  // namespace bajty
