// The real window program started where no display can be opened: one line that says so and
// status 1, never Qt's abort.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace bajty::testing {
namespace {

struct TRun {
    int Status = -1;
    std::string Err;
};

// Takes the case's settings as arguments to env. They follow the fixed -u options, so a case may
// bring a further option such as "-u DISPLAY" or plain assignments.
TRun RunWindow(const std::string& environment) {
    const std::string command = "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY " + environment + " " BAJTY_WINDOW_PATH +
                                " 2>&1 >/dev/null </dev/null";
    TRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe the run keeps Status -1 and an empty Err, so both expectations of the test
    // fail.
    if (pipe == nullptr) return run;
    char buffer[256];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Err.append(buffer, got);
    const int status = pclose(pipe);
    // An end by a signal never looks like status 1: it comes out negative here, or as 128 plus the
    // signal's number if the shell reports it.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

TEST(NoDisplay, TheWindowSaysInOneLineThatNoDisplayOpensAndEndsWithOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"-u DISPLAY", "bajty: nelze otevřít displej: proměnná DISPLAY není nastavená, okno potřebuje X server\n"},
        {"DISPLAY=:97", "bajty: nelze otevřít displej „:97“, X server na něm neodpovídá\n"},
        {"DISPLAY=:97 QT_QPA_PLATFORM=xcb", "bajty: nelze otevřít displej „:97“, X server na něm neodpovídá\n"},
    };
    for (const auto& [environment, line] : cases) {
        SCOPED_TRACE(environment);
        const TRun run = RunWindow(environment);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, line);
    }
}

}  // namespace
}  // namespace bajty::testing
