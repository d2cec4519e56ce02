// The command line of bajty-cli --record: the declaration, the fields' values, and the options
// that go with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bajty::cli {

struct TRecordOptions {
    std::u16string Declaration;
    std::u16string Values;  // "1;2,5;Ahoj", empty for all zero; with Decode the record's bytes
    bool Explain = false;
    bool Decode = false;
    bool Help = false;  // --help: the help and nothing else
    std::optional<char16_t> Separator;
    std::optional<std::uint32_t> CodePage;
};

// Whether the command line asks for a record: names --record before any "--".
bool NamesRecordOption(const std::vector<std::string>& arguments);

// Raises TUsageError with a message fit for the terminal.
TRecordOptions ParseRecordOptions(const std::vector<std::string>& arguments);

// The lines of --help on --record.
extern const char* const RecordUsage;

}  // namespace bajty::cli
