// A reservation of address space, given back at once: under a limit on the address space (ulimit -v)
// it fails exactly when the drawing would run out.
#include "figures/MemoryHeadroom.h"

#include <sys/mman.h>

#include <cstddef>

namespace bajty::figures {
namespace {

// A worksheet of 60 tasks and its key, the largest drawing, was measured to need about 30 MiB
// beyond what the process holds before it (the font caches, the PDF in memory, the threads Pango
// starts, each with its stack, all in one allocation arena): this is that and half again.
constexpr std::size_t kRoomToDraw = std::size_t{48} << 20;

}  // namespace

bool HasRoomToDraw() {
    void* room = mmap(nullptr, kRoomToDraw, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, kRoomToDraw);
    return true;
}

}  // namespace bajty::figures
