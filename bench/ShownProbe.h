// For the start-up benchmark, inside the program measured: when the first window is exposed
// on screen it writes the moment (CLOCK_MONOTONIC, nanoseconds); it then lets the window
// settle, measures the CPU time the idle process takes over a while, writes that and the
// heap it then holds, and ends the program. One "name value" line each:
//   mapped_ns N / idle_cpu_ns N / idle_wall_ns N / heap_kib N
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <time.h>

namespace bajty::bench {

inline long long ClockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The resident anonymous memory in KiB: the heap, the stacks and what the libraries allocate,
// not the code and data pages of the libraries, which programs share.
inline long long AnonymousKiB() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Anonymous:", 0) == 0) return std::atoll(line.c_str() + 10);
    }
    return -1;
}

// Milliseconds from the environment, or the default.
inline int ProbeSetting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class TShownProbe final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!exposed_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            exposed_ = true;
            std::printf("mapped_ns %lld\n", ClockNs(CLOCK_MONOTONIC));
            std::fflush(stdout);
            // The window manager's frame, the first paint and the checks after showing come in
            // the first second or so; the idle time is measured after them.
            QTimer::singleShot(ProbeSetting("BAJTY_PROBE_SETTLE_MS", 1500), this, [this] { StartIdle(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void StartIdle() {
        idleCpuStart_ = ClockNs(CLOCK_PROCESS_CPUTIME_ID);
        idleWallStart_ = ClockNs(CLOCK_MONOTONIC);
        QTimer::singleShot(ProbeSetting("BAJTY_PROBE_IDLE_MS", 5000), this, [this] { Finish(); });
    }
    void Finish() {
        std::printf("idle_cpu_ns %lld\n", ClockNs(CLOCK_PROCESS_CPUTIME_ID) - idleCpuStart_);
        std::printf("idle_wall_ns %lld\n", ClockNs(CLOCK_MONOTONIC) - idleWallStart_);
        std::printf("heap_kib %lld\n", AnonymousKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
    bool exposed_ = false;
    long long idleCpuStart_ = 0;
    long long idleWallStart_ = 0;
};

inline void InstallShownProbe() {
    static TShownProbe probe;
    qApp->installEventFilter(&probe);
}

}  // namespace bajty::bench
