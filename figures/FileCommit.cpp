// Writing files through temporary files beside them and renaming them into place, every call checked.
#include "figures/FileCommit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>

#include "commandline/ShownText.h"
#include "core/Text.h"
#include "platform/rtl/SystemText.h"

namespace bajty::figures {

std::string TFileError::Message() const {
    const std::string reason =
        error_ != 0 ? Utf16ToUtf8(rtl::TrimmedDescription(rtl::SystemErrorDescription(error_))) : reason_;
    if (path_.empty()) return "soubor nelze zapsat: " + reason;
    return "soubor „" + cli::ShownArgument(path_) + "“ nelze zapsat: " + reason;
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What stands at a name that is no regular file, in the words of a message.
std::optional<std::string> NotARegularFile(mode_t mode) {
    if (S_ISFIFO(mode)) return "je to pojmenovaná roura, ne obyčejný soubor";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "je to zařízení, ne obyčejný soubor";
    if (S_ISSOCK(mode)) return "je to socket, ne obyčejný soubor";
    return std::nullopt;
}

// The target as it stands, when it is a regular file (or a link to one, which the rename replaces).
std::optional<struct stat> ExistingTarget(const std::string& path) {
    if (path.empty()) throw TFileError(path, "jméno souboru je prázdné");
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw TFileError(path, errno);
    }
    struct stat target = link;
    // A link is replaced, not followed; one that leads to a device or a pipe is refused all the
    // same, since whoever made it meant the output to go there.
    if (S_ISLNK(link.st_mode) && stat(path.c_str(), &target) != 0) return std::nullopt;
    if (S_ISDIR(target.st_mode)) throw TFileError(path, EISDIR);
    if (const auto what = NotARegularFile(target.st_mode)) throw TFileError(path, *what);
    if (S_ISLNK(link.st_mode)) return std::nullopt;
    // A file made read-only is not to be replaced, as writing it in place would not be allowed.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) throw TFileError(path, errno);
    return target;
}

std::string RandomSuffix() {
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the generator the process id and a counter still keep one run's names apart;
        // O_EXCL keeps them from another's.
        static unsigned counter = 0;
        const unsigned mixed = static_cast<unsigned>(getpid()) * 2654435761u + ++counter;
        for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(mixed >> (4 * i));
    }
    std::string out;
    for (const unsigned char byte : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        out += hex;
    }
    return out;
}

// A temporary file that is removed unless it was renamed into place.
class TTemporaryFile {
public:
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    TTemporaryFile(TTemporaryFile&& other) noexcept
        : target_(std::move(other.target_)),
          path_(std::move(other.path_)),
          descriptor_(other.descriptor_),
          placed_(other.placed_) {
        other.descriptor_ = -1;
        other.placed_ = true;
    }
    ~TTemporaryFile() {
        if (descriptor_ >= 0) close(descriptor_);
        if (!placed_) unlink(path_.c_str());
    }

    // A new file in the target's folder, with a name no one else has (the leading dot keeps it
    // out of listings); the name does not grow with the target's, so a long name still fits.
    static TTemporaryFile Create(const std::string& target) {
        const std::string folder = FolderOf(target);
        for (int attempt = 0;; ++attempt) {
            const std::string path = folder + "/.bajty-" + RandomSuffix() + ".tmp";
            const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor >= 0) return TTemporaryFile(target, path, descriptor);
            if (errno != EEXIST || attempt == 100) throw TFileError(target, errno);
        }
    }

    void KeepPermissions(const struct stat& old) const {
        if (fchmod(descriptor_, old.st_mode & 07777) != 0) throw TFileError(target_, errno);
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written > 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (written == 0 || errno != EINTR)
                throw TFileError(target_, written == 0 ? EIO : errno);
        }
    }

    // Some file systems report a full disk only when the data reaches it: at the sync or the close.
    void Finish() {
        if (fsync(descriptor_) != 0) throw TFileError(target_, errno);
        const int descriptor = descriptor_;
        descriptor_ = -1;
        // After EINTR the descriptor is closed all the same, and the data is synced already.
        if (close(descriptor) != 0 && errno != EINTR) throw TFileError(target_, errno);
    }

    void Place() {
        if (rename(path_.c_str(), target_.c_str()) != 0) throw TFileError(target_, errno);
        placed_ = true;
    }

private:
    TTemporaryFile(std::string target, std::string path, int descriptor)
        : target_(std::move(target)), path_(std::move(path)), descriptor_(descriptor) {}

    std::string target_;
    std::string path_;
    int descriptor_ = -1;
    bool placed_ = false;
};

// Held while one run renames its files, so that the files of two runs at once are not mixed:
// each run's set is placed whole, one after the other. A file system without locks still gets
// each file whole.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0)
            while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~TFolderLock() {
        if (descriptor_ >= 0) close(descriptor_);  // closing releases the lock
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

void CheckOutputName(const std::string& path) { ExistingTarget(path); }

void CommitFiles(const std::vector<TOutputFile>& files) {
    std::vector<TTemporaryFile> written;
    written.reserve(files.size());
    for (const TOutputFile& file : files) {
        const auto existing = ExistingTarget(file.Path);
        written.push_back(TTemporaryFile::Create(file.Path));
        if (existing) written.back().KeepPermissions(*existing);
        written.back().Write(file.Bytes);
        written.back().Finish();
    }
    if (files.empty()) return;
    const TFolderLock lock(FolderOf(files.front().Path));
    for (TTemporaryFile& file : written) file.Place();
}

}  // namespace bajty::figures
