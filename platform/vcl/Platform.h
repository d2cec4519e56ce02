// Start-up of the run-time library and of the component layer for one process: the
// generator's seed, the Qt application, the fonts and the look of the controls.
#pragma once

#include <memory>

class QApplication;

namespace bajty::vcl {

class TPlatformStartup {
public:
    // programPath is the program file (argv[0]); no other argument is read.
    explicit TPlatformStartup(const char* programPath);
    TPlatformStartup(const TPlatformStartup&) = delete;
    TPlatformStartup& operator=(const TPlatformStartup&) = delete;
    ~TPlatformStartup();

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace bajty::vcl
