// The errors' messages and the text of the default exception report.
#include "core/Errors.h"

#include "core/Text.h"

namespace bajty {

// Relies on message_ being declared before utf8_: the parameter has been moved from by then, so
// the conversion must read the member.
Exception::Exception(std::u16string message) : message_(std::move(message)), utf8_(Utf16ToUtf8(message_)) {}

std::u16string FailureText(TFailure failure, std::u16string_view text) {
    const TFailureMessage message = FailureMessage(failure);
    std::u16string out(message.Before);
    // For NotAnInteger and "abc" the result is ''abc'' is not a valid integer value.
    if (message.QuotesText) out += text;
    return out += message.After;
}

void Raise(TFailure failure, std::u16string_view text) {
    switch (failure) {
    case TFailure::NotAnInteger:
    case TFailure::NotAReal:
    case TFailure::NotACharacter:
        throw EConvertError(FailureText(failure, text));
    case TFailure::Overflow:
        throw EOverflow();
    case TFailure::InvalidOp:
        throw EInvalidOp();
    case TFailure::OutOfMemory:
        throw EOutOfMemory();
    }
    // A function marked noreturn must not run off its end, so a value outside the enumerators
    // raises EConvertError too.
    throw EConvertError(FailureText(failure, text));
}

std::u16string ExceptionReportText(std::u16string_view message) {
    std::u16string text(message);
    // The empty test must come first, as back() needs a character. An empty message becomes "."
    // alone.
    if (text.empty() || ReportAddsFullStop(text.back())) text += u'.';
    return text;
}

}  // namespace bajty
