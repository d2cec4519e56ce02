// The errors the engine raises; each carries the message the user sees.
#pragma once

#include <exception>
#include <string>
#include <string_view>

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
    EOverflow() : Exception(u"Floating point overflow") {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception(u"Invalid floating point operation") {}
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception(u"Out of memory") {}
};

// The text of the default exception report: the message, with "." appended
// unless it already ends in a blank, a control character or one of ! to .
std::u16string ExceptionReportText(std::u16string_view message);

}  // namespace bajty
