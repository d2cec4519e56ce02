// JSON text: a comma between values, keys and texts escaped as JSON wants.
#include "web/engine/JsonWriter.h"

#include "core/HexDigits.h"
#include "core/Text.h"

namespace bajty::web {
namespace {

void AppendEscaped(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character below; unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += HexDigit<char>(static_cast<std::uint8_t>(byte >> 4));
            out += HexDigit<char>(static_cast<std::uint8_t>(byte & 0xF));
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// Runs before a value, key or opening bracket is written, so 1 then 2 in an array gives 1,2.
void TJsonWriter::Separate() {
    if (afterValue_) out_ += ',';
    afterValue_ = true;
}

TJsonWriter& TJsonWriter::Open(char bracket) {
    Separate();
    out_ += bracket;
    afterValue_ = false;
    return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket) {
    out_ += bracket;
    // Even an empty container is a value of the one around it, so a following sibling needs a
    // comma.
    afterValue_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
    Separate();
    AppendEscaped(out_, key);
    out_ += ':';
    // Keeps a comma from landing between the colon and the key's value.
    afterValue_ = false;
    return *this;
}

TJsonWriter& TJsonWriter::Text(std::u16string_view text) {
    Separate();
    AppendEscaped(out_, Utf16ToUtf8(text));
    return *this;
}

TJsonWriter& TJsonWriter::Number(std::int64_t value) {
    Separate();
    out_ += std::to_string(value);
    return *this;
}

TJsonWriter& TJsonWriter::Truth(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::Null() {
    Separate();
    out_ += "null";
    return *this;
}

}  // namespace bajty::web
