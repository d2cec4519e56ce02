// Checked reads and writes on file descriptors.
#include "commandline/StandardStreams.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Text.h"
#include "platform/rtl/SystemText.h"

namespace bajty::cli {
namespace {

// POSIX lets the two numbers be equal or different, so both are tested.
bool WouldBlock(int errorNumber) { return errorNumber == EAGAIN || errorNumber == EWOULDBLOCK; }

// A descriptor left non-blocking by whoever started the program is waited on, not given up.
void WaitFor(int descriptor, short events) {
    // The timeout of -1 waits without limit. The result of poll is not passed on: both callers
    // repeat their read or write, and that call reports whatever is wrong with the descriptor.
    pollfd entry{descriptor, events, 0};
    while (poll(&entry, 1, -1) < 0 && errno == EINTR) {}
}

}  // namespace

std::string TStreamError::Message() const {
    const char* what =
        direction_ == TDirection::Read ? "nelze číst standardní vstup: " : "nelze zapisovat na standardní výstup: ";
    return what + Utf16ToUtf8(rtl::SystemErrorDescription(error_));
}

void WriteAll(int descriptor, std::string_view bytes) {
    // A write may take only part of the bytes: if 4 of 10 are accepted, the next turn offers the
    // other 6. An interrupted call is simply repeated. When an error is raised, the bytes accepted
    // before it have already gone out.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (WouldBlock(errno)) {
            WaitFor(descriptor, POLLOUT);
        } else if (errno != EINTR) {
            throw TStreamError(TStreamError::TDirection::Write, errno);
        }
    }
}

std::size_t ReadSome(int descriptor, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(descriptor, buffer, size);
        // A short count is returned as it is, without filling the buffer. With a size of 0 the
        // result would look like the end of the input, so callers need to pass room for at least
        // one byte.
        if (got >= 0) return static_cast<std::size_t>(got);
        if (WouldBlock(errno))
            WaitFor(descriptor, POLLIN);
        else if (errno != EINTR)
            throw TStreamError(TStreamError::TDirection::Read, errno);
    }
}

bool SameRegularFile(int input, int output) {
    struct stat in {};
    struct stat out {};
    // A descriptor that cannot be examined counts as a different file. Inode numbers are unique
    // only within one device, so both numbers have to match.
    if (fstat(input, &in) != 0 || fstat(output, &out) != 0) return false;
    return S_ISREG(in.st_mode) && S_ISREG(out.st_mode) && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

void CloseOutput(int descriptor) {
    // After EINTR the descriptor is closed all the same; trying again could close another one.
    if (close(descriptor) != 0 && errno != EINTR) throw TStreamError(TStreamError::TDirection::Write, errno);
}

}  // namespace bajty::cli
