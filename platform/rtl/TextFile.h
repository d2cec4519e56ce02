// Reading the program's plain text files: the type list and the help texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace bajty::rtl {

// A file that cannot be opened: "Cannot open file "<full path>". <system's description>".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// The whole text of the file, decoded by its byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE)
// or else in the ANSI code page; ends at a NUL. The name is resolved against the working
// directory at each call; nothing is cached.
std::u16string ReadTextFile(std::u16string_view fileName);

// Decoding alone, for bytes already read.
std::u16string DecodeTextFile(std::string_view bytes);

// CR LF, a lone CR and a lone LF each end a line; a line break at the very end adds no line.
std::vector<std::u16string> SplitTextLines(std::u16string_view text);

}  // namespace bajty::rtl
