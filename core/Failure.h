// A refusal as a value: what the readers and encoders return where the window's path raises an
// error, and the one table of the messages that both the raised errors and the batch's answers use.
#pragma once

#include <cassert>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/BitCast.h"

namespace bajty {

enum class TFailure : std::uint8_t {
    NotAnInteger,   // EConvertError, quoting the text
    NotAReal,       // EConvertError, quoting the text
    NotACharacter,  // EConvertError
    Overflow,       // EOverflow
    InvalidOp,      // EInvalidOp
    OutOfMemory,    // EOutOfMemory
};

// A message is Before, then the text exactly as entered when QuotesText, then After.
struct TFailureMessage {
    std::u16string_view Before;
    bool QuotesText = false;
    std::u16string_view After;
};

constexpr TFailureMessage FailureMessage(TFailure failure) {
    switch (failure) {
    case TFailure::NotAnInteger:
        return {u"''", true, u"'' is not a valid integer value"};
    case TFailure::NotAReal:
        return {u"'", true, u"' is not a valid floating point value"};
    case TFailure::NotACharacter:
        return {u"'' is not a valid character", false, u""};
    case TFailure::Overflow:
        return {u"Floating point overflow", false, u""};
    case TFailure::InvalidOp:
        return {u"Invalid floating point operation", false, u""};
    case TFailure::OutOfMemory:
        return {u"Out of memory", false, u""};
    }
    return {};
}

// The value of a step that may refuse, or the refusal; a refused step has written nothing.
template <typename T>
class [[nodiscard]] TResult {
public:
    constexpr TResult(T value) : value_(std::move(value)) {}
    constexpr TResult(TFailure failure) : failure_(static_cast<std::uint8_t>(static_cast<unsigned>(failure) + 1)) {}

    constexpr bool Ok() const { return failure_ == kNone; }
    constexpr explicit operator bool() const { return Ok(); }
    constexpr const T& operator*() const {
        assert(Ok());
        return value_;
    }
    constexpr const T* operator->() const { return &**this; }
    constexpr TFailure Failure() const {
        assert(!Ok());
        return static_cast<TFailure>(failure_ - 1);
    }

private:
    static constexpr std::uint8_t kNone = 0;
    T value_{};
    // The failure's number plus one; kNone for a value.
    std::uint8_t failure_ = kNone;
};

// A value of up to four bytes and its refusal in one word, written and read whole: results
// pass between the steps in a register, never as pieces of memory read back at another width.
template <typename T>
requires(std::is_trivially_copyable_v<T> && sizeof(T) <= 4) class [[nodiscard]] TResult<T> {
public:
    constexpr TResult(T value) : bits_(BitsOf(value)) {}
    constexpr TResult(TFailure failure) : bits_((std::uint64_t{static_cast<std::uint8_t>(failure)} + 1) << 32) {}

    constexpr bool Ok() const { return (bits_ >> 32) == 0; }
    constexpr explicit operator bool() const { return Ok(); }
    constexpr T operator*() const {
        assert(Ok());
        return ValueOf(static_cast<std::uint32_t>(bits_));
    }
    constexpr TFailure Failure() const {
        assert(!Ok());
        return static_cast<TFailure>((bits_ >> 32) - 1);
    }

private:
    using TBits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                     std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>>;
    static constexpr std::uint64_t BitsOf(T value) {
        if constexpr (std::is_empty_v<T>) return 0;
        return BitCast<TBits>(value);
    }
    static constexpr T ValueOf(std::uint32_t bits) {
        if constexpr (std::is_empty_v<T>) return T{};
        return BitCast<T>(static_cast<TBits>(bits));
    }

    std::uint64_t bits_;
};

// For steps that yield nothing but may refuse.
struct TDone {};
using TOutcome = TResult<TDone>;
inline constexpr TDone Done{};

}  // namespace bajty
