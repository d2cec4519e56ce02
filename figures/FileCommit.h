// Files written whole or not at all: each one into a new temporary file beside it, and only once
// all of them are written and on the disk are they renamed over their names, together.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace bajty::figures {

// A file that could not be written, and why: the system's error, or what the name is instead of
// a regular file.
class TFileError : public std::exception {
public:
    TFileError(std::string path, int errorNumber) : path_(std::move(path)), error_(errorNumber) {}
    TFileError(std::string path, std::string reason) : path_(std::move(path)), reason_(std::move(reason)) {}
    const char* what() const noexcept override { return "a file could not be written"; }
    const std::string& Path() const { return path_; }
    int ErrorNumber() const { return error_; }  // 0 when the reason is the program's own
    // "soubor „list.pdf“ nelze zapsat: Na zařízení není volné místo", the system's description in
    // the user's language, the name with its control characters shown by their numbers.
    std::string Message() const;

private:
    std::string path_;
    int error_ = 0;
    std::string reason_;
};

struct TOutputFile {
    std::string Path;
    std::string Bytes;
};

// Raises TFileError when the name cannot be written at all: an empty name, or a name that holds
// something other than a regular file (a folder, a named pipe, a device, a socket). Nothing is
// opened, so a named pipe nobody reads cannot stop the program.
void CheckOutputName(const std::string& path);

// Writes every file into a temporary file in its own folder (created exclusively, never through
// a link), checks each write, the sync and the close, and only then renames them all over their
// names. Raises TFileError for the first failure; the temporary files are gone then and no name
// has changed. A link in a file's place is replaced by the file, never written through, and an
// existing file's permissions are kept. Two runs writing the same files at once each leave a
// whole set: the renames of one run are not mixed with another's.
void CommitFiles(const std::vector<TOutputFile>& files);

}  // namespace bajty::figures
