// Parsing bajty-cli's options; every refusal names what was wrong.
#include "cli/CliOptions.h"

#include <charconv>

#include "core/Text.h"

namespace bajty::cli {

const char* const CliUsage =
    "Usage: bajty-cli [--separator C] [--codepage N] POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --explain POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --all TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --batch\n"
    "       bajty-cli [--separator C] [--codepage N] --decode POSITION BYTES\n"
    "       bajty-cli [--separator C] [--codepage N] --decode --all BYTES\n"
    "       bajty-cli [--separator C] [--codepage N] --batch --decode\n"
    "       bajty-cli --help\n"
    "\n"
    "Shows how TEXT, stored in the type at list POSITION (0 to 22), lies in memory:\n"
    "the pointer line, then one line per shown byte with its address, its bits and\n"
    "its hexadecimal value, exactly as the window shows them. A position without a\n"
    "type prints the list of positions and their kinds. For the two references to\n"
    "heap strings (20 and 21) a last line shows the string the reference points at.\n"
    "\n"
    "  --explain       show the display, then a Czech analysis of the stored value:\n"
    "                  for whole numbers the value read, the value stored as signed\n"
    "                  and as unsigned and the high bits dropped; for real numbers\n"
    "                  sign, exponent and bias, integer bit, fraction bits, class,\n"
    "                  the exact decimal value stored, its exact error against the\n"
    "                  text typed and the next smaller and larger values of the\n"
    "                  layout; for the rounded and scaled integers the value before\n"
    "                  rounding and how it was rounded; for the truth value and the\n"
    "                  character which text was taken and why; for texts the heap\n"
    "                  string with its bookkeeping, or the length byte and the cut.\n"
    "                  Numbers are written with the decimal separator in force, so\n"
    "                  that they can be typed back in.\n"
    "                  Example: bajty-cli --separator , --explain 13 0,1\n"
    "  --all           store TEXT in every kind of variable and print a table: kind,\n"
    "                  layout, the bytes in address order, the value stored and\n"
    "                  whether it is exact. Example: bajty-cli --separator , --all 0,1\n"
    "  --batch         read requests from standard input, one a line: the position,\n"
    "                  a tab, then the value text (the rest of the line, UTF-8).\n"
    "                  Each request prints one line: the shown bytes in hex\n"
    "                  (\"00 00 C0 3F\"), \"error: \" and the report's text, or \"none\".\n"
    "  --decode        the other way: BYTES are a variable's bytes in address order,\n"
    "                  as the display shows them: \"00 00 C0 3F\", \"$0 $0 $C0 $3F\" or\n"
    "                  \"0000C03F\". Exactly the kind's bytes (2 for the character,\n"
    "                  4 for a reference); for the length-prefixed text the length\n"
    "                  byte and at least that many characters. Prints the rows of a\n"
    "                  fresh block holding them, the value, its class, the shortest\n"
    "                  text that the program stores as exactly these bytes (or why\n"
    "                  no text does) and the Czech analysis of the bytes.\n"
    "                  Example: bajty-cli --separator , --decode 13 \"00 00 C0 3F\"\n"
    "                  With --all: the bytes read as every kind they can be.\n"
    "                  With --batch: requests \"POSITION<tab>BYTES\", each answered\n"
    "                  by that text, or where no text gives the bytes by their class\n"
    "                  (\"+infinity\", \"quiet NaN\", \"unnormal\", \"reference\", ...) or\n"
    "                  \"unreachable\"; \"none\" or \"error: \" as for --batch.\n"
    "  --separator C   the decimal separator of real numbers (one character);\n"
    "                  without it the user's regional settings give it.\n"
    "  --codepage N    the ANSI code page of 8-bit texts (e.g. 1250, 1252, 932);\n"
    "                  without it the user's language gives it.\n"
    "  --help          this text.\n"
    "\n"
    "Exit status: 0 when shown, 1 when the value was refused, 2 for a bad command line.\n";

std::optional<std::int32_t> ParsePosition(std::string_view text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last || *first == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

namespace {

char16_t ParseSeparator(const std::string& argument) {
    const auto text = Utf8ToUtf16(argument);
    if (!text || text->size() != 1)
        throw TUsageError("--separator takes exactly one character, not '" + argument + "'");
    return (*text)[0];
}

std::uint32_t ParseCodePage(const std::string& argument) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || value == 0 ||
        value > 65535)
        throw TUsageError("--codepage takes a code page number, not '" + argument + "'");
    return value;
}

const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) throw TUsageError(arguments[i] + " needs a value");
    return arguments[++i];
}

// --batch, --explain and --all each choose what the program does: only one of them.
void SetMode(TCliOptions& options, TCliMode mode, const std::string& argument) {
    if (options.Mode != TCliMode::Show && options.Mode != mode)
        throw TUsageError(argument + " cannot be combined with --batch, --explain or --all");
    options.Mode = mode;
}

std::u16string TextOperand(const std::string& operand) {
    const auto text = Utf8ToUtf16(operand);
    if (!text) throw TUsageError("the operand is not valid UTF-8");
    return *text;
}

}  // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
    TCliOptions options;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            options.Mode = TCliMode::Help;
            return options;
        } else if (argument == "--batch") {
            SetMode(options, TCliMode::Batch, argument);
        } else if (argument == "--explain") {
            SetMode(options, TCliMode::Explain, argument);
        } else if (argument == "--all") {
            SetMode(options, TCliMode::All, argument);
        } else if (argument == "--decode") {
            options.Decode = true;
        } else if (argument == "--separator") {
            options.Separator = ParseSeparator(ValueOf(arguments, i));
        } else if (argument == "--codepage") {
            options.CodePage = ParseCodePage(ValueOf(arguments, i));
        } else {
            throw TUsageError("unknown option " + argument);
        }
    }
    if (options.Decode && options.Mode == TCliMode::Explain)
        throw TUsageError("--decode explains the bytes itself and cannot be combined with --explain");
    if (options.Mode == TCliMode::Batch) {
        if (!operands.empty())
            throw TUsageError("--batch reads its requests from standard input and takes no operands");
        return options;
    }
    if (options.Mode == TCliMode::All) {
        if (operands.size() != 1)
            throw TUsageError(options.Decode ? "--decode --all takes one operand, the BYTES"
                                             : "--all takes one operand, the TEXT");
        options.Text = TextOperand(operands[0]);
        return options;
    }
    if (operands.size() != 2)
        throw TUsageError(options.Decode ? "expected POSITION and BYTES" : "expected POSITION and TEXT");
    const auto position = ParsePosition(operands[0]);
    if (!position) throw TUsageError("POSITION must be a whole number, not '" + operands[0] + "'");
    options.Position = *position;
    options.Text = TextOperand(operands[1]);
    return options;
}

}  // namespace bajty::cli
