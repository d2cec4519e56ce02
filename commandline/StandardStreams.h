// Reading standard input and writing standard output through their descriptors, every call checked.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace bajty::cli {

// A read or a write that the system refused; the batch and the printing stop at the first one.
class TStreamError : public std::exception {
public:
    enum class TDirection { Read, Write };
    TStreamError(TDirection direction, int errorNumber) : direction_(direction), error_(errorNumber) {}
    const char* what() const noexcept override { return "a read or write failed"; }
    TDirection Direction() const { return direction_; }
    int ErrorNumber() const { return error_; }
    // "nelze zapisovat na standardní výstup: Na zařízení není volné místo", the system's
    // description in the user's language.
    std::string Message() const;

private:
    TDirection direction_;
    int error_;
};

// Writes all of bytes, however many calls it takes; waits while a non-blocking descriptor is
// full. Raises TStreamError.
void WriteAll(int descriptor, std::string_view bytes);

// Up to size bytes; 0 only at the end of the input. Waits while a non-blocking descriptor has
// nothing yet. Raises TStreamError.
std::size_t ReadSome(int descriptor, char* buffer, std::size_t size);

// Whether the two are one regular file, so that a batch would read its own answers and grow the
// file without end (bajty-cli --batch < answers.txt >> answers.txt). A terminal may well be both.
bool SameRegularFile(int input, int output);

// Closes standard output, so that a write the system deferred reports its failure now.
// Raises TStreamError.
void CloseOutput(int descriptor);

}  // namespace bajty::cli
