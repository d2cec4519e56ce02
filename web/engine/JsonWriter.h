// A small JSON writer for the answers of the engine's JavaScript interface: objects, arrays,
// UTF-16 texts as UTF-8 strings, whole numbers and truth values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bajty::web {

class TJsonWriter {
public:
    TJsonWriter& Open(char bracket);   // '{' or '['
    TJsonWriter& Close(char bracket);  // '}' or ']'
    TJsonWriter& Key(std::string_view key);
    TJsonWriter& Text(std::u16string_view text);
    TJsonWriter& Number(std::int64_t value);
    TJsonWriter& Truth(bool value);
    TJsonWriter& Null();
    const std::string& Json() const { return out_; }

private:
    void Separate();
    std::string out_;
    bool afterValue_ = false;
};

}  // namespace bajty::web
