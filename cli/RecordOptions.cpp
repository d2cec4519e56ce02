// Parsing bajty-cli --record; --separator and --codepage are read as for every other display.
#include "cli/RecordOptions.h"

#include <algorithm>

#include "commandline/CliOptions.h"
#include "core/Text.h"

namespace bajty::cli {

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this file. The options described here have to match those
// that ParseRecordOptions accepts.
const char* const RecordUsage =
    "\n"
    "Záznamy a struktury jazyka C:\n"
    "         bajty-cli [--separator Z] [--codepage N] --record DEKLARACE [HODNOTY]\n"
    "         bajty-cli [--separator Z] [--codepage N] --record --explain DEKLARACE [HODNOTY]\n"
    "         bajty-cli [--separator Z] [--codepage N] --record --decode DEKLARACE BAJTY\n"
    "\n"
    "  --record        uloží záznam do nového bloku paměti a ukáže ho po bajtech:\n"
    "                  u každého bajtu adresu, bity, šestnáctkovou hodnotu a pole,\n"
    "                  kterému patří, nebo výplň a proč; potom kde leží každé pole\n"
    "                  a proč má záznam svou velikost. DEKLARACE je záznam\n"
    "                  „record a: Byte; b: Double; end“ (také packed record, pole\n"
    "                  prvků „array[0..3] of Word“, vnořené záznamy a {$A1}, {$A2},\n"
    "                  {$A4}, {$A8} před deklarací), nebo struktura jazyka C na\n"
    "                  x86-64 „struct { char c; int i; double d; }“ (také pole\n"
    "                  prvků, ukazatele, vnořené struktury a __attribute__((packed))).\n"
    "                  HODNOTY jsou hodnoty polí v pořadí deklarace oddělené „;“,\n"
    "                  prvky pole prvků po sobě; chybějící a prázdné hodnoty jsou 0.\n"
    "                  Pravidla rozložení popisuje soubor „docs/record-layout.md“.\n"
    "                  S --explain přidá rozbor hodnoty každého pole jako --explain.\n"
    "                  S --decode jsou místo hodnot zadané BAJTY celého záznamu\n"
    "                  v pořadí adres (i výplň), jako u --decode, a program ukáže,\n"
    "                  co znamenají bajty každého pole.\n"
    "                  Příklad: bajty-cli --separator , --record\n"
    "                           \"record a: Byte; b: Double; end\" \"1;0,1\"\n"
    "                  Návratový kód 1 pro deklaraci nebo hodnotu, kterou program\n"
    "                  odmítne (nic se neuloží).\n";

bool NamesRecordOption(const std::vector<std::string>& arguments) {
    // Without a "--" the search runs to the end of the arguments. After one, "--record" is an
    // ordinary operand and does not count.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    return std::find(arguments.begin(), end, "--record") != end;
}

namespace {

std::u16string Operand(const std::string& operand, const char* what) {
    // A text that is not valid UTF-8 ends as a usage error that names the operand by its word in
    // the help, before any declaration or value is parsed.
    const auto text = Utf8ToUtf16(operand);
    if (!text) throw TUsageError("argument " + std::string(what) + " není platné UTF-8");
    return *text;
}

const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& i) {
    if (i + 1 >= arguments.size()) throw TUsageError("za " + arguments[i] + " chybí hodnota");
    // Moves the caller's index onto the value, so the loop does not read it again as an option or
    // an operand. The value is taken whatever it looks like, even when it starts with "--".
    return arguments[++i];
}

// The declaration and the values (or with --decode the bytes) after --record.
void TakeOperands(TRecordOptions& options, const std::vector<std::string>& operands) {
    if (operands.empty()) throw TUsageError("za --record chybí DEKLARACE");
    // The conflict of options is reported before the operands are counted, so the user first
    // learns that the combination itself is refused.
    if (options.Decode && options.Explain)
        throw TUsageError("--record --decode bajty rozebere samo a nelze ho spojit s --explain");
    if (options.Decode && operands.size() == 1) throw TUsageError("za DEKLARACÍ chybí BAJTY záznamu");
    if (options.Decode && operands.size() > 2)
        throw TUsageError("za --record --decode patří DEKLARACE a BAJTY (bajty oddělené mezerami dejte do uvozovek)");
    // Without --decode one or two operands are fine. More usually means that the values were not
    // quoted and the shell split them, which is why the message speaks of quotes.
    if (operands.size() > 2)
        throw TUsageError(
            "za --record patří DEKLARACE a nejvýše jeden argument HODNOTY (hodnoty oddělené „;“ dejte "
            "do uvozovek jako jeden argument)");
    options.Declaration = Operand(operands[0], "DEKLARACE");
    // With one operand Values stays empty, which stands for a record of zeros. With --decode the
    // same field carries the bytes, and Decode tells the reader of the options which of the two it
    // holds.
    if (operands.size() == 2) options.Values = Operand(operands[1], options.Decode ? "BAJTY" : "HODNOTY");
}

}  // namespace

// Options and operands may come in any order, so the operands are only collected in the loop. They
// are judged after it, when it is known whether --decode or --explain was given.
TRecordOptions ParseRecordOptions(const std::vector<std::string>& arguments) {
    TRecordOptions options;
    std::vector<std::string> operands;
    std::vector<std::string> seen;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Two dashes make an option, so a value such as "-5;2" passes as an operand. After "--"
        // even "--decode" is one.
        const bool option = !optionsEnded && argument.size() >= 2 && argument.compare(0, 2, "--") == 0;
        if (option && argument != "--") {
            // A repeated option is refused rather than letting the last one win. The "--" is left
            // out of this check; a second one is already an operand.
            if (std::find(seen.begin(), seen.end(), argument) != seen.end())
                throw TUsageError("volba " + argument + " je zadaná dvakrát");
            seen.push_back(argument);
        }
        if (!option) {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--record") {
            // Nothing to store: NamesRecordOption tells whether the option is there. Its entry in
            // seen still makes a second --record an error.
            continue;
        } else if (argument == "--help") {
            // The loop goes on after --help, so a later --separator still counts and a wrong
            // option is still reported.
            options.Help = true;
        } else if (argument == "--explain") {
            options.Explain = true;
        } else if (argument == "--decode") {
            options.Decode = true;
        } else if (argument == "--separator") {
            options.Separator = SeparatorOption(ValueOf(arguments, i));
        } else if (argument == "--codepage") {
            options.CodePage = CodePageOption(ValueOf(arguments, i));
        } else {
            throw TUsageError("volbu " + argument + " nelze spojit s --record");
        }
    }
    // --help shows the separator that the other options set; it needs no operands.
    if (!options.Help) TakeOperands(options, operands);
    return options;
}

}  // namespace bajty::cli
