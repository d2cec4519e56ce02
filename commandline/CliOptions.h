// The command line of bajty-cli.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bajty::cli {

enum class TCliMode { Show, Explain, All, Batch, Help, Steps, Calc, Range };

// --byte-order: the order of the bytes shown and read; little-endian (x86's) unless asked.
enum class TByteOrder { Little, Big, Both };

struct TCliOptions {
    TCliMode Mode = TCliMode::Show;
    // --decode: the operand is the bytes, not a value text (with Show, All and Batch).
    bool Decode = false;
    std::optional<char16_t> Separator;
    std::optional<std::uint32_t> CodePage;
    std::int32_t Position = 0;
    std::u16string Text;  // the value text, or with --decode the bytes
    // --short: the analysis in the few lines a test asks for (with Explain).
    bool Short = false;
    // --calc: the operation (+ - * /) and its second operand; Text is the first.
    char16_t Operation = 0;
    std::u16string SecondText;
    // --format FORMAT: the value goes into a described format in place of a list position;
    // --range FORMAT (with the mode Range): the format whose values are listed. As typed: the
    // program reads the description and refuses it as it refuses a value.
    std::optional<std::u16string> Format;
    std::optional<TByteOrder> ByteOrder;
};

// A command line that cannot be used.
class TUsageError : public std::exception {
public:
    explicit TUsageError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The values the options of one command line were given: an option given twice with two values
// raises TUsageError, rather than one of them being kept without a word.
class TGivenValues {
public:
    void Take(const std::string& option, const std::string& value);
    bool Has(const std::string& option) const;

private:
    std::map<std::string, std::string> values_;
};

// Raises TUsageError with a message fit for the terminal. "-h" or "-help" in the place of
// POZICE asks for the help.
TCliOptions ParseCliOptions(const std::vector<std::string>& arguments);

// A list position as the terminal writes it: optional "-", decimal digits, signed 32-bit.
std::optional<std::int32_t> ParsePosition(std::string_view text);
// The same into `position`, false for a text that is not one; the one or two digits nearly every
// position has are read on the spot.
inline bool ReadPosition(std::string_view text, std::int32_t& position) {
    const auto digit = [](char c) { return static_cast<unsigned>(c) - '0'; };
    if (text.size() == 1 && digit(text[0]) <= 9) {
        position = static_cast<std::int32_t>(digit(text[0]));
        return true;
    }
    if (text.size() == 2 && digit(text[0]) <= 9 && digit(text[1]) <= 9) {
        position = static_cast<std::int32_t>(10 * digit(text[0]) + digit(text[1]));
        return true;
    }
    const auto parsed = ParsePosition(text);
    if (parsed) position = *parsed;
    return parsed.has_value();
}

// The text of --help, closing with the decimal separator in force and where it comes from
// ("z volby --separator", "z regionálního nastavení (cs_CZ.UTF-8)").
std::string HelpText(char16_t separator, std::string_view origin);

// The line under every usage error of bajty-cli and bajty-teach.
inline constexpr std::string_view HelpHint = "(nápověda: bajty-cli --help)";

// "kódová stránka 1253 není v tomto systému k dispozici (…)", for --codepage of either program.
std::string CodePageUnavailable(std::uint32_t codePage);

// "na pozici 1 není v seznamu typů žádný typ", for a teacher's command at such a position.
std::string PositionWithoutType(std::int32_t position);

// Why a character cannot be the decimal separator, in Czech ("číslice", "znaménko", …): with
// it, typed numbers would read as other numbers or as none, or a number would show as another
// (a separator that cannot be seen).
std::optional<std::string_view> WhyNoSeparator(char16_t c);

// The values of --separator and --codepage, checked as ParseCliOptions checks them, for the
// commands that read their own command line; raise TUsageError.
char16_t SeparatorOption(const std::string& argument);
std::uint32_t CodePageOption(const std::string& argument);

}  // namespace bajty::cli
