// Start-up of the window: the time from process start to the window shown, and the peak
// memory of the process, for bajty and for a minimal Qt 6 window program beside it.
// Runs each program in the folder of the data files, offscreen unless a display is set.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TRun {
    double ShownMs;
    double PeakKiB;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

TRun RunOnce(const std::string& program) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe");
    const long long start = NowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (chdir(BAJTY_DATA_DIR) != 0) _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) throw std::runtime_error(program + " failed");
    return TRun{static_cast<double>(std::stoll(text) - start) / 1e6, static_cast<double>(usage.ru_maxrss)};
}

std::map<std::string, std::vector<TRun>>& Runs() {
    static std::map<std::string, std::vector<TRun>> runs;
    return runs;
}

void Startup(benchmark::State& state, const std::string& name, const std::string& program) {
    for (auto _ : state) {
        const TRun run = RunOnce(program);
        Runs()[name].push_back(run);
        state.SetIterationTime(run.ShownMs / 1000.0);
        state.counters["peak_KiB"] = run.PeakKiB;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PrintRatios() {
    const auto& runs = Runs();
    if (!runs.contains("baseline") || !runs.contains("bajty")) return;
    const auto median = [&](const std::string& name, double TRun::*field) {
        std::vector<double> values;
        for (const TRun& run : runs.at(name)) values.push_back(run.*field);
        return Median(values);
    };
    const double baseMs = median("baseline", &TRun::ShownMs), bajtyMs = median("bajty", &TRun::ShownMs);
    const double baseKiB = median("baseline", &TRun::PeakKiB), bajtyKiB = median("bajty", &TRun::PeakKiB);
    std::printf(
        "\nmedian start-up to window shown: bajty %.1f ms, baseline %.1f ms, ratio %.2f (target at most 1.30)\n",
        bajtyMs, baseMs, bajtyMs / baseMs);
    std::printf(
        "median peak memory:              bajty %.0f KiB, baseline %.0f KiB, ratio %.2f (target at most 1.30)\n",
        bajtyKiB, baseKiB, bajtyKiB / baseKiB);
    if (runs.contains("baseline with text")) {
        const double textMs = median("baseline with text", &TRun::ShownMs);
        const double textKiB = median("baseline with text", &TRun::PeakKiB);
        std::printf("against the minimal window with one line of text (%.1f ms, %.0f KiB): ratios %.2f and %.2f\n",
                    textMs, textKiB, bajtyMs / textMs, bajtyKiB / textKiB);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::RegisterBenchmark("StartupBaseline", Startup, std::string("baseline"), std::string(BAJTY_BASELINE_PROBE))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::RegisterBenchmark("StartupBaselineWithText", Startup, std::string("baseline with text"),
                                 std::string(BAJTY_BASELINE_TEXT_PROBE))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::RegisterBenchmark("StartupBajty", Startup, std::string("bajty"), std::string(BAJTY_WINDOW_PROBE))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
