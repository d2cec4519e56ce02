// bajty-cli end to end: the real program, its batch answers and its exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct TRun {
    std::string Output;
    int ExitCode;
};

// Runs bajty-cli with arguments through the shell; standard input from a file when given.
TRun RunCli(const std::string& arguments, const std::string& input = {}) {
    std::string command = std::string(BAJTY_CLI_PATH) + " " + arguments;
    if (!input.empty()) {
        const std::string inputFile = ::testing::TempDir() + "bajty_cli_input.txt";
        std::ofstream(inputFile, std::ios::binary) << input;
        command += " < " + inputFile;
    }
    command += " 2>&1";
    TRun run{{}, -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Output.append(buffer, got);
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliBatch, AnswersEveryRequestWithOneLine) {
    const std::string input =
        "2\t1\n"
        "3\t300\n"
        "7\t-1\n"
        "4\t65536\r\n"
        "6\t$80000000\n"
        "0\ttrue\n"
        "0\ttrue \n"
        "19\t\xC4\x8D"
        "au\n"
        "19\t\t\n"  // the value is a tab: the rest of the line, tabs included
        "6\t2147483648\n"
        "1\tanything\n"
        "-1\t\n"
        "no tab here\n"
        "x\t1\n"
        "2\t\xFF\n"
        "2\t  42";  // a last line without its line break
    const TRun run = RunCli("--batch", input);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Output,
              "01 00 00 00\n"
              "2C\n"
              "FF\n"
              "00 00\n"
              "00 00 00 80 FF FF FF FF\n"
              "01\n"
              "00\n"
              "0D\n"
              "09\n"
              "error: ''2147483648'' is not a valid integer value.\n"
              "none\n"
              "none\n"
              "error: the line has no tab between the position and the text\n"
              "error: 'x' is not a list position\n"
              "error: the line is not valid UTF-8\n"
              "2A 00 00 00\n");
}

TEST(CliShow, PrintsThePointerLineAndOneLinePerRow) {
    const TRun run = RunCli("2 1");
    EXPECT_EQ(run.ExitCode, 0);
    // Pointer line, then four rows at consecutive addresses.
    ASSERT_EQ(run.Output.rfind("Pointer ukazuje na adresu: $", 0), 0u) << run.Output;
    const std::string address = run.Output.substr(28, 8);
    const unsigned long base = std::stoul(address, nullptr, 16);
    std::string expected = "Pointer ukazuje na adresu: $" + address + "\n";
    const char* values[] = {"00000001  $1", "00000000  $0", "00000000  $0", "00000000  $0"};
    for (unsigned i = 0; i < 4; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%08lX ", base + i);
        expected += std::string(line) + values[i] + "\n";
    }
    EXPECT_EQ(run.Output, expected);
}

TEST(CliShow, RefusedValueGoesToStandardErrorWithExitOne) {
    const TRun run = RunCli("5 abc");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output, "''abc'' is not a valid integer value.\n");
}

TEST(CliShow, KindlessPositionListsTheCatalogue) {
    const TRun run = RunCli("18 x");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Output.find("13\tvkFloat32\t4 B"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("18\t-"), std::string::npos);
}

TEST(CliOptions, BadCommandLinesExitTwo) {
    for (const char* arguments : {"", "2", "2 1 3", "--bogus 2 1", "--separator ab 2 1", "--codepage x 2 1",
                                  "--batch 2", "+2 1", "2x 1", "99999999999 1"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunCli(arguments).ExitCode, 2);
    }
    EXPECT_EQ(RunCli("--help").ExitCode, 0);
}

}  // namespace
