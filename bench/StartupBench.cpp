// Start-up, heap and idle CPU of the window against a bare Qt 6 window of 800 x 600 that shows
// a line of text and runs an empty 100 ms timer, both in one X server. Each program writes its
// own figures (bench/ShownProbe.h): the moment its window is exposed, the CPU time it takes
// over an idle stretch after it has settled, and the anonymous memory it then holds.
//
// Two passes, the programs taken in turn in both, the one that starts a round changing from
// round to round, so that each program starts in each place equally often:
// - start-up: many short starts, each after a quiet pause, so that every start finds the
//   machine and the X server settled; a start right after another program has exited is slowed
//   by that exit, and not by the same amount for every program;
// - settled runs: fewer, each left to settle and then idle for a while, for idle CPU and heap.
//
// Usage: startup_bench [--starts N] [--runs N] [--pause-ms MS] [--idle-ms MS] [--openbox] [--against PROBE]
// --against adds another build's startup_probe_bajty ("other bajty"), for a change's A/B.
// Starts its own Xvfb when it is installed; else uses $DISPLAY; else Qt's offscreen platform,
// where the window is never really shown and the idle figure means little.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TProgram {
    std::string Name;
    std::string Path;
};

struct TRun {
    double MappedMs = 0;
    double IdleCpuPercent = 0;
    double HeapKiB = 0;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Runs a helper program with its output thrown away; inherited descriptors stay open.
pid_t Spawn(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> arguments;
        for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    return child;
}

// A server of its own on a free display, which it names through -displayfd.
struct TXServer {
    pid_t Server = -1;
    pid_t WindowManager = -1;

    void Start(bool openbox) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
        Server = Spawn(
            {"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        close(pipeFds[1]);
        char number[32] = {};
        const ssize_t n = read(pipeFds[0], number, sizeof number - 1);
        close(pipeFds[0]);
        if (n <= 0) throw std::runtime_error("Xvfb did not start");
        number[std::strcspn(number, "\n")] = '\0';
        setenv("DISPLAY", (std::string(":") + number).c_str(), 1);
        if (openbox) {
            WindowManager = Spawn({"openbox"});
            usleep(500000);
        }
    }
    ~TXServer() {
        for (const pid_t pid : {WindowManager, Server}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
};

TRun RunOnce(const TProgram& program) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe");
    const long long start = NowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        if (chdir(BAJTY_DATA_DIR) != 0) _exit(126);
        execl(program.Path.c_str(), program.Path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(program.Name + " failed");
    std::map<std::string, long long> figures;
    char name[32];
    long long value = 0;
    for (const char* line = text.c_str(); std::sscanf(line, "%31s %lld", name, &value) == 2;) {
        figures[name] = value;
        line = std::strchr(line, '\n');
        if (!line) break;
        ++line;
    }
    for (const char* wanted : {"mapped_ns", "idle_cpu_ns", "idle_wall_ns", "heap_kib"}) {
        if (!figures.contains(wanted)) throw std::runtime_error(program.Name + " did not report " + wanted);
    }
    return TRun{static_cast<double>(figures["mapped_ns"] - start) / 1e6,
                100.0 * static_cast<double>(figures["idle_cpu_ns"]) / static_cast<double>(figures["idle_wall_ns"]),
                static_cast<double>(figures["heap_kib"])};
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const double place = fraction * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

std::vector<double> FieldOf(const std::vector<TRun>& runs, double TRun::*field) {
    std::vector<double> values;
    for (const TRun& run : runs) values.push_back(run.*field);
    return values;
}

double MedianOf(const std::vector<TRun>& runs, double TRun::*field) { return Percentile(FieldOf(runs, field), 0.5); }

using TRuns = std::map<std::string, std::vector<TRun>>;

constexpr const char* Baseline = "bare window with text";

// The two programs, and with --against another build's probe of the window as a third.
std::vector<TProgram>& Programs() {
    static std::vector<TProgram> programs = {{Baseline, BAJTY_BASELINE_PROBE}, {"bajty", BAJTY_WINDOW_PROBE}};
    return programs;
}

// Round r starts with program r mod the number of programs and goes on in the same cycle.
std::vector<TProgram> OrderOfRound(int round) {
    std::vector<TProgram> order = Programs();
    std::rotate(order.begin(), order.begin() + round % static_cast<int>(order.size()), order.end());
    return order;
}

struct TPass {
    const char* Title;
    int Rounds;
    int PauseMs;   // quiet time before each start
    int SettleMs;  // after the expose, before the idle stretch
    int IdleMs;
};

TRuns RunPass(const TPass& pass) {
    setenv("BAJTY_PROBE_SETTLE_MS", std::to_string(pass.SettleMs).c_str(), 1);
    setenv("BAJTY_PROBE_IDLE_MS", std::to_string(pass.IdleMs).c_str(), 1);
    std::printf("\n%s\n%-5s %-22s %18s %18s %18s\n", pass.Title, "round", "program", "exposed after ms",
                "idle CPU % core", "heap KiB");
    TRuns runs;
    for (int round = 0; round < pass.Rounds; ++round) {
        for (const TProgram& program : OrderOfRound(round)) {
            usleep(static_cast<useconds_t>(pass.PauseMs) * 1000);
            const TRun run = RunOnce(program);
            runs[program.Name].push_back(run);
            std::printf("%-5d %-22s %18.1f %18.3f %18.0f\n", round + 1, program.Name.c_str(), run.MappedMs,
                        run.IdleCpuPercent, run.HeapKiB);
            std::fflush(stdout);
        }
    }
    return runs;
}

void Report(const TRuns& starts, const TRuns& settled) {
    std::printf("\n%-22s %28s %18s %18s\n", "", "exposed after ms", "idle CPU % core", "heap KiB");
    std::printf("%-22s %28s %18s %18s\n", "", "median (quartiles)", "median", "median");
    for (const TProgram& program : Programs()) {
        const std::vector<double> mapped = FieldOf(starts.at(program.Name), &TRun::MappedMs);
        const auto& of = settled.at(program.Name);
        char spread[64];
        std::snprintf(spread, sizeof spread, "%.1f (%.1f-%.1f)", Percentile(mapped, 0.5), Percentile(mapped, 0.25),
                      Percentile(mapped, 0.75));
        std::printf("%-22s %28s %18.3f %18.0f\n", program.Name.c_str(), spread, MedianOf(of, &TRun::IdleCpuPercent),
                    MedianOf(of, &TRun::HeapKiB));
    }
    const double startRatio =
        MedianOf(starts.at("bajty"), &TRun::MappedMs) / MedianOf(starts.at(Baseline), &TRun::MappedMs);
    const auto& bare = settled.at(Baseline);
    const auto& bajty = settled.at("bajty");
    const double heapRatio = MedianOf(bajty, &TRun::HeapKiB) / MedianOf(bare, &TRun::HeapKiB);
    const double idle = MedianOf(bajty, &TRun::IdleCpuPercent);
    const auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf("\nbajty against the %s:\n", Baseline);
    std::printf("  start-up (exec to exposed) ratio %.2f  (target at most 1.20)  %s\n", startRatio,
                verdict(startRatio <= 1.20));
    std::printf("  heap (anonymous memory) ratio    %.2f  (target at most 1.20)  %s\n", heapRatio,
                verdict(heapRatio <= 1.20));
    std::printf(
        "  idle CPU with the banner         %.3f %% of a core, the bare window with an empty timer %.3f %%"
        "  (target at most 0.30 %%)  %s\n",
        idle, MedianOf(bare, &TRun::IdleCpuPercent), verdict(idle <= 0.30));
}

int PositiveArgument(const char* text, int least) { return std::max(least, std::atoi(text)); }

}  // namespace

int main(int argc, char** argv) {
    TPass starts{"start-up: short starts, each after a quiet pause", 21, 1000, 0, 100};
    TPass settled{"settled runs: idle CPU and heap", 5, 0, 1500, 5000};
    bool openbox = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--starts" && valued)
            starts.Rounds = PositiveArgument(argv[++i], 1);
        else if (argument == "--runs" && valued)
            settled.Rounds = PositiveArgument(argv[++i], 1);
        else if (argument == "--pause-ms" && valued)
            starts.PauseMs = PositiveArgument(argv[++i], 0);
        else if (argument == "--idle-ms" && valued)
            settled.IdleMs = PositiveArgument(argv[++i], 100);
        else if (argument == "--openbox")
            openbox = true;
        else if (argument == "--against" && valued)
            Programs().push_back({"other bajty", argv[++i]});
        else {
            std::fprintf(
                stderr,
                "usage: %s [--starts N] [--runs N] [--pause-ms MS] [--idle-ms MS] [--openbox] [--against PROBE]\n",
                argv[0]);
            return 2;
        }
    }
    TXServer server;
    if (OnPath("Xvfb")) {
        server.Start(openbox && OnPath("openbox"));
        std::printf("in a fresh Xvfb on %s%s\n", std::getenv("DISPLAY"),
                    server.WindowManager > 0 ? " under openbox" : " without a window manager");
    } else if (std::getenv("DISPLAY")) {
        std::printf("Xvfb is not installed: on the display %s\n", std::getenv("DISPLAY"));
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::printf("neither Xvfb nor a display: on Qt's offscreen platform, where nothing is really shown\n");
    }
    const TRuns startRuns = RunPass(starts);
    const TRuns settledRuns = RunPass(settled);
    Report(startRuns, settledRuns);
    return 0;
}
