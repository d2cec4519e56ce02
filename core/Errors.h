// The errors the engine raises; each carries the message the user sees.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/Failure.h"

namespace bajty {

// Base of every error of the system. The message is UTF-16, as all texts are;
// what() gives the same message in UTF-8 for code outside the system.
class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);
    const std::u16string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

// A text that is not a value of the kind; the message quotes the text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception(std::u16string(FailureMessage(TFailure::Overflow).Before)) {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception(std::u16string(FailureMessage(TFailure::InvalidOp).Before)) {}
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception(std::u16string(FailureMessage(TFailure::OutOfMemory).Before)) {}
};

// The message of a refusal of `text`, as its error carries it.
std::u16string FailureText(TFailure failure, std::u16string_view text);

// Raises the error that stands for the refusal: EConvertError, EOverflow, EInvalidOp or EOutOfMemory.
[[noreturn]] void Raise(TFailure failure, std::u16string_view text);

// The value, or the refusal raised as its error.
template <typename T>
T ValueOrRaise(const TResult<T>& result, std::u16string_view text) {
    if (!result) Raise(result.Failure(), text);
    return *result;
}

// Whether the default exception report appends "." to a message that ends in `last`: not after
// a blank, a control character or one of ! to .
constexpr bool ReportAddsFullStop(char16_t last) { return last > u'.'; }

// The text of the default exception report: the message, with "." appended as above.
std::u16string ExceptionReportText(std::u16string_view message);

}  // namespace bajty
