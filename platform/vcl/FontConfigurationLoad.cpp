// The font configuration loaded on a thread of its own.
#include "platform/vcl/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>

#include "platform/vcl/FontMapping.h"

namespace bajty::vcl {
namespace {

// A new thread starts on its maker's CPU, and the kernel is slow to move it while the maker
// keeps that CPU busy too: the two would take turns on one CPU while others idle. Placed on
// the others from the start, the configuration loads beside the application, not in turns.
void KeepOffCurrentCpu(std::thread& thread) {
    const int current = sched_getcpu();
    cpu_set_t allowed;
    if (current < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    CPU_CLR(current, &allowed);
    if (CPU_COUNT(&allowed) > 0) pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

}  // namespace

// Fontconfig loads its configuration once per process into the current configuration, which
// is what Qt's font database then reads. Were Qt to ask while the thread is still at work,
// each would load one and fontconfig would keep the first: slower, never wrong.
TFontConfigurationLoad::TFontConfigurationLoad() : thread_(Start()) {}

// Two heaps: the main thread's, and one that the threads beside it share. The configuration
// makes thousands of small blocks while the application is being made, and on the main
// thread's heap each thread kept waiting for the other; one heap per thread would hold more
// memory for no gain. What reading the configuration files leaves free on the second heap is
// given back at once: the threads sharing it allocate little, so it would stay resident unused.
std::thread TFontConfigurationLoad::Start() {
    mallopt(M_ARENA_MAX, 2);
    std::thread thread([] {
        FcInit();
        AddSubstituteFontsToConfiguration();
        malloc_trim(0);
    });
    KeepOffCurrentCpu(thread);
    return thread;
}

TFontConfigurationLoad::~TFontConfigurationLoad() { Wait(); }

void TFontConfigurationLoad::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace bajty::vcl
