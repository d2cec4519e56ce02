// The command line of bajty-cli.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bajty::cli {

enum class TCliMode { Show, Explain, All, Batch, Help };

struct TCliOptions {
    TCliMode Mode = TCliMode::Show;
    // --decode: the operand is the bytes, not a value text (with Show, All and Batch).
    bool Decode = false;
    std::optional<char16_t> Separator;
    std::optional<std::uint32_t> CodePage;
    std::int32_t Position = 0;
    std::u16string Text;  // the value text, or with --decode the bytes
};

// A command line that cannot be used.
class TUsageError : public std::exception {
public:
    explicit TUsageError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raises TUsageError with a message fit for the terminal.
TCliOptions ParseCliOptions(const std::vector<std::string>& arguments);

// A list position as the terminal writes it: optional "-", decimal digits, signed 32-bit.
std::optional<std::int32_t> ParsePosition(std::string_view text);

extern const char* const CliUsage;

}  // namespace bajty::cli
