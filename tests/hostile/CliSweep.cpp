// bajty-cli against what a hostile or careless user would give it: command lines, batch lines and
// whole inputs, broken standard streams, memory running out. Each case is judged by what must
// always hold: the exit status its kind calls for, one well-formed answer per request, the good
// requests among the bad ones answered as they are alone.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/TypeCatalogue.h"
#include "tests/cli/CliProcess.h"
#include "tests/hostile/SweepTally.h"

namespace bajty::testing {
namespace {

using TExpected = std::vector<std::optional<std::string>>;

// Requests whose answers are known, set around each hostile line.
struct TGoodRequest {
    // The request as it stands in a batch, position, tab and value, without the line end that
    // SweepLine adds.
    std::string Line;
    std::string Answer;
};
// "07 00 00 00" is 7 in four bytes, lowest first; 1,5 is 3FC00000 as a binary32, so 00 00 C0 3F.
// The third request needs the comma as decimal separator, which BatchCall sets.
const TGoodRequest kGood[] = {{"2\t7", "07 00 00 00"}, {"3\t9", "09"}, {"13\t1,5", "00 00 C0 3F"}};

// True for one or more bytes written as two upper-case hexadecimal digits each, with one blank
// between them and none at either end. Lower-case digits are refused.
bool IsHexRows(const std::string& answer) {
    // n bytes take 3n - 1 characters, so the length leaves 2 when divided by 3: "07 00 00 00" has
    // 11 characters, and 11 % 3 is 2. The empty string leaves 0 and is refused here.
    if (answer.size() % 3 != 2) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        // Indexes 2, 5, 8 and so on must hold the blank, the others a digit.
        if (i % 3 == 2 ? c != ' ' : !hex) return false;
    }
    return true;
}

// One answer per request, each "none", the shown bytes or an error; none with a character that
// ends a line; every known answer as it is alone.
TVerdict JudgeBatch(const TCliResult& run, const TExpected& expected) {
    // Returned as it was made, with Lost at 0, when no check below objects.
    TVerdict verdict;
    std::size_t known = 0;
    for (const auto& answer : expected) known += answer.has_value();
    // Hands back a copy of the verdict, so Lost must be set before the call. The returns below
    // that use the comma operator rely on its left side being done first.
    const auto fail = [&](std::string why) {
        verdict.HandledWell = false;
        verdict.Why = std::move(why);
        return verdict;
    };
    // A run that did not end by itself counts as having lost every known answer, even those it may
    // have printed before it stopped.
    if (run.Hung || run.Signal != 0) return verdict.Lost = known, fail("ended by signal or hung");
    // Refused requests do not change the status of a batch: they are answered by "error: " lines
    // among the others, and the run still has to end with 0.
    if (run.ExitCode != 0) return verdict.Lost = known, fail("exit " + std::to_string(run.ExitCode) + ": " + run.Err);
    // Looked for in the raw output, before it is split. "\n" is not in the list, as it is what
    // parts the answers. The last three are the UTF-8 forms of U+0085, U+2028 and U+2029.
    for (const char* lineEnd : {"\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        if (run.Out.find(lineEnd) != std::string::npos) return fail("an answer holds a line end");
    const std::vector<std::string> answers = LinesOf(run.Out);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Answers that never came: the known ones among them count as lost, and the loop goes on
        // so that all of them are counted before the difference in number is reported below.
        if (i >= answers.size()) {
            verdict.Lost += expected[i].has_value();
            continue;
        }
        // Answers are matched by their place alone, so one answer too many shifts the rest. If the
        // hostile line of SweepLine got two answers, "09" and "00 00 C0 3F" would each be compared
        // with the answer before its own, and Lost would be 2.
        if (expected[i] && answers[i] != *expected[i]) ++verdict.Lost;
        const std::string& a = answers[i];
        // Where no answer is known, this check of the form is the only one made on the answer
        // itself: bytes, "none" and an error are all accepted.
        if (a != "none" && !IsHexRows(a) && !a.starts_with("error: ")) return fail("ill-formed answer " + a);
    }
    // Stands after the loop so that Lost is already counted when the wrong number is reported.
    if (answers.size() != expected.size())
        return fail(std::to_string(answers.size()) + " answers to " + std::to_string(expected.size()) + " requests");
    if (!run.Err.empty()) return fail("standard error: " + run.Err);
    return verdict;
}

// How many answers a case could lose at most, for the tally to set beside Lost. Entries without a
// known answer add 0.
std::size_t Known(const TExpected& expected) {
    std::size_t known = 0;
    for (const auto& answer : expected) known += answer.has_value();
    return known;
}

// Runs the program once, judges that run and records the verdict under the group and name. The
// other tests that feed batches and know their answers come through here too.
void RecordBatch(const std::string& group, const std::string& name, const TCliCall& call, const TExpected& expected) {
    TSweepTally::Instance().Record(group, name, JudgeBatch(RunCli(call), expected), Known(expected));
}

// The plain batch call that the tests start from: they change its arguments, streams or limits
// afterwards. The separator is given outright because the third good request, 1,5, is written with
// a comma.
TCliCall BatchCall(std::string input) {
    TCliCall call;
    call.Arguments = {"--batch", "--separator", ","};
    call.Input = std::move(input);
    return call;
}

// The hostile text between good requests; it is as many requests as it has lines.
void SweepLine(const std::string& name, const std::string& hostile) {
    // A good request comes first, so that a hostile line which ends the run or spoils the output
    // is seen to cost an answer that was already due.
    std::string input = kGood[0].Line + "\n" + hostile + "\n";
    TExpected expected = {kGood[0].Answer};
    // The <= gives one request more than there are "\n" characters: "2\t1\n3\t2" holds one and
    // makes two requests, the empty text holds none and still makes one. CR and the other line
    // ends are not counted, so a program that split at them would give too many answers.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(std::count(hostile.begin(), hostile.end(), '\n')); ++i)
        expected.push_back(std::nullopt);
    // Two good requests follow, so that a hostile line that swallows the next one, or shifts the
    // answers, shows up as a loss.
    for (const TGoodRequest& good : {kGood[1], kGood[2]}) {
        input += good.Line + "\n";
        expected.push_back(good.Answer);
    }
    RecordBatch("batch lines", name, BatchCall(input), expected);
}

using namespace std::string_literals;

TEST(HostileSweep, BatchLines) {
    // The s suffix keeps the NUL bytes: a std::string made from a plain literal would stop at the
    // first. Some literals are cut in two because a hexadecimal escape takes in every hexadecimal
    // digit after it, so "\xBF" and "1" written together would be one escape.
    const std::pair<const char*, std::string> lines[] = {
        {"empty line", ""},
        {"a tab alone", "\t"},
        {"tabs only", "\t\t\t"},
        {"a CR alone", "\r"},
        {"position only", "2"},
        {"position and tab", "2\t"},
        {"no position", "\t1"},
        {"position -1", "-1\t1"},
        {"position 23", "23\t1"},
        {"largest position", "2147483647\t1"},
        {"smallest position", "-2147483648\t1"},
        {"position beyond 32 bits", "2147483648\t1"},
        {"20-digit position", "99999999999999999999\t1"},
        {"hexadecimal position", "0x2\t1"},
        {"position with blanks", " 2 \t1"},
        {"position with plus", "+2\t1"},
        {"Arabic digit as position", "\xD9\xA2\t1"},
        {"100,000-digit position", std::string(100000, '2') + "\t1"},
        {"NUL in the position", "2\0\t1"s},
        {"NUL as the value", "2\t\0"s},
        {"NUL after the value", "19\ta\0b"s},
        {"byte FF", "\xFF\t1"},
        {"overlong UTF-8", "22\t\xC0\x80"},
        {"encoded surrogate", "22\t\xED\xA0\x80"},
        {"beyond U+10FFFF", "22\t\xF4\x90\x80\x80"},
        {"truncated sequence", "22\t\xE2\x82"},
        {"NaN", "13\tNaN"},
        {"infinity", "14\tinf"},
        {"huge exponent", "15\t1E99999"},
        {"tiny exponent", "16\t1E-99999"},
        {"10,000 digits", "17\t" + std::string(10000, '9')},
        {"beyond the 80-bit range", "15\t1E4933"},
        {"beyond binary64", "14\t1,8E308"},
        {"beyond 64 bits rounded", "16\t9223372036854775808"},
        {"beyond 64 bits scaled", "17\t922337203685477,5808"},
        {"character beyond the BMP", "19\t\xF0\x9F\x98\x80"},
        {"empty character", "19\t"},
        {"100,000-character ANSI string", "20\t" + std::string(100000, 'x')},
        {"noncharacter", "21\t\xEF\xBF\xBF"},
        {"1,000 two-byte characters as short text", "22\t" + std::string(1000, 'a') + "\xC4\x8D"},
        {"CR inside a value", "2\tx\ry"},
        {"VT and FF", "2\t\v\f"},
        {"NEL", "2\t\xC2\x85"},
        {"line and paragraph separators", "13\t\xE2\x80\xA8\xE2\x80\xA9"},
        {"CR in the position", "x\ry\t1"},
        {"terminal escape", "2\t\x1B]0;title\x07\x1B[2J"},
        {"a megabyte of CRs", "2\t" + std::string(1 << 20, '\r')},
        {"100,000 tabs", std::string(100000, '\t')},
        {"byte-order mark inside",
         "2\t\xEF\xBB\xBF"
         "1"},
        {"byte-order mark on a later line",
         "\xEF\xBB\xBF"
         "2\t1"},
        {"two lines", "2\t1\n3\t2"},
    };
    // Each line gets a run of its own, so one that brings the program down cannot hide what the
    // next would do.
    for (const auto& [name, line] : lines) SweepLine(name, line);
    // Every position with the line ends a report would quote.
    for (int position = -1; position <= 23; ++position)
        SweepLine("position " + std::to_string(position) + " with line ends",
                  std::to_string(position) + "\t\r\v\f\xC2\x85\xE2\x80\xA8");
}

struct TWholeInput {
    const char* Name;
    std::string Input;
    // One entry for each request the input amounts to, empty where only the form of the answer is
    // judged. An empty list means that nothing at all may be printed.
    TExpected Expected;
};

TEST(HostileSweep, WholeInputs) {
    std::string manyRequests;
    TExpected manyAnswers;
    // The values run from 0 to 255 again and again: 390 full rounds and 160 more, so the last
    // request is 159 and its answer 9F.
    for (int i = 0; i < 100000; ++i) {
        manyRequests += "3\t" + std::to_string(i % 256) + "\n";
        // Two digits and the closing NUL. The remainder by 256 is at most 255, FF, so nothing is
        // cut off; %02X pads 9 to 09.
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", i % 256);
        manyAnswers.push_back(hex);
    }
    // The number of answers follows the 0A bytes and whatever stands after the last one. UTF-16 LE
    // ends in 0A 00, so its final 00 is a second request, while UTF-16 BE ends in 00 0A and makes
    // one. CR alone ends no line, so that input is one request. In the UTF-16 literals the cut
    // before "7" keeps "\0" and "7" from being read as the octal escape \07.
    const TWholeInput inputs[] = {
        {"nothing", "", {}},
        {"a byte-order mark and nothing", "\xEF\xBB\xBF", {}},
        {"a byte-order mark first",
         "\xEF\xBB\xBF"
         "2\t7\n",
         {"07 00 00 00"}},
        {"two byte-order marks",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "2\t7\n3\t9\n",
         {std::nullopt, "09"}},
        {"UTF-16 LE with its mark",
         "\xFF\xFE"
         "2\0\t\0"
         "7\0\n\0"s,
         {std::nullopt, std::nullopt}},
        {"UTF-16 BE with its mark",
         "\xFE\xFF\0"
         "2\0\t\0"
         "7\0\n"s,
         {std::nullopt}},
        {"CR line ends only", "2\t7\r3\t9\r", {std::nullopt}},
        {"CR LF line ends", "2\t7\r\n3\t9\r\n", {"07 00 00 00", "09"}},
        {"no last line break", "2\t7\n3\t9", {"07 00 00 00", "09"}},
        {"10,000 empty lines", std::string(10000, '\n'), TExpected(10000)},
        {"only NUL bytes", std::string(1000, '\0'), {std::nullopt}},
        {"100,000 requests", manyRequests, manyAnswers},
    };
    for (const TWholeInput& input : inputs)
        RecordBatch("batch inputs", input.Name, BatchCall(input.Input), input.Expected);
    // A line of 3 GiB of zeros, as /dev/zero would give, among good ones.
    TCliCall endless = BatchCall("2\t7\n");
    // The shift is done in std::size_t because 3 << 30 is 3221225472, more than a 32-bit int
    // holds. The length is thus also beyond what a signed 32-bit count of characters could carry.
    endless.SparseZeros = std::size_t{3} << 30;
    // The leading "\n" ends the line of zeros. Without it "3\t9" would be the tail of that line,
    // and there would be two requests in place of the three expected.
    endless.InputAfterZeros = "\n3\t9\n";
    RecordBatch("batch inputs", "a 3 GiB line of zeros", endless, {"07 00 00 00", std::nullopt, "09"});
}

struct TCommandLine {
    const char* Name;
    std::vector<std::string> Arguments;
    // In the table below 0 stands for an answer given, 1 for a value that was refused and 2 for a
    // command line that could not be understood.
    int ExitCode;
};

// Holds each run to one stream: an answer on standard output with nothing on standard error, or a
// report on standard error with nothing on standard output.
TVerdict JudgeCommandLine(const TCliResult& run, int exitCode) {
    TVerdict verdict;
    const auto fail = [&](std::string why) {
        verdict.HandledWell = false;
        verdict.Why = std::move(why);
        return verdict;
    };
    if (run.Hung || run.Signal != 0) return fail("ended by a signal or hung");
    if (run.ExitCode != exitCode) return fail("exit " + std::to_string(run.ExitCode) + ": " + run.Err);
    if (exitCode == 0 && (!run.Err.empty() || run.Out.empty())) return fail("output: " + run.Out + run.Err);
    // The test for an empty string has to stand before back(), which is undefined on one.
    if (exitCode != 0 && (!run.Out.empty() || run.Err.empty() || run.Err.back() != '\n'))
        return fail("no one report on standard error: " + run.Err);
    // The prefix is asked for with status 2 alone; the report of a refused value, status 1, may
    // begin otherwise.
    if (exitCode == 2 && !run.Err.starts_with("bajty-cli: ")) return fail("not a usage message: " + run.Err);
    return verdict;
}

TEST(HostileSweep, CommandLines) {
    // A vector, since the loops below add to it. After "--" an operand may begin with a dash:
    // "--1" then reaches the conversion and is refused as a value with status 1, not as an unknown
    // option with status 2.
    std::vector<TCommandLine> lines = {
        {"nothing", {}, 2},
        {"options ended, nothing else", {"--"}, 2},
        {"operands after --", {"--", "2", "-1"}, 0},
        {"a value beginning with --", {"--", "13", "--1"}, 1},
        {"separator without its value", {"--separator"}, 2},
        {"empty separator", {"--separator", "", "13", "1"}, 2},
        {"two-character separator", {"--separator", ",,", "13", "1"}, 2},
        {"separator beyond the BMP", {"--separator", "\xF0\x9F\x98\x80", "13", "1"}, 2},
        {"separator not UTF-8", {"--separator", "\xFF", "13", "1"}, 2},
        {"code page 0", {"--codepage", "0", "20", "a"}, 2},
        {"code page 99999", {"--codepage", "99999", "20", "a"}, 2},
        {"code page with a tail", {"--codepage", "1250x", "20", "a"}, 2},
        {"negative code page", {"--codepage", "-1", "20", "a"}, 2},
        {"an unknown code page", {"--codepage", "12345", "20", "a"}, 2},
        {"code page 932", {"--codepage", "932", "22", "\xE3\x81\x82"}, 0},
        {"explain without operands", {"--explain"}, 2},
        {"all with two texts", {"--all", "1", "2"}, 2},
        {"batch and all", {"--batch", "--all", "1"}, 2},
        {"help and an unknown option", {"--help", "--bogus"}, 2},
        {"unknown option", {"--bajty"}, 2},
        {"position with blanks", {" 2", "1"}, 2},
        {"position 0x2", {"0x2", "1"}, 2},
        {"position -0", {"-0", "1"}, 0},
        {"position beyond 32 bits", {"2147483648", "1"}, 2},
        {"Arabic digit position", {"\xD9\xA2", "1"}, 2},
        {"text not UTF-8", {"2", "\xFF"}, 2},
        {"refused value", {"2", "x"}, 1},
        {"CR in a refused value", {"2", "x\ry"}, 1},
        {"terminal escape in a refused value", {"2", "\x1B[2J"}, 1},
        {"a 100 kB value", {"20", std::string(100000, 'x')}, 0},
        {"a 100 kB refused value", {"13", std::string(100000, '1') + "x"}, 1},
        {"explain a huge exponent", {"--explain", "15", "1E4932"}, 0},
        {"explain the least denormal", {"--explain", "15", "1E-4950"}, 0},
        {"all of an empty text", {"--all", ""}, 0},
    };
    // Digits, signs, exponent letters, "$", blanks and control characters. The number 1E-1 has no
    // decimal separator in it, so status 2 has to come from the option and not from the number.
    for (const char* refused : {"0", "9", "+", "-", "E", "e", "$", " ", "\t", "\x01", "\x7F", "\xC2\x85"})
        lines.push_back({"separator refused", {"--separator", refused, "--explain", "13", "1E-1"}, 2});
    // The smallest int is written as a difference because 2147483648 is no int, and the elements
    // of the list must all have one type. Positions on both sides of the catalogue's ends are
    // expected to give status 0; only one that does not fit 32 bits, in the table above, is a
    // usage error.
    for (const int position :
         {-2147483647 - 1, -1, 0, 1, 10, 18, 19, CataloguePositionCount - 1, CataloguePositionCount, 2147483647})
        lines.push_back({"position", {std::to_string(position), "1"}, 0});
    for (const TCommandLine& line : lines) {
        // The last argument is 0 because a command line carries no known answers that could be
        // lost.
        TSweepTally::Instance().Record("command lines", line.Name,
                                       JudgeCommandLine(RunCli(line.Arguments), line.ExitCode), 0);
    }
}

// A run that could not write or read: status 1 and the one line that says which and why.
TVerdict JudgeStreamFailure(const TCliResult& run, const std::string& message) {
    TVerdict verdict;
    // The message is compared whole, so a second line or a different cause fails as surely as a
    // wrong status.
    if (run.ExitCode != 1 || run.Err != message) {
        verdict.HandledWell = false;
        verdict.Why = "exit " + std::to_string(run.ExitCode) + " signal " + std::to_string(run.Signal) + ": " + run.Err;
    }
    return verdict;
}

TEST(HostileSweep, BrokenStreams) {
    const std::pair<const char*, std::vector<std::string>> modes[] = {
        {"show", {"2", "1"}},    {"catalogue", {"1", "x"}}, {"explain", {"--explain", "13", "1"}},
        {"all", {"--all", "1"}}, {"help", {"--help"}},      {"batch", {"--batch"}},
    };
    // The descriptions are the system's own texts for ENOSPC, EBADF and EPIPE, which the program
    // is expected to pass on unchanged.
    const std::tuple<const char*, TOutput, const char*> outputs[] = {
        {"to /dev/full", TOutput::Full, "No space left on device"},
        {"to a closed output", TOutput::Closed, "Bad file descriptor"},
        {"to a reader gone, SIGPIPE ignored", TOutput::ReaderGone, "Broken pipe"},
    };
    // Each mode meets each kind of output, 18 runs in all, since every mode must notice that its
    // writing failed.
    for (const auto& [mode, arguments] : modes) {
        for (const auto& [where, kind, description] : outputs) {
            TCliCall call;
            call.Arguments = arguments;
            call.Input = "2\t7\n3\t9\n";
            call.OutputKind = kind;
            // With SIGPIPE at its default the write to a pipe without a reader would end the
            // program before it could report EPIPE. For the other two outputs the setting changes
            // nothing.
            call.IgnoreSigpipe = true;
            TSweepTally::Instance().Record(
                "broken streams", std::string(mode) + " " + where,
                JudgeStreamFailure(RunCli(call), std::string("bajty-cli: nelze zapisovat na standardní výstup: ") +
                                                     description + "\n"),
                0);
        }
    }
    // The tuple type is spelled out because a bare braced list gives the loop no type to deduce. A
    // folder can be opened for reading and only the read fails, so the cause comes to light later
    // than with a missing file.
    for (const auto& [where, kind, description] :
         {std::tuple<const char*, TInput, const char*>{"from a folder", TInput::Folder, "Is a directory"},
          std::tuple<const char*, TInput, const char*>{"from a closed input", TInput::Closed, "Bad file descriptor"}}) {
        TCliCall call;
        call.Arguments = {"--batch"};
        call.InputKind = kind;
        TSweepTally::Instance().Record(
            "broken streams", std::string("batch ") + where,
            JudgeStreamFailure(RunCli(call),
                               std::string("bajty-cli: nelze číst standardní vstup: ") + description + "\n"),
            0);
    }
    // Every answer appended to the input would be read as a further request, so such a batch might
    // never end. The run has to refuse before it answers anything, with status 1 and the one
    // message below.
    TCliCall own = BatchCall("2\t7\n");
    own.OutputKind = TOutput::AppendToInput;
    TSweepTally::Instance().Record(
        "broken streams", "batch appending to its own input",
        JudgeStreamFailure(
            RunCli(own),
            "bajty-cli: standardní vstup je týž soubor jako standardní výstup, dávka by četla své vlastní odpovědi\n"),
        0);
    // A reader gone with SIGPIPE as usual: the signal ends the program, as it does any other.
    TCliCall sigpipe = BatchCall("2\t7\n");
    // IgnoreSigpipe is left unset here, unlike in the runs above. Only the signal is judged, and
    // Why is filled in whether or not the case went well.
    sigpipe.OutputKind = TOutput::ReaderGone;
    const TCliResult run = RunCli(sigpipe);
    TVerdict verdict;
    verdict.HandledWell = run.Signal == SIGPIPE;
    verdict.Why = "signal " + std::to_string(run.Signal);
    TSweepTally::Instance().Record("broken streams", "batch to a reader gone, SIGPIPE as usual", verdict, 0);
}

TEST(HostileSweep, SlowAndNonBlockingStreams) {
    // 15 bytes in three requests. The answers must be the same however the bytes are dealt out.
    const std::string input = "2\t7\n3\t9\n13\t1,5\n";
    const TExpected expected = {"07 00 00 00", "09", "00 00 C0 3F"};
    // Pieces of one byte cut every request, and pieces of 5 cut after the "3" and after the "13",
    // so a reader has to join lines across reads. On a non-blocking stream a call may also fail
    // with EAGAIN, which is neither the end of the input nor an error to report.
    const std::tuple<const char*, TInput, std::size_t, TOutput> streams[] = {
        {"input a byte at a time", TInput::Pipe, 1, TOutput::MemoryFile},
        {"non-blocking input a byte at a time", TInput::NonBlockingPipe, 1, TOutput::MemoryFile},
        {"non-blocking input, non-blocking slow output", TInput::NonBlockingPipe, 5, TOutput::NonBlockingPipe},
    };
    for (const auto& [name, input_kind, piece, output_kind] : streams) {
        TCliCall call = BatchCall(input);
        call.InputKind = input_kind;
        call.PieceSize = piece;
        call.OutputKind = output_kind;
        RecordBatch("slow streams", name, call, expected);
    }
}

TEST(HostileSweep, MemoryRunningOut) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizer's shadow memory exceeds any address limit";
    // 122,880,000 bytes, worked out in rlim_t. The 200 MB line cannot fit at all; a 30 MB line
    // fits once, but 30 million characters in UTF-16 already take 60 MB.
    const rlim_t limit = rlim_t{120000} * 1024;
    std::string good;
    TExpected expected;
    for (int i = 0; i < 1000; ++i) {
        good += "3\t" + std::to_string(i % 256) + "\n";
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", i % 256);
        expected.push_back(hex);
    }
    // The answers to these lines are left open: bytes or an error will do, as long as the run goes
    // on and ends with status 0.
    const std::pair<const char*, std::string> longLines[] = {
        {"30 MB for an ANSI string", "20\t" + std::string(30'000'000, 'a')},
        {"30 MB for a UTF-16 string", "21\t" + std::string(30'000'000, 'a')},
        {"30 MB for a short text", "22\t" + std::string(30'000'000, 'a')},
        {"30 MB refused whole number", "5\t" + std::string(30'000'000, '1') + "x"},
        {"30 MB refused real number", "13\t" + std::string(30'000'000, '1') + "x"},
        {"30 MB character", "19\t" + std::string(30'000'000, 'a')},
        {"30 MB without a tab", std::string(30'000'000, 'a')},
        {"200 MB", "2\t" + std::string(200'000'000, '7')},
    };
    for (const auto& [name, line] : longLines) {
        // The same 1,000 good requests stand before and after the long line. The second thousand
        // shows that the program can still work once memory has run out.
        TCliCall call = BatchCall(good + line + "\n" + good);
        call.AddressSpaceLimit = limit;
        TExpected all = expected;
        // Makes 2,001 expected answers, 2,000 of them known.
        all.push_back(std::nullopt);
        all.insert(all.end(), expected.begin(), expected.end());
        RecordBatch("memory running out", name, call, all);
    }
}

// Limits just above the one at which the loader takes the program: start-up itself runs out.
TEST(HostileSweep, MemoryRunningOutAtStartUp) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizer's shadow memory exceeds any address limit";
    const std::pair<const char*, std::vector<std::string>> modes[] = {
        {"batch", {"--batch"}},    {"show", {"21", "abc"}}, {"explain", {"--explain", "14", "0,1"}},
        {"all", {"--all", "0,1"}}, {"help", {"--help"}},
    };
    for (const auto& [mode, arguments] : modes) {
        TCliCall call = BatchCall("2\t7\n3\t9\n");
        // Replaces the batch arguments that BatchCall set; only its input is kept. The separator
        // is put in front again, for every mode, because two of them convert 0,1.
        call.Arguments = arguments;
        call.Arguments.insert(call.Arguments.begin(), {"--separator", ","});
        // Halving between a limit taken to be too low, 1 MiB, and one taken to be enough, 1 GiB;
        // neither end is run itself. The gap of 1023 MiB is down to 16,368 bytes after 16 runs,
        // which ends the loop.
        rlim_t refused = 1 << 20;
        rlim_t taken = rlim_t{1} << 30;
        while (taken - refused > 16 * 1024) {
            call.AddressSpaceLimit = refused + (taken - refused) / 2;
            // Status 127 with no output is the loader giving up before the program starts. It
            // moves the lower end up to the limit just tried; any other result, even a failure of
            // the program itself, moves the upper end down.
            const TCliResult run = RunCli(call);
            (run.ExitCode == 127 && run.Out.empty() ? refused : taken) = *call.AddressSpaceLimit;
        }
        // 32 runs for each mode, from the border found up to 1 MiB above it in steps of 32 KiB.
        for (rlim_t limit = taken; limit < taken + 1024 * 1024; limit += 32 * 1024) {
            call.AddressSpaceLimit = limit;
            const TCliResult run = RunCli(call);
            TVerdict verdict;
            // The message must be exact and nothing may have been printed, so an answer begun and
            // then broken off does not pass as a report.
            const bool reported = run.ExitCode == 1 && run.Err == "Out of memory.\n" && run.Out.empty();
            const bool loaderRefused = run.ExitCode == 127 && run.Out.empty();
            const bool ran = run.ExitCode == 0 && run.Err.empty() && !run.Out.empty();
            // One of three clean endings is enough, as which one comes depends on the limit. A
            // signal, a hang or a failure without its message is none of them.
            verdict.HandledWell = run.Signal == 0 && !run.Hung && (reported || loaderRefused || ran);
            verdict.Why =
                "exit " + std::to_string(run.ExitCode) + " signal " + std::to_string(run.Signal) + ": " + run.Err;
            // The limit is part of the name, so a run that fails can be repeated with the same
            // number.
            TSweepTally::Instance().Record("memory at start-up", std::string(mode) + " at " + std::to_string(limit),
                                           verdict, 0);
        }
    }
}

}  // namespace
}  // namespace bajty::testing
