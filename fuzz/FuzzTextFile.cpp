// The text-file reader on arbitrary bytes: the byte-order marks, strict UTF-8, odd UTF-16
// lengths, the ANSI code pages, NUL and every kind of line break, checked against plain
// decodings written here; reading the same bytes from a file gives the same text.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEnvironment.h"
#include "fuzz/FuzzInput.h"
#include "platform/rtl/Runtime.h"
#include "platform/rtl/TextFile.h"

namespace {

using namespace bajty;
using fuzz::Require;

std::u16string UpToNul(std::u16string text) {
    const std::size_t nul = text.find(u'\0');
    if (nul != std::u16string::npos) text.resize(nul);
    return text;
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        text += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

// The texts the decoding may give; two only where a NUL byte follows a lead byte of a
// double-byte code page, which may end the text before or after that character.
std::vector<std::u16string> ExpectedTexts(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return {UpToNul(Utf8ToUtf16(bytes.substr(3)).value_or(u""))};
    if (bytes.starts_with("\xFF\xFE")) return {UpToNul(Utf16Units(bytes.substr(2), false))};
    if (bytes.starts_with("\xFE\xFF")) return {UpToNul(Utf16Units(bytes.substr(2), true))};
    const auto& ansi = rtl::AnsiConversion();
    return {UpToNul(ansi.ToUnicode(bytes)), ansi.ToUnicode(bytes.substr(0, bytes.find('\0')))};
}

std::vector<std::u16string> SimpleLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.push_back(line);
            line.clear();
            i += crlf ? 2 : 1;
        } else {
            line += text[i++];
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void SetCodePage(std::uint32_t codePage) {
    if (rtl::AnsiCodePage() != codePage) rtl::SetAnsiCodePage(codePage);
}

std::u16string ScratchFileName() {
    static const std::u16string name = [] {
        const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string path = folder + "/bajty-fuzz-text-" + std::to_string(getpid()) + ".txt";
        return Utf8ToUtf16(path).value();
    }();
    return name;
}

void CheckFileReading(std::string_view bytes, const std::u16string& decoded) {
    const std::u16string name = ScratchFileName();
    std::FILE* file = std::fopen(Utf16ToUtf8(name).c_str(), "wb");
    if (file == nullptr) fuzz::Violated("cannot write the scratch file");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    Require(rtl::ReadTextFile(name) == decoded, "reading the file gives another text than decoding its bytes", decoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TFuzzInput input(data, size);
    SetCodePage(fuzz::kCodePages[input.Byte() % fuzz::kCodePages.size()]);
    const std::string_view bytes = input.RestAsBytes();

    const std::u16string text = rtl::DecodeTextFile(bytes);
    Require(text.find(u'\0') == std::u16string::npos, "the decoded text holds a NUL", text);
    bool expected = false;
    for (const std::u16string& candidate : ExpectedTexts(bytes)) expected = expected || text == candidate;
    Require(expected, "the decoded text is not the bytes' text up to the first NUL", text);
    Require(rtl::SplitTextLines(text) == SimpleLines(text), "the lines are not split at CR LF, CR and LF", text);
    CheckFileReading(bytes, text);
    return 0;
}
