// Looking up the desktop's session bus on a thread of its own as soon as the application
// exists: the accessibility bridge asks for it the first time a control reports to assistive
// technology, while the form is being built, and where no bus is running the lookup tries to
// start one, which the window would otherwise wait for.
// Builds with the address sanitizer leave the lookup to the bridge (see the source for why).
#pragma once

#include <thread>

namespace bajty::vcl {

class TSessionBusLookup {
public:
    // Call once the Qt application exists; it must outlive this object.
    TSessionBusLookup();
    TSessionBusLookup(const TSessionBusLookup&) = delete;
    TSessionBusLookup& operator=(const TSessionBusLookup&) = delete;
    ~TSessionBusLookup();

private:
    std::thread thread_;
};

}  // namespace bajty::vcl
