// Placeholder reading (UTF-8 only) until the text-file rules land.
#include "platform/rtl/TextFile.h"

#include <fstream>
#include <sstream>

#include "core/Text.h"

namespace bajty::rtl {

std::u16string DecodeTextFile(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return Utf8ToUtf16(bytes).value_or(std::u16string());
}

std::u16string ReadTextFile(std::u16string_view fileName) {
    const std::string name = Utf16ToUtf8(fileName);
    std::ifstream file(name, std::ios::binary);
    if (!file) throw EFOpenError(u"Cannot open file \"" + std::u16string(fileName) + u"\". No such file");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return DecodeTextFile(bytes.str());
}

std::vector<std::u16string> SplitTextLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace bajty::rtl
