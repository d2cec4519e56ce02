// bajty-cli when standard output cannot take what it writes or standard input cannot be read:
// one line on standard error with the system's description, exit status 1, never success.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

struct TMode {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Input;
};

const std::vector<TMode>& EveryMode() {
    static const std::vector<TMode> modes = {
        {"show", {"2", "1"}, ""},    {"catalogue", {"18", "x"}, ""}, {"explain", {"--explain", "13", "1"}, ""},
        {"all", {"--all", "1"}, ""}, {"help", {"--help"}, ""},       {"batch", {"--batch"}, "2\t1\n13\tx\n"},
    };
    return modes;
}

struct TFailingOutput {
    const char* Name;
    TOutput Kind;
    const char* Description;
};

TEST(CliStreams, AnOutputThatFailsIsReportedInEveryMode) {
    const TFailingOutput outputs[] = {
        {"/dev/full", TOutput::Full, "No space left on device"},
        {"closed", TOutput::Closed, "Bad file descriptor"},
        {"reader gone", TOutput::ReaderGone, "Broken pipe"},
    };
    for (const TMode& mode : EveryMode()) {
        for (const TFailingOutput& output : outputs) {
            SCOPED_TRACE(std::string(mode.Name) + " to " + output.Name);
            TCliCall call;
            call.Arguments = mode.Arguments;
            call.Input = mode.Input;
            call.OutputKind = output.Kind;
            call.IgnoreSigpipe = true;
            const TCliResult run = RunCli(call);
            EXPECT_EQ(run.ExitCode, 1);
            EXPECT_EQ(run.Err,
                      std::string("bajty-cli: nelze zapisovat na standardní výstup: ") + output.Description + "\n");
        }
    }
}

TEST(CliStreams, TheDescriptionIsInTheUsersLanguage) {
    TCliCall call;
    call.Arguments = {"2", "1"};
    call.OutputKind = TOutput::Full;
    call.Environment = {{"LANGUAGE", "cs"}};
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.ExitCode, 1);
    if (run.Err.find("No space left") != std::string::npos) GTEST_SKIP() << "no Czech messages of the C library";
    EXPECT_EQ(run.Err, "bajty-cli: nelze zapisovat na standardní výstup: Na zařízení není volné místo\n");
}

// Without SIGPIPE the reader's going is a failed write like any other, and the batch ends at it
// rather than answering the rest for nobody.
TEST(CliStreams, TheBatchStopsAtTheFirstFailedWrite) {
    std::string input;
    for (int i = 0; i < 400000; ++i) input += "2\t" + std::to_string(i) + "\n";
    for (const TOutput kind : {TOutput::ReaderGone, TOutput::Full}) {
        TCliCall call;
        call.Arguments = {"--batch"};
        call.Input = input;
        call.OutputKind = kind;
        call.IgnoreSigpipe = true;
        const TCliResult run = RunCli(call);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(LinesOf(run.Err).size(), 1u) << run.Err;
        // The first answers go out before the second piece of input is read.
        EXPECT_LE(run.InputConsumed, 2 << 16) << "of " << input.size();
    }
}

// With SIGPIPE as it usually is, the reader's going ends the program the usual way.
TEST(CliStreams, WithSigpipeTheBatchEndsByIt) {
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input = "2\t1\n";
    call.OutputKind = TOutput::ReaderGone;
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.Signal, SIGPIPE);
}

// Reading its own answers, the batch would grow the file until the disk is full.
TEST(CliStreams, TheBatchRefusesToReadItsOwnAnswers) {
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input = "2\t1\n";
    call.OutputKind = TOutput::AppendToInput;
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(
        run.Err,
        "bajty-cli: standardní vstup je týž soubor jako standardní výstup, dávka by četla své vlastní odpovědi\n");
    // A terminal or any other stream may be both; only one regular file is refused.
    call.InputKind = TInput::Pipe;
    call.OutputKind = TOutput::MemoryFile;
    EXPECT_EQ(RunCli(call).Out, "01 00 00 00\n");
}

struct TFailingInput {
    const char* Name;
    TInput Kind;
    const char* Description;
};

TEST(CliStreams, AnInputThatCannotBeReadIsReported) {
    const TFailingInput inputs[] = {
        {"a folder", TInput::Folder, "Is a directory"},
        {"closed", TInput::Closed, "Bad file descriptor"},
    };
    for (const TFailingInput& input : inputs) {
        SCOPED_TRACE(input.Name);
        TCliCall call;
        call.Arguments = {"--batch"};
        call.InputKind = input.Kind;
        const TCliResult run = RunCli(call);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, std::string("bajty-cli: nelze číst standardní vstup: ") + input.Description + "\n");
    }
}

// Descriptors left non-blocking by whoever started the program are waited on: nothing is lost
// and nothing fails when the input has not arrived yet or the output is full for a moment.
TEST(CliStreams, NonBlockingStreamsAreWaitedOn) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 30000; ++i) {
        input += "3\t" + std::to_string(i % 100) + "\n";
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", i % 100);
        expected += std::string(hex) + "\n";
    }
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input = input;
    call.InputKind = TInput::NonBlockingPipe;
    call.PieceSize = 4096;
    call.OutputKind = TOutput::NonBlockingPipe;
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, expected);
}

}  // namespace
}  // namespace bajty::testing
