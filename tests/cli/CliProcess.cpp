// fork and exec of bajty-cli with its standard streams and limits arranged in the child.
#include "tests/cli/CliProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

// Runs the program in a forked child under the conditions of a TCliCall and reports what it wrote
// and how it ended. RunCli opens the descriptors and builds the argument and environment arrays
// before fork, so StartChild only has to rearrange them and exec. The parent then polls for the
// end while one thread feeds an input pipe and another drains an output pipe. In-memory files need
// no thread: ReadBack collects them once the child has been reaped.
extern char** environ;

namespace bajty::testing {
namespace {

using namespace std::chrono_literals;

int MemoryFile(const std::string& bytes) {
    const int descriptor = memfd_create("bajty-cli-test", MFD_CLOEXEC);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written <= 0) std::abort();
        done += static_cast<std::size_t>(written);
    }
    // The child shares this file offset through fork and dup2, so without the rewind it would
    // start reading at the end.
    lseek(descriptor, 0, SEEK_SET);
    return descriptor;
}

// Takes the size from the end offset and reads by position. The seek moves the shared offset, so
// this must not be used on the input before InputConsumed is taken. A short read gives an empty
// string.
std::string ReadBack(int descriptor) {
    std::string bytes(static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
    if (pread(descriptor, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) bytes.clear();
    return bytes;
}

// Inherited variables named in the changes are dropped, then the changes are applied in order. A
// later one wins: a call that sets LC_ALL first gets C.UTF-8 added, then erased and replaced by
// its own value.
std::vector<std::string> EnvironmentOf(const TCliCall& call) {
    std::vector<std::pair<std::string, std::optional<std::string>>> changes = {{"LC_ALL", "C.UTF-8"},
                                                                               {"LANGUAGE", std::nullopt}};
    changes.insert(changes.end(), call.Environment.begin(), call.Environment.end());
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes) changed = changed || change.first == name;
        if (!changed) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        // The "=" belongs to the match: removing LANG must not take LANGUAGE along.
        std::erase_if(entries, [&](const std::string& e) { return e.starts_with(name + "="); });
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// In the child: only async-signal-safe calls until exec.
[[noreturn]] void StartChild(const TCliCall& call, int input, int output, int error, char* const* argv,
                             char* const* envp) {
    // The copies made by dup2 lose close-on-exec, while the descriptors they came from vanish at
    // exec.
    if (input >= 0) dup2(input, 0);
    if (output >= 0) dup2(output, 1);
    dup2(error, 2);
    // With no descriptor prepared, the child would otherwise still hold the test's own standard
    // input.
    if (call.InputKind == TInput::Closed) close(0);
    if (call.OutputKind == TOutput::Closed) close(1);
    // The test process ignores SIGPIPE for good (see RunCli); the program gets it as asked.
    signal(SIGPIPE, call.IgnoreSigpipe ? SIG_IGN : SIG_DFL);
    // An ignored signal stays ignored across exec, which is how the setting reaches the program.
    if (call.IgnoreSigxfsz) signal(SIGXFSZ, SIG_IGN);
    if (call.AddressSpaceLimit) {
        const rlimit limit{*call.AddressSpaceLimit, *call.AddressSpaceLimit};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (call.FileSizeLimit) {
        const rlimit limit{*call.FileSizeLimit, *call.FileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (call.DescriptorLimit) {
        const rlimit limit{*call.DescriptorLimit, *call.DescriptorLimit};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    execve(BAJTY_CLI_PATH, argv, envp);
    // Reached only if exec failed, which the test sees as exit code 126. _exit leaves the test's
    // copied stdio buffers unflushed and its exit handlers uncalled.
    _exit(126);
}

// Feeds a pipe: all at once, or in pieces with pauses, so that the program finds it empty between them.
void Feed(int descriptor, const std::string& bytes, std::size_t pieceSize) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t piece = pieceSize == 0 ? bytes.size() - done : std::min(pieceSize, bytes.size() - done);
        const ssize_t written = write(descriptor, bytes.data() + done, piece);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;  // the program is gone
        // A write may take less than the piece, so progress follows the returned count. Ten bytes
        // in pieces of four normally go out as 4, 4 and 2.
        done += static_cast<std::size_t>(written);
        if (pieceSize != 0) std::this_thread::sleep_for(2ms);
    }
    // Closing the writing end is what gives the program its end of input.
    close(descriptor);
}

}  // namespace

TCliResult RunCli(const TCliCall& call) {
    TCliResult result;
    int input = -1;
    int feed = -1;
    switch (call.InputKind) {
    case TInput::MemoryFile:
        input = MemoryFile(call.Input);
        if (call.SparseZeros != 0 || !call.InputAfterZeros.empty()) {
            // With 3 bytes of Input and 1000 zeros the tail starts at 1003. pwrite leaves the
            // offset at 0 for the child, and ftruncate creates the hole even when there is no tail
            // to write.
            const auto at = static_cast<off_t>(call.Input.size() + call.SparseZeros);
            if (pwrite(input, call.InputAfterZeros.data(), call.InputAfterZeros.size(), at) < 0 ||
                ftruncate(input, at + static_cast<off_t>(call.InputAfterZeros.size())) != 0)
                std::abort();
        }
        break;
    case TInput::Pipe:
    case TInput::NonBlockingPipe: {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
        input = ends[0];
        feed = ends[1];
        // Only the reading end becomes non-blocking; Feed still waits when the pipe is full.
        if (call.InputKind == TInput::NonBlockingPipe) fcntl(input, F_SETFL, fcntl(input, F_GETFL) | O_NONBLOCK);
        break;
    }
    case TInput::Folder:
        input = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        break;
    case TInput::Closed:
        break;
    }
    int output = -1;
    int drain = -1;
    switch (call.OutputKind) {
    case TOutput::MemoryFile:
        output = MemoryFile({});
        break;
    case TOutput::Full:
        output = open("/dev/full", O_WRONLY | O_CLOEXEC);
        break;
    case TOutput::ReaderGone:
    case TOutput::NonBlockingPipe: {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
        output = ends[1];
        drain = ends[0];
        if (call.OutputKind == TOutput::ReaderGone) {
            close(drain);
            drain = -1;
        } else {
            fcntl(output, F_SETFL, fcntl(output, F_GETFL) | O_NONBLOCK);
        }
        break;
    }
    case TOutput::AppendToInput:
        // Opening through /proc gives a separate offset and append mode; a dup would share the
        // offset the program reads from. It needs an input descriptor that is a MemoryFile.
        output = open(("/proc/self/fd/" + std::to_string(input)).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        break;
    case TOutput::Closed:
        break;
    }
    const int error = MemoryFile({});

    // argv and envp point into these strings, so the vectors must stay unchanged until the fork.
    // Allocating in the child instead could deadlock on a lock another thread held at that moment.
    std::vector<std::string> arguments = {"bajty-cli"};
    arguments.insert(arguments.end(), call.Arguments.begin(), call.Arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = EnvironmentOf(call);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) StartChild(call, input, output, error, argv.data(), envp.data());
    // Writing to a pipe the program left must not end the test. Ignored once for the whole
    // process: saving and restoring it around each call lost the default when two calls ran at once.
    static const bool sigpipe_ignored = signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)sigpipe_ignored;
    if (call.OutputKind == TOutput::Full || call.OutputKind == TOutput::ReaderGone ||
        call.OutputKind == TOutput::AppendToInput)
        close(output);
    // Only the program may read a pipe, or feeding it would wait for ever once the program is gone.
    if (feed >= 0) {
        close(input);
        input = -1;
    }
    std::thread feeder;
    if (feed >= 0) feeder = std::thread(Feed, feed, call.Input, call.PieceSize);
    std::string drained;
    std::thread drainer;
    if (drain >= 0) {
        drainer = std::thread([&drained, drain] {
            char buffer[512];
            // Small reads with pauses let a fast writer fill the pipe and meet EAGAIN. The loop
            // ends at zero, which comes only when every writing end is closed, the parent's
            // included.
            for (ssize_t got; (got = read(drain, buffer, sizeof buffer)) != 0;) {
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) break;
                drained.append(buffer, static_cast<std::size_t>(got));
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Zero means the child is still running. wait4 also hands over the resource usage of this one
    // child.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.Hung = true;
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    result.PeakKilobytes = usage.ru_maxrss;
    // This must come before the join: while the parent holds the writing end, the drainer never
    // sees the end of the pipe. The feeder ends by itself, as its writes fail once the last
    // reading end is gone.
    if (call.OutputKind == TOutput::NonBlockingPipe) close(output);
    if (feeder.joinable()) feeder.join();
    if (drainer.joinable()) drainer.join();

    // A program killed at the deadline gives ExitCode -1 and Signal 9.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.Err = ReadBack(error);
    if (call.OutputKind == TOutput::MemoryFile) result.Out = ReadBack(output);
    if (call.OutputKind == TOutput::NonBlockingPipe) {
        close(drain);
        result.Out = drained;
    }
    // The offset is shared with the program's descriptor 0, so it shows how far the program's
    // reads advanced, including bytes it buffered but did not use.
    if (call.InputKind == TInput::MemoryFile) result.InputConsumed = lseek(input, 0, SEEK_CUR);
    if (input >= 0) close(input);
    if (call.OutputKind == TOutput::MemoryFile) close(output);
    close(error);
    return result;
}

TCliResult RunCli(std::vector<std::string> arguments, std::string input) {
    TCliCall call;
    call.Arguments = std::move(arguments);
    call.Input = std::move(input);
    return RunCli(call);
}

// Empty lines are kept and a last line without LF counts: "a\n\nb" gives "a", "" and "b". A final
// LF adds no extra line, and an empty text gives none.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace bajty::testing
