// Start-up, memory and idle CPU of the window against a bare Qt 6 window of 800 x 600 with an
// empty 100 ms timer, all in one X server and with the runs taken in turn (bare, bajty,
// bare with one label, then the other way round), so that a change in the machine's load
// falls on both. Each program writes its own figures (bench/ShownProbe.h): the moment its
// window is exposed, the CPU time it takes over an idle stretch after it has settled, and
// its peak resident memory read at the end.
//
// Usage: startup_bench [--runs N] [--idle-ms MS] [--openbox]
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
    double PeakKiB = 0;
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
    for (const char* wanted : {"mapped_ns", "idle_cpu_ns", "idle_wall_ns", "peak_kib"}) {
        if (!figures.contains(wanted)) throw std::runtime_error(program.Name + " did not report " + wanted);
    }
    return TRun{static_cast<double>(figures["mapped_ns"] - start) / 1e6,
                100.0 * static_cast<double>(figures["idle_cpu_ns"]) / static_cast<double>(figures["idle_wall_ns"]),
                static_cast<double>(figures["peak_kib"])};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MedianOf(const std::vector<TRun>& runs, double TRun::*field) {
    std::vector<double> values;
    for (const TRun& run : runs) values.push_back(run.*field);
    return Median(values);
}

void Report(const std::vector<TProgram>& programs, const std::map<std::string, std::vector<TRun>>& runs) {
    std::printf("\n%-22s %18s %18s %18s\n", "median of runs", "exposed after ms", "idle CPU % core", "peak RSS KiB");
    for (const TProgram& program : programs) {
        const auto& of = runs.at(program.Name);
        std::printf("%-22s %18.1f %18.3f %18.0f\n", program.Name.c_str(), MedianOf(of, &TRun::MappedMs),
                    MedianOf(of, &TRun::IdleCpuPercent), MedianOf(of, &TRun::PeakKiB));
    }
    const auto& bare = runs.at("bare window");
    const auto& bajty = runs.at("bajty");
    const double startRatio = MedianOf(bajty, &TRun::MappedMs) / MedianOf(bare, &TRun::MappedMs);
    const double memoryRatio = MedianOf(bajty, &TRun::PeakKiB) / MedianOf(bare, &TRun::PeakKiB);
    const double idle = MedianOf(bajty, &TRun::IdleCpuPercent);
    std::printf("\nbajty against the bare window:\n");
    std::printf("  start-up (exec to exposed) ratio %.2f  (target at most 1.30)  %s\n", startRatio,
                startRatio <= 1.30 ? "met" : "NOT MET");
    std::printf("  peak RSS ratio                   %.2f  (target at most 1.20)  %s\n", memoryRatio,
                memoryRatio <= 1.20 ? "met" : "NOT MET");
    std::printf(
        "  idle CPU with the banner         %.3f %% of a core, bare window with an empty timer %.3f %%"
        "  (target at most 0.30 %%)  %s\n",
        idle, MedianOf(bare, &TRun::IdleCpuPercent), idle <= 0.30 ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    int idleMs = 5000;
    bool openbox = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--idle-ms" && i + 1 < argc)
            idleMs = std::max(100, std::atoi(argv[++i]));
        else if (argument == "--openbox")
            openbox = true;
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--idle-ms MS] [--openbox]\n", argv[0]);
            return 2;
        }
    }
    setenv("BAJTY_PROBE_IDLE_MS", std::to_string(idleMs).c_str(), 1);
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
    const std::vector<TProgram> programs = {{"bare window", BAJTY_BASELINE_PROBE},
                                            {"bajty", BAJTY_WINDOW_PROBE},
                                            {"bare window with text", BAJTY_BASELINE_TEXT_PROBE}};
    std::map<std::string, std::vector<TRun>> runs;
    std::printf("%-5s %-22s %18s %18s %18s\n", "round", "program", "exposed after ms", "idle CPU % core",
                "peak RSS KiB");
    for (int round = 0; round < rounds; ++round) {
        std::vector<TProgram> order = programs;
        if (round % 2) std::reverse(order.begin(), order.end());
        for (const TProgram& program : order) {
            const TRun run = RunOnce(program);
            runs[program.Name].push_back(run);
            std::printf("%-5d %-22s %18.1f %18.3f %18.0f\n", round + 1, program.Name.c_str(), run.MappedMs,
                        run.IdleCpuPercent, run.PeakKiB);
            std::fflush(stdout);
        }
    }
    Report(programs, runs);
    return 0;
}
