// Worksheets: tasks drawn from a seed, so that one seed gives one sheet for the whole class,
// and the answers the engine gives to them, for the key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Storage.h"

namespace bajty::teaching {

enum class TTaskKind {
    ValueToBytes,      // which bytes does the text give?
    BytesToValue,      // which value do these bytes hold?
    WhichType,         // which type stores these bytes for this value?
    StoredExactly,     // is the value stored exactly?
    WrapAround,        // what does 300 become in one byte?
    CodePageReplaces,  // which characters does the code page replace?
};

struct TTask {
    TTaskKind Kind{};
    std::int32_t Position = 0;  // the list position the task is about
    std::u16string Text;        // the value as typed, with the decimal separator in force
    bool Trivial = false;
};

// What the tasks are worked out with: the engine's environment, with a heap that gives the
// same addresses every time, for files that are the same every time.
struct TWorksheetEngine {
    TEncodingEnvironment Env;
};

// Fewer different tasks than asked for can be made for the positions given.
class TWorksheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `count` tasks for the positions given (all with a kind when empty): the task kinds taken
// in turn, every value at most once, at most one trivial value. Raises TWorksheetError.
std::vector<TTask> DrawTasks(std::uint64_t seed, unsigned count, const std::vector<std::int32_t>& positions,
                             const TWorksheetEngine& engine);

// A task's Czech question and, for the key, its answer and the display that explains it.
struct TTaskAnswer {
    std::u16string Question;
    std::u16string Answer;
    std::int32_t DiagramPosition = 0;  // the display of the key's diagram and analysis
    std::u16string DiagramText;
};

TTaskAnswer AnswerTask(const TTask& task, const TWorksheetEngine& engine);

// What closes the answer to "which value do these bytes hold?": the text the key gives is one of
// those the program stores as these bytes.
inline constexpr std::u16string_view kAnyTextOfTheseBytes = u"; správně je i každý jiný text, který uloží tytéž bajty";

// The pseudo-random numbers of a seed: SplitMix64, the same on every machine.
class TSeededDraw {
public:
    explicit TSeededDraw(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to range - 1 (range > 0).
    std::size_t Below(std::size_t range);

private:
    std::uint64_t state_;
};

}  // namespace bajty::teaching
