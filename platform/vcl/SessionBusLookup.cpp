// The session bus looked up beside the building of the window.
#include "platform/vcl/SessionBusLookup.h"

#include <QDBusConnection>

namespace bajty::vcl {

// Qt keeps the outcome, connected or not, for every later request in the process, so the
// bridge's own request is answered at once.
TSessionBusLookup::TSessionBusLookup() : thread_([] { QDBusConnection::sessionBus(); }) {}

TSessionBusLookup::~TSessionBusLookup() { thread_.join(); }

}  // namespace bajty::vcl
