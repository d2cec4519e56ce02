// bajty-cli when memory runs out, in a child process with a limit on its address space: in the
// batch each allocation failure is that request's answer and the rest goes on; where the program
// cannot even start, it says so and ends with status 1, never an abort.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace bajty::testing {
namespace {

constexpr std::string_view kOutOfMemory = "error: Out of memory.";

std::string GoodLines(int count, int first) {
    std::string lines;
    for (int i = first; i < first + count; ++i) lines += (i % 2 ? "2\t" : "13\t") + std::to_string(i) + ",5\n";
    return lines;
}

TCliResult RunBatch(const std::string& input, std::optional<rlim_t> limit) {
    TCliCall call;
    call.Arguments = {"--batch", "--separator", ","};
    call.Input = input;
    call.AddressSpaceLimit = limit;
    return RunCli(call);
}

struct TLongLine {
    const char* Name;
    std::string Line;
};

// 1,000 good lines, one too long for the memory, 10 more: 1,011 answers, the long one out of memory,
// every other one what it is without the limit.
TEST(CliBatchMemory, ALineTheMemoryCannotTakeIsAnsweredAndTheBatchGoesOn) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizer's shadow memory exceeds any address limit";
    const rlim_t limit = rlim_t{120000} * 1024;
    const TLongLine longLines[] = {
        // The heap string alone needs 60 MB, the UTF-16 text as much again.
        {"a 30 MB UTF-16 string", "21\t" + std::string(30'000'000, 'a')},
        // The report would quote all of it.
        {"a 30 MB refused number", "13\t" + std::string(30'000'000, '1') + "x"},
        // Too long even to hold while it is read.
        {"a 200 MB line", "2\t" + std::string(200'000'000, '7')},
    };
    const std::string before = GoodLines(1000, 0);
    const std::string after = GoodLines(10, 1000);
    const std::vector<std::string> reference = LinesOf(RunBatch(before + after, std::nullopt).Out);
    ASSERT_EQ(reference.size(), 1010u);
    for (const TLongLine& longLine : longLines) {
        SCOPED_TRACE(longLine.Name);
        const TCliResult run = RunBatch(before + longLine.Line + "\n" + after, limit);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Signal, 0);
        const std::vector<std::string> answers = LinesOf(run.Out);
        ASSERT_EQ(answers.size(), 1011u);
        EXPECT_EQ(answers[1000], kOutOfMemory);
        for (std::size_t i = 0; i < 1010; ++i) EXPECT_EQ(answers[i < 1000 ? i : i + 1], reference[i]) << "answer " << i;
    }
}

// An endless line, such as /dev/zero gives, must not take all the memory: beyond 1 GiB a line is
// dropped as it comes, with the answer memory ran out.
TEST(CliBatchMemory, ALineBeyondAGibibyteIsDroppedAsItComes) {
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input = "2\t1\n";
    call.SparseZeros = std::size_t{3} << 30;
    call.InputAfterZeros = "\n2\t2\n";
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "01 00 00 00\nerror: Out of memory.\n02 00 00 00\n");
    EXPECT_LT(run.PeakKilobytes, 1536 * 1024);
}

// Each request gives its block and strings back once answered, so a batch runs in the memory of
// one request however long it is: 300,000 UTF-16 strings that would need 65 MB if kept, under a
// limit that leaves the program some 25 MB beyond what it starts with, all answered.
TEST(CliBatchMemory, ALongBatchRunsInTheMemoryOfOneRequest) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizer's shadow memory exceeds any address limit";
    constexpr int kRequests = 400000;
    const std::string text(100, 'a');
    std::string input;
    for (int i = 0; i < kRequests; ++i) input += (i % 4 == 0 ? "2\t" + std::to_string(i) : "21\t" + text) + "\n";
    TCliCall call;
    call.Arguments = {"--batch"};
    call.Input = input;
    call.AddressSpaceLimit = rlim_t{80000} * 1024;
    const TCliResult run = RunCli(call);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> answers = LinesOf(run.Out);
    ASSERT_EQ(answers.size(), std::size_t{kRequests});
    for (int i = 0; i < kRequests; ++i) {
        const std::string& answer = answers[static_cast<std::size_t>(i)];
        // A reference: four address bytes, not null, and the six zero bytes after them.
        if (i % 4 != 0) {
            ASSERT_EQ(answer.size(), 29u) << i << ": " << answer;
            ASSERT_NE(answer.substr(0, 11), "00 00 00 00") << i;
            ASSERT_EQ(answer.substr(11), " 00 00 00 00 00 00") << i;
        } else {
            ASSERT_EQ(answer.substr(0, 2), [i] {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", i & 0xFF);
                return std::string(hex);
            }()) << i;
        }
    }
}

struct TStartupRun {
    std::vector<std::string> Arguments;
    std::string Input;
    // What the program prints on standard output with memory enough; outside the batch the
    // addresses differ from run to run, so only its lines are counted.
    std::string Answers;
};

bool AnsweredFully(const TStartupRun& startup, const TCliResult& run) {
    if (run.ExitCode != 0 || !run.Err.empty()) return false;
    if (startup.Arguments.front() == "--batch") return run.Out == startup.Answers;
    return LinesOf(run.Out).size() == LinesOf(startup.Answers).size();
}

bool LoaderRefused(const TCliResult& run) { return run.ExitCode == 127 && run.Out.empty(); }

// The run is handled well at a limit: the loader refused the program before it started, or it
// reported "Out of memory." alone and ended with 1, or it answered: the batch each request with its
// answer or "error: Out of memory.", the others fully.
::testing::AssertionResult HandledWell(const TStartupRun& startup, const TCliResult& run, bool& reportedOutOfMemory) {
    if (run.Signal != 0 || run.Hung) return ::testing::AssertionFailure() << "ended by signal " << run.Signal;
    if (LoaderRefused(run)) return ::testing::AssertionSuccess();
    if (run.ExitCode == 1 && run.Err == "Out of memory.\n" && run.Out.empty()) {
        reportedOutOfMemory = true;
        return ::testing::AssertionSuccess();
    }
    if (run.ExitCode != 0) return ::testing::AssertionFailure() << "exit " << run.ExitCode << ": " << run.Err;
    if (startup.Arguments.front() != "--batch") {
        if (AnsweredFully(startup, run)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "printed " << run.Out << run.Err;
    }
    const std::vector<std::string> answers = LinesOf(run.Out);
    const std::vector<std::string> expected = LinesOf(startup.Answers);
    if (answers.size() != expected.size()) return ::testing::AssertionFailure() << "answers: " << run.Out;
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (answers[i] != expected[i] && answers[i] != kOutOfMemory)
            return ::testing::AssertionFailure() << "answer " << i << ": " << answers[i];
    return ::testing::AssertionSuccess();
}

// Limits from the one at which the loader first takes the program up to one at which everything
// works: somewhere in between, start-up itself cannot allocate.
TEST(CliBatchMemory, WhereEvenStartUpCannotAllocateTheProgramSaysSoAndEndsWithOne) {
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the sanitizer's shadow memory exceeds any address limit";
    const std::vector<TStartupRun> startups = {
        {{"--batch"}, "2\t1\n3\t200\n", "01 00 00 00\nC8\n"},
        {{"3", "200"}, "", RunCli({"3", "200"}).Out},
        {{"--separator", ",", "--all", "0,1"}, "", RunCli({"--separator", ",", "--all", "0,1"}).Out},
        {{"--help"}, "", RunCli({"--help"}).Out},
    };
    constexpr rlim_t kStep = 16 * 1024;
    for (const TStartupRun& startup : startups) {
        SCOPED_TRACE(::testing::PrintToString(startup.Arguments));
        TCliCall call;
        call.Arguments = startup.Arguments;
        call.Input = startup.Input;
        // The least limit at which the loader takes the program, to within a step.
        rlim_t refused = 1 << 20;
        rlim_t taken = rlim_t{1} << 30;
        while (taken - refused > kStep) {
            call.AddressSpaceLimit = refused + (taken - refused) / 2;
            (LoaderRefused(RunCli(call)) ? refused : taken) = *call.AddressSpaceLimit;
        }
        bool reportedOutOfMemory = false;
        bool answered = false;
        for (rlim_t limit = refused; limit < refused + 8 * 1024 * 1024 && !answered; limit += kStep) {
            call.AddressSpaceLimit = limit;
            const TCliResult run = RunCli(call);
            EXPECT_TRUE(HandledWell(startup, run, reportedOutOfMemory)) << "at a limit of " << limit;
            answered = AnsweredFully(startup, run);
        }
        EXPECT_TRUE(answered) << "no limit let it answer";
        EXPECT_TRUE(reportedOutOfMemory) << "no limit between the loader's and a working one";
    }
}

}  // namespace
}  // namespace bajty::testing
