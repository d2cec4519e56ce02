// Start-up of the run-time library and of the component layer for one process: the
// generator's seed, the Qt application, the fonts, the look of the controls, and the
// re-reading of the decimal separator when the user's settings change.
#pragma once

#include <memory>

class QApplication;
class QObject;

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
    std::unique_ptr<QObject> settingsWatch_;
};

}  // namespace bajty::vcl
