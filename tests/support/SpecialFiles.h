// Data files that are no regular files, made by a test in the working directory: a named pipe,
// a link to a device, a socket, and a sparse file of any size that takes no room on disk.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace bajty::testing {

inline void MakeNamedPipe(const std::string& name) {
    if (mkfifo(name.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + name);
}

inline void MakeLink(const std::string& name, const std::string& target) {
    if (symlink(target.c_str(), name.c_str()) != 0) throw std::runtime_error("cannot link " + name);
}

inline void MakeSparseFile(const std::string& name, off_t size) {
    const int descriptor = open(name.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    const bool made = descriptor >= 0 && ftruncate(descriptor, size) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!made) throw std::runtime_error("cannot make the sparse file " + name);
}

// A socket bound to a name in the folder, for as long as it lives.
class TSocketFile {
public:
    explicit TSocketFile(const std::string& name) : descriptor_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
        if (descriptor_ < 0 || bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(descriptor_, 1) != 0)
            throw std::runtime_error("cannot make the socket " + name);
    }
    TSocketFile(const TSocketFile&) = delete;
    TSocketFile& operator=(const TSocketFile&) = delete;
    ~TSocketFile() { close(descriptor_); }

private:
    int descriptor_;
};

// A reader that opens a named pipe waits for a writer for good; the alarm ends such a test
// with a failure instead of leaving it hanging.
class THangGuard {
public:
    explicit THangGuard(unsigned seconds = 30) { alarm(seconds); }
    THangGuard(const THangGuard&) = delete;
    THangGuard& operator=(const THangGuard&) = delete;
    ~THangGuard() { alarm(0); }
};

}  // namespace bajty::testing
