// Runs the real bajty-cli in a child process under the conditions a test sets: what standard
// input and output are, a limit on its address space, SIGPIPE ignored, the locale.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bajty::testing {

enum class TInput {
    MemoryFile,       // a regular file in memory holding Input
    Pipe,             // a pipe that the test fills with Input, then closes
    NonBlockingPipe,  // the same, left non-blocking
    Folder,           // a folder opened for reading
    Closed,           // no descriptor 0 at all
};

enum class TOutput {
    MemoryFile,       // captured
    Full,             // /dev/full: every write fails with ENOSPC
    Closed,           // no descriptor 1 at all
    ReaderGone,       // a pipe whose reading end is closed before the program starts
    NonBlockingPipe,  // a pipe left non-blocking, read slowly by the test
    AppendToInput,    // the MemoryFile of the input itself, opened anew for appending
};

struct TCliCall {
    std::vector<std::string> Arguments;
    std::string Input;
    // Zero bytes after Input that take no memory: a hole in the in-memory file.
    std::size_t SparseZeros = 0;
    std::string InputAfterZeros;
    TInput InputKind = TInput::MemoryFile;
    // For the pipes: the bytes written at a time, with a pause after each; 0 writes all at once.
    std::size_t PieceSize = 0;
    TOutput OutputKind = TOutput::MemoryFile;
    // RLIMIT_AS in bytes, set in the child before the program is loaded.
    std::optional<rlim_t> AddressSpaceLimit;
    // RLIMIT_FSIZE in bytes (ulimit -f), set the same way.
    std::optional<rlim_t> FileSizeLimit;
    // RLIMIT_NOFILE (ulimit -n), set the same way.
    std::optional<rlim_t> DescriptorLimit;
    bool IgnoreSigpipe = false;
    // SIGXFSZ ignored, so that a write past FileSizeLimit fails with EFBIG instead of ending the program.
    bool IgnoreSigxfsz = false;
    // Variables set (or, without a value, removed) on top of LC_ALL=C.UTF-8 with LANGUAGE removed,
    // so that the system's descriptions are in English unless a test asks otherwise.
    std::vector<std::pair<std::string, std::optional<std::string>>> Environment;
};

struct TCliResult {
    int ExitCode = -1;  // -1 when a signal ended the program
    int Signal = 0;
    bool Hung = false;  // killed after a minute without an end
    std::string Out;
    std::string Err;
    // How far the program read a MemoryFile input.
    long long InputConsumed = 0;
    // The program's largest resident size.
    long PeakKilobytes = 0;
};

TCliResult RunCli(const TCliCall& call);

// The same program with no more than the arguments and the input.
TCliResult RunCli(std::vector<std::string> arguments, std::string input = {});

// Whether this build runs under AddressSanitizer, which reserves more address space than any
// limit a test would set.
constexpr bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// The lines of a text, each without its LF.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace bajty::testing
