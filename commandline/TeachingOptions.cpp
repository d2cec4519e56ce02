// Parsing the teacher's options. The options shared with the rest of bajty-cli (--separator,
// --codepage) and the POSITION and TEXT operands go through ParseCliOptions, so that they are
// refused for the same reasons everywhere.
#include "commandline/TeachingOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "core/TypeCatalogue.h"

namespace bajty::cli {

namespace {

// Scan takes the argument after each of these as its value. An option added here also needs a
// branch in TakeOption, or its value is dropped without a word.
bool TakesValue(const std::string& option) {
    return option == "--separator" || option == "--codepage" || option == "--svg" || option == "--pdf" ||
           option == "--html" || option == "--key" || option == "--seed" || option == "--tasks" ||
           option == "--positions";
}

// Any one of these makes the command line a teacher's one. --separator and --codepage are left out
// because they are shared, so on their own they leave ParseTeachingOptions returning nullopt.
bool IsTeachingOption(const std::string& option) {
    return option == "--check" || option == "--worksheet" || option == "--svg" || option == "--pdf" ||
           option == "--html" || option == "--key" || option == "--seed" || option == "--tasks" ||
           option == "--positions";
}

template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12x" stops at the x and is refused, as is a number too
    // large for T. from_chars skips no spaces and accepts no plus sign, and for unsigned types no
    // minus either.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::int32_t> ParsePositions(const std::string& list) {
    std::vector<std::int32_t> positions;
    std::size_t start = 0;
    // With <=, an empty list or a trailing comma still yields one empty item for ParsePosition to
    // judge. For "1,2" the items start at 0 and 2; the last search finds no comma, min turns that
    // into the size 3, and start becomes 4, which ends the loop.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        const auto position = ParsePosition(item);
        if (!position || !CatalogueEntryAt(*position).Kind)
            throw TUsageError("za --positions musí být pozice seznamu s typem oddělené čárkami, ne „" + item + "“");
        positions.push_back(*position);
        start = comma + 1;
    }
    return positions;
}

// What Scan sorts out of the command line before it is known which command is meant; the Parse
// functions then check the combination.
struct TScanned {
    std::vector<std::string> Common;  // for ParseCliOptions
    std::vector<std::string> Operands;
    bool Check = false;
    bool Worksheet = false;
    std::set<std::string> Given;  // the teacher's options named
    bool Has(const char* option) const { return Given.count(option) != 0; }
};

// Values are checked here one by one, while rules on which options go together wait until Scan has
// seen them all.
void TakeOption(TTeachingOptions& options, TScanned& scanned, const std::string& option, const std::string& value) {
    if (option == "--svg") options.SvgFile = value;
    if (option == "--pdf") options.PdfFile = value;
    if (option == "--html") options.HtmlFile = value;
    if (option == "--key") options.KeyFile = value;
    if (option == "--seed") {
        const auto seed = WholeNumber<std::uint64_t>(value);
        if (!seed) throw TUsageError("za --seed musí být celé číslo od 0, ne „" + value + "“");
        options.Seed = *seed;
    }
    if (option == "--tasks") {
        const auto tasks = WholeNumber<unsigned>(value);
        // Zero parses as a number, so it needs its own test; a negative count already fails in
        // WholeNumber.
        if (!tasks || *tasks == 0 || *tasks > kMaxWorksheetTasks)
            throw TUsageError("počet úloh za --tasks musí být 1 až " + std::to_string(kMaxWorksheetTasks) + ", ne „" +
                              value + "“");
        options.Tasks = *tasks;
    }
    if (option == "--positions") options.Positions = ParsePositions(value);
    // Option and value are passed on as two arguments, unchecked, since ParseCliOptions does the
    // checking.
    if (option == "--separator" || option == "--codepage") {
        scanned.Common.push_back(option);
        scanned.Common.push_back(value);
    }
}

TScanned Scan(const std::vector<std::string>& arguments, TTeachingOptions& options) {
    TScanned scanned;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only a leading "--" makes an option, so a negative position such as "-5" stays an
        // operand. After a bare "--" everything is an operand, even text that begins with dashes.
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            scanned.Operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (IsTeachingOption(argument)) scanned.Given.insert(argument);
        if (argument == "--check") {
            scanned.Check = true;
        } else if (argument == "--worksheet") {
            scanned.Worksheet = true;
        } else if (TakesValue(argument)) {
            if (i + 1 >= arguments.size()) throw TUsageError("za " + argument + " chybí hodnota");
            // Advancing i consumes the value, so it is not scanned again as an option or operand,
            // even when it starts with "--".
            TakeOption(options, scanned, argument, arguments[++i]);
        } else {
            scanned.Common.push_back(argument);  // --all, or what ParseCliOptions refuses
        }
    }
    return scanned;
}

// ParseCliOptions on the shared options and the operands; it must find a plain display there.
TCliOptions CommonOptions(std::vector<std::string> common, const std::vector<std::string>& operands, TCliMode expected,
                          const std::string& command) {
    // Scan removed the user's own "--", so one is put back ahead of the operands to keep a text
    // that begins with dashes from being read as an option.
    common.push_back("--");
    common.insert(common.end(), operands.begin(), operands.end());
    TCliOptions parsed = ParseCliOptions(common);
    if (parsed.Mode != expected) throw TUsageError(command + " nelze spojit s --explain, --batch ani --help");
    return parsed;
}

void CheckOnlyOneOf(bool check, bool worksheet) {
    if (check && worksheet) throw TUsageError("--check nelze spojit s --worksheet");
}

void ParseCheck(TTeachingOptions& options, const TScanned& scanned) {
    // Given holds --check itself, so a size of 1 means no other teacher's option was named.
    // --separator and --codepage are not counted and stay allowed.
    if (scanned.Given.size() != 1)
        throw TUsageError("--check nezapisuje soubory, nelze ho spojit s --svg, --pdf, --html ani --key");
    if (scanned.Operands.size() != 3) throw TUsageError("--check potřebuje POZICE, TEXT a BAJTY");
    options.Command = TTeachingCommand::Check;
    // Only the position and the text go through ParseCliOptions; the third operand is kept as
    // typed in Bytes.
    options.Common =
        CommonOptions(scanned.Common, {scanned.Operands[0], scanned.Operands[1]}, TCliMode::Show, "--check");
    options.Bytes = scanned.Operands[2];
}

void ParseWorksheet(TTeachingOptions& options, const TScanned& scanned) {
    // The seed is looked up by name because 0 is a valid seed and its value could not show whether
    // it was given.
    if (!scanned.Has("--seed")) throw TUsageError("--worksheet potřebuje i --seed N");
    if (options.KeyFile.empty()) throw TUsageError("--worksheet potřebuje i --key KLÍČ, soubor s řešením");
    // The two sides are equal when both files are named or neither is, so exactly one of them
    // passes.
    if (options.PdfFile.empty() == options.HtmlFile.empty())
        throw TUsageError("--worksheet potřebuje jednu z voleb --pdf LIST a --html LIST");
    if (!options.SvgFile.empty()) throw TUsageError("--worksheet zapisuje PDF nebo HTML, ne --svg");
    if (!scanned.Operands.empty()) throw TUsageError("--worksheet nebere POZICE ani TEXT");
    options.Command = TTeachingCommand::Worksheet;
    // A worksheet takes no operands, so position 0 and an empty text are supplied to have
    // ParseCliOptions check the shared options.
    options.Common = CommonOptions(scanned.Common, {"0", ""}, TCliMode::Show, "--worksheet");
}

void ParseFigure(TTeachingOptions& options, const TScanned& scanned) {
    // Once these are refused, --svg and --pdf are the only teacher's options that can have led
    // here, since --check and --worksheet are dispatched elsewhere.
    for (const char* option : {"--key", "--html", "--seed", "--tasks", "--positions"})
        if (scanned.Has(option)) throw TUsageError(std::string(option) + " patří k --worksheet");
    // Scan does not handle --all itself but leaves it in Common. The mode expected from
    // ParseCliOptions has to follow it, or CommonOptions would refuse the line.
    const bool all = std::find(scanned.Common.begin(), scanned.Common.end(), "--all") != scanned.Common.end();
    options.Command = all ? TTeachingCommand::AllKindsFigure : TTeachingCommand::Figure;
    options.Common = CommonOptions(scanned.Common, scanned.Operands, all ? TCliMode::All : TCliMode::Show,
                                   all ? "--all --pdf" : "--svg a --pdf");
}

// The whole path a file has or would get, links resolved as far as they exist. A relative path
// is made whole first: the library leaves one whose first part does not exist as it is given,
// and "a.html" and "./a.html" would then differ.
std::optional<std::filesystem::path> WholePath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    if (error) return std::nullopt;
    std::filesystem::path whole = std::filesystem::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    return whole;
}

// Two spellings of a path, or a link, can name one file; a file that exists is compared by what
// it is, one not yet made by the path it would get.
bool NameOneFile(const std::string& first, const std::string& second) {
    std::error_code error;
    // When a file does not exist yet, equivalent returns false and sets the error, which is
    // ignored so that the paths decide.
    if (std::filesystem::equivalent(first, second, error)) return true;
    const auto firstPath = WholePath(first);
    const auto secondPath = WholePath(second);
    // If either path cannot be made whole, the names are compared as typed.
    if (!firstPath || !secondPath) return first == second;
    return *firstPath == *secondPath;
}

// The files are written one after another, so where two options name one file only the last
// would be left, and reported as done: a worksheet's key in place of the sheet itself.
void CheckSeparateFiles(const TTeachingOptions& options) {
    const std::pair<const char*, const std::string*> files[] = {{"--svg", &options.SvgFile},
                                                                {"--pdf", &options.PdfFile},
                                                                {"--html", &options.HtmlFile},
                                                                {"--key", &options.KeyFile}};
    for (auto first = std::begin(files); first != std::end(files); ++first) {
        // Starting after the first compares each pair once, six pairs for the four options.
        // Options without a file name are skipped, so two unused ones do not count as the same
        // file.
        for (auto second = first + 1; second != std::end(files); ++second) {
            if (first->second->empty() || second->second->empty()) continue;
            if (NameOneFile(*first->second, *second->second))
                throw TUsageError(std::string(first->first) + " a " + second->first +
                                  " nesmějí zapisovat do téhož souboru " + *second->second);
        }
    }
}

}  // namespace

std::optional<TTeachingOptions> ParseTeachingOptions(const std::vector<std::string>& arguments) {
    TTeachingOptions options;
    // Scan runs first because it fills both the options and the list of those given; a missing or
    // unusable value raises even before the nullopt below is considered. The files are compared
    // last, after the chosen command has refused options that do not belong to it.
    const TScanned scanned = Scan(arguments, options);
    if (scanned.Given.empty()) return std::nullopt;
    CheckOnlyOneOf(scanned.Check, scanned.Worksheet);
    if (scanned.Check)
        ParseCheck(options, scanned);
    else if (scanned.Worksheet)
        ParseWorksheet(options, scanned);
    else
        ParseFigure(options, scanned);
    CheckSeparateFiles(options);
    return options;
}

}  // namespace bajty::cli
