// The session bus looked up beside the building of the window.
#include "platform/vcl/SessionBusLookup.h"

#include <QDBusConnection>

namespace bajty::vcl {
namespace {

// Where no bus runs, libdbus forks a helper that frees memory before it starts its program.
// The address sanitizer's allocator of our toolchain is not made safe across a fork, so a fork
// while the main thread allocates can leave the helper spinning on a lock it inherited held,
// and the window waiting for it for ever. Sanitized builds leave the lookup to the
// accessibility bridge, which makes it while the main thread waits for the answer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LookUpBeside = false;
#else
constexpr bool LookUpBeside = true;
#endif

}  // namespace

// Qt keeps the outcome, connected or not, for every later request in the process, so the
// bridge's own request is answered at once.
TSessionBusLookup::TSessionBusLookup() {
    if (LookUpBeside) thread_ = std::thread([] { QDBusConnection::sessionBus(); });
}

TSessionBusLookup::~TSessionBusLookup() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace bajty::vcl
