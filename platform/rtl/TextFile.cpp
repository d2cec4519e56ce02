// Reading a text file whole at every use, decoding it by its byte-order mark, splitting it into lines.
#include "platform/rtl/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "core/Text.h"
#include "platform/rtl/Runtime.h"
#include "platform/rtl/SystemText.h"

namespace bajty::rtl {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The name expanded against the working directory, as the error message shows it.
std::u16string FullPath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    const std::string path = error ? name : full.lexically_normal().string();
    return DecodeSystemText(path, "UTF-8");
}

[[noreturn]] void RaiseOpenError(const std::string& name, std::u16string_view description) {
    throw EFOpenError(u"Cannot open file \"" + FullPath(name) + u"\". " + TrimmedDescription(description));
}

[[noreturn]] void RaiseOpenError(const std::string& name, int errorNumber) {
    RaiseOpenError(name, SystemErrorDescription(errorNumber));
}

// Only a regular file is read: a named pipe would wait for a writer, a device may never end.
void RequireRegularFile(const std::string& name, mode_t mode) {
    if (S_ISREG(mode)) return;
    // Opening a folder for reading succeeds here, unlike on systems where a folder is no file.
    if (S_ISDIR(mode)) RaiseOpenError(name, EISDIR);
    if (S_ISFIFO(mode)) RaiseOpenError(name, u"Is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) RaiseOpenError(name, u"Is a device, not a regular file");
    if (S_ISSOCK(mode)) RaiseOpenError(name, u"Is a socket, not a regular file");
    RaiseOpenError(name, u"Is not a regular file");
}

class TOpenFile {
public:
    explicit TOpenFile(int descriptor) : descriptor_(descriptor) {}
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    ~TOpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// The file is looked at before it is opened, so that no special file is ever opened, and again
// once open, in case another took its place meanwhile; the open itself never waits.
std::optional<std::string> ReadWhole(const std::string& name, std::uint64_t maxBytes) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) RaiseOpenError(name, errno);
    RequireRegularFile(name, status.st_mode);
    const TOpenFile file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Descriptor() < 0) RaiseOpenError(name, errno);
    if (fstat(file.Descriptor(), &status) != 0) RaiseOpenError(name, errno);
    RequireRegularFile(name, status.st_mode);
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file.Descriptor(), buffer, sizeof buffer);
        if (got == 0) return bytes;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) RaiseOpenError(name, errno);
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// A last odd byte is ignored.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return text;
}

std::u16string DecodeByMark(std::string_view bytes) {
    // A file that claims UTF-8 and breaks its rules shows nothing.
    if (bytes.starts_with(kUtf8Mark)) return Utf8ToUtf16(bytes.substr(kUtf8Mark.size())).value_or(std::u16string());
    if (bytes.starts_with(kUtf16LittleEndianMark)) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf16BigEndianMark)) return DecodeUtf16(bytes.substr(2), true);
    return AnsiConversion().ToUnicode(bytes);
}

}  // namespace

std::u16string DecodeTextFile(std::string_view bytes) {
    std::u16string text = DecodeByMark(bytes);
    // A NUL ends the text.
    text.resize(std::min(text.size(), text.find(u'\0')));
    return text;
}

std::uint64_t MostFileBytesFor(std::uint64_t units) { return MostFileBytesPerUnit * units + MostMarkBytes; }

std::optional<std::u16string> ReadTextFile(std::u16string_view fileName, std::uint64_t maxBytes) {
    const std::optional<std::string> bytes = ReadWhole(Utf16ToUtf8(fileName), maxBytes);
    if (!bytes) return std::nullopt;
    return DecodeTextFile(*bytes);
}

std::u16string ReadTextFile(std::u16string_view fileName) {
    return *ReadTextFile(fileName, std::numeric_limits<std::uint64_t>::max());
}

std::vector<std::u16string> SplitTextLines(std::u16string_view text) {
    text = text.substr(0, text.find(u'\0'));
    std::vector<std::u16string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(u"\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::u16string_view::npos) break;
        const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

}  // namespace bajty::rtl
