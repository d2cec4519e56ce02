// Parsing bajty-cli's options; every refusal names what was wrong.
#include "cli/CliOptions.h"

#include <charconv>
#include <cstdio>

#include "core/Text.h"

namespace bajty::cli {

namespace {

// Turns the program's arguments into a TCliOptions, or raises TUsageError with the message to
// print. ParseCliOptions walks the arguments once, setting options as they come and collecting
// everything else as operands; only then does it check the operands against the mode. The small
// parsers above it each take one argument and refuse it whole if any part is unusable.
// WhyNoSeparator and ParsePosition are visible outside, so that other callers can apply the same
// rules. The usage text is fixed, and HelpText adds the separator in force at its end.
constexpr std::string_view kUsage =
    "Usage: bajty-cli [--separator C] [--codepage N] POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --explain POSITION TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --all TEXT\n"
    "       bajty-cli [--separator C] [--codepage N] --batch\n"
    "       bajty-cli [--separator C] --help\n"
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
    "                  An answer is always one line: where a report quotes a text,\n"
    "                  the characters that end lines (CR, LF, VT, FF, U+0085, U+2028\n"
    "                  and U+2029) are written as \\r, \\n, \\v, \\f, \\u0085, \\u2028\n"
    "                  and \\u2029. A UTF-8 byte-order mark at the start of the input\n"
    "                  is skipped. A request that memory runs out for, and a line\n"
    "                  of more than 1 GiB, is answered \"error: Out of memory.\" and\n"
    "                  the batch goes on. The answers made so far are written\n"
    "                  whenever the input is waited for.\n"
    "  --separator C   the decimal separator of real numbers (one character, not a\n"
    "                  digit, a sign, E or e, $, the blank, the tab or a control\n"
    "                  character); without it the user's regional settings give it.\n"
    "  --codepage N    the ANSI code page of 8-bit texts (e.g. 1250, 1252, 932);\n"
    "                  without it the user's language gives it.\n"
    "  --help          this text.\n"
    "\n"
    "Exit status: 0 when shown, 1 when the value was refused, memory ran out or\n"
    "standard input or output failed (with one line on standard error), 2 for a bad\n"
    "command line.\n";

// A char16_t needs at most four hexadecimal digits, so the longest result, "U+FFFF", fits the
// buffer with its closing zero.
std::string CodeOf(char16_t c) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

std::string Quoted(char16_t c) { return "'" + Utf16ToUtf8(std::u16string(1, c)) + "'"; }

// Covers the codes below the blank and also 0x7F to 0x9F, which are just as invisible on a
// terminal.
bool IsControl(char16_t c) { return c < u' ' || (c >= 0x7F && c <= 0x9F); }

// A character as a message names it: quoted where it can be seen, else by its code.
std::string Named(char16_t c) { return c == u' ' || IsControl(c) ? CodeOf(c) : Quoted(c); }

}  // namespace

// The separator comes from the caller and not from the options, because it may have been set by
// something other than --separator; origin says by what. A comma makes the example "1,5".
std::string HelpText(char16_t separator, std::string_view origin) {
    const std::string shown = Utf16ToUtf8(std::u16string(1, separator));
    return std::string(kUsage) + "\nDecimal separator in force: " + Quoted(separator) + " (" + CodeOf(separator) +
           "), " + std::string(origin) + ".\nReal numbers are typed with it and the digits 0 to 9, as in 1" + shown +
           "5.\nAnother one is given with --separator, e.g. bajty-cli --separator . 13 1.5\n";
}

// Returns the reason for a refusal, or nothing for a character that can be used. The views point
// at literals, so they stay valid after the call.
std::optional<std::string_view> WhyNoSeparator(char16_t c) {
    if (c >= u'0' && c <= u'9') return "a digit";
    if (c == u'+' || c == u'-') return "a sign";
    if (c == u'E' || c == u'e') return "the letter of the exponent";
    if (c == u'$') return "the mark of a hexadecimal number";
    if (c == u' ') return "the blank, which is skipped around a number";
    // The tab is a control character too; tested after IsControl it would get the general reason
    // instead of its own.
    if (c == u'\t') return "the tab, which ends the position of a --batch request";
    if (IsControl(c)) return "a control character";
    return std::nullopt;
}

// Checks the form of the number only, not whether the list has such a position: "-1" and "99" both
// come back as values.
std::optional<std::int32_t> ParsePosition(std::string_view text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last || *first == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, so "13x" is refused, and so is " 13", since from_chars skips
    // no blanks. A number beyond 32 bits, such as 2147483648, fails through error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

namespace {

char16_t ParseSeparator(const std::string& argument) {
    const auto text = Utf8ToUtf16(argument);
    // The length is counted in UTF-16 units, so a character above U+FFFF, which takes two, is
    // refused like a longer text.
    if (!text || text->size() != 1)
        throw TUsageError("--separator takes exactly one character, not '" + argument + "'");
    // Such a separator would make numbers that read back as other numbers, or none at all.
    if (const auto why = WhyNoSeparator((*text)[0]))
        throw TUsageError("--separator cannot be " + Named((*text)[0]) + " (" + std::string(*why) +
                          "): numbers typed with it would read as other numbers or as none");
    return (*text)[0];
}

std::uint32_t ParseCodePage(const std::string& argument) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    // The end is compared so that "1250x" is not taken as 1250. Zero is refused although it
    // parses, and 65535 is the highest number let through.
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || value == 0 ||
        value > 65535)
        throw TUsageError("--codepage takes a code page number, not '" + argument + "'");
    return value;
}

// Moves the caller's index onto the value, so that the loop does not read it again as an argument
// of its own. The value is taken whatever it looks like: in "--separator --help" the second word
// is the separator's argument and is refused there as too long. The reference points into
// arguments.
const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) throw TUsageError(arguments[i] + " needs a value");
    return arguments[++i];
}

// --batch, --explain and --all each choose what the program does: only one of them.
void SetMode(TCliOptions& options, TCliMode mode, const std::string& argument) {
    // Show is the default and stands for no mode chosen yet. The same option given twice passes,
    // while "--all --batch" is refused at the second one.
    if (options.Mode != TCliMode::Show && options.Mode != mode)
        throw TUsageError(argument + " cannot be combined with --batch, --explain or --all");
    options.Mode = mode;
}

std::u16string TextOperand(const std::string& operand) {
    const auto text = Utf8ToUtf16(operand);
    if (!text) throw TUsageError("TEXT is not valid UTF-8");
    return *text;
}

}  // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
    TCliOptions options;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    bool help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only two leading dashes make an option, so a value such as "-5" is an operand without
        // further marking. Options and operands may be mixed in any order.
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            operands.push_back(argument);
        } else if (argument == "--") {
            // From here on everything is an operand, which is the way to give a TEXT that itself
            // begins with "--".
            optionsEnded = true;
        } else if (argument == "--help") {
            help = true;
        } else if (argument == "--batch") {
            SetMode(options, TCliMode::Batch, argument);
        } else if (argument == "--explain") {
            SetMode(options, TCliMode::Explain, argument);
        } else if (argument == "--all") {
            SetMode(options, TCliMode::All, argument);
        } else if (argument == "--separator") {
            options.Separator = ParseSeparator(ValueOf(arguments, i));
        } else if (argument == "--codepage") {
            options.CodePage = ParseCodePage(ValueOf(arguments, i));
        } else {
            throw TUsageError("unknown option " + argument);
        }
    }
    // --help shows the separator that the other options set; it needs no operands.
    if (help) {
        // Set after the loop, so --help wins over another mode wherever it stands. A bad option
        // still raises, because the whole line has been read by now.
        options.Mode = TCliMode::Help;
        return options;
    }
    if (options.Mode == TCliMode::Batch) {
        if (!operands.empty())
            throw TUsageError("--batch reads its requests from standard input and takes no operands");
        return options;
    }
    if (options.Mode == TCliMode::All) {
        if (operands.size() != 1) throw TUsageError("--all takes one operand, the TEXT");
        options.Text = TextOperand(operands[0]);
        return options;
    }
    // Show and Explain share this last form. "--separator , --explain 13 0,1" leaves the operands
    // "13" and "0,1", which become Position 13 and the Text "0,1".
    if (operands.size() != 2) throw TUsageError("expected POSITION and TEXT");
    // A negative position such as "-1" arrives here as an operand, since it has a single dash, and
    // is parsed like the others.
    const auto position = ParsePosition(operands[0]);
    if (!position) throw TUsageError("POSITION must be a whole number, not '" + operands[0] + "'");
    options.Position = *position;
    options.Text = TextOperand(operands[1]);
    return options;
}

}  // namespace bajty::cli
