// The errors' messages and the text of the default exception report.
#include "core/Errors.h"

#include "core/Text.h"

namespace bajty {

Exception::Exception(std::u16string message) : message_(std::move(message)), utf8_(Utf16ToUtf8(message_)) {}

std::u16string ExceptionReportText(std::u16string_view message) {
    std::u16string text(message);
    if (text.empty() || text.back() > u'.') text += u'.';
    return text;
}

}  // namespace bajty
