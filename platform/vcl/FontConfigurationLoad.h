// Reading the system's font configuration, with the substitute font files added to it, on a
// thread of its own while the application connects to the display: it is the longest single
// step of the window's start, and nothing needs it before the first font is looked up.
#pragma once

#include <thread>

namespace bajty::vcl {

class TFontConfigurationLoad {
public:
    TFontConfigurationLoad();
    TFontConfigurationLoad(const TFontConfigurationLoad&) = delete;
    TFontConfigurationLoad& operator=(const TFontConfigurationLoad&) = delete;
    ~TFontConfigurationLoad();

    // Returns once the configuration is loaded; call it before the first font is looked up.
    void Wait();

private:
    static std::thread Start();
    std::thread thread_;
};

}  // namespace bajty::vcl
