// Reading the program's plain text files: the type list and the help texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"

namespace bajty::rtl {

// A file that cannot be opened or read: "Cannot open file "<full path>". <system's description>",
// the description in the user's language without its trailing blanks, line breaks and periods.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// The whole text of the file, decoded by its byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE)
// or else in the ANSI code page; ends at a NUL. The name is resolved against the working
// directory at each call and the file read whole; nothing is cached. Only a regular file is
// read: a folder, a named pipe, a device or a socket raises EFOpenError and is not opened, so
// that nothing waits for a writer or reads without end. Nothing when the file holds more than
// maxBytes bytes, which its size tells before anything is read.
std::optional<std::u16string> ReadTextFile(std::u16string_view fileName, std::uint64_t maxBytes);
std::u16string ReadTextFile(std::u16string_view fileName);

// A file takes at most four bytes for each unit of its text (a CR LF in UTF-16, which is one
// line break), and its byte-order mark at most three more.
inline constexpr std::uint64_t MostFileBytesPerUnit = 4;
inline constexpr std::uint64_t MostMarkBytes = 3;

// The most bytes a file whose text fits in that many UTF-16 units can have; a larger file
// cannot fit, whatever it holds.
std::uint64_t MostFileBytesFor(std::uint64_t units);

// Decoding alone, for bytes already read. After the UTF-8 mark an ill-formed sequence gives
// the empty text; in UTF-16 a last odd byte is ignored; ANSI accepts every byte.
std::u16string DecodeTextFile(std::string_view bytes);

// CR LF, a lone CR and a lone LF each end a line; lines are kept untrimmed, an empty line is an
// empty item, and a line break at the very end adds no line. A NUL ends the text.
std::vector<std::u16string> SplitTextLines(std::u16string_view text);

}  // namespace bajty::rtl
