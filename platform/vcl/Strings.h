// String lists: the lines of a memo and the items of a combo box, and reading them from
// a text file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace bajty::vcl {

// A control that cannot take more text or another line.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

inline constexpr std::u16string_view MemoCapacityMessage = u"Text exceeds memo capacity";
inline constexpr std::u16string_view InsertLineMessage = u"Unable to insert a line";

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual std::u16string Strings(int index) const = 0;
    std::u16string operator[](int index) const { return Strings(index); }
    // Appends one line; raises EOutOfResources when the control cannot take it.
    virtual void Add(std::u16string_view line) = 0;
    virtual void Clear() = 0;
    // The whole text; CR LF, a lone CR and a lone LF each end a line.
    virtual std::u16string Text() const = 0;
    virtual void SetText(std::u16string_view text) = 0;

    // The whole file, read afresh from the working directory at every call (the text-file
    // rules of the run-time layer), becomes the text; raises EFOpenError when the file
    // cannot be opened or is no regular file, and the control's capacity error, before
    // anything is read, when the file is too large for any text that fits.
    void LoadFromFile(std::u16string_view fileName);

protected:
    // The most UTF-16 units the control holds, a line break being one, and the message of a
    // text beyond them.
    virtual std::size_t TextCapacity() const = 0;
    virtual std::u16string_view CapacityMessage() const = 0;
};

}  // namespace bajty::vcl
