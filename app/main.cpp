// The program entry: the platform sets itself up, then the application builds the window
// and runs until it is closed.
#include <cstdio>

#include "app/DisplayCheck.h"
#include "core/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DesignFile.h"
#include "platform/vcl/Platform.h"
#include "ui/Unit1.h"

int main(int, char** argv) {
    using bajty::vcl::Application;
    if (const auto why = bajty::WhyNoDisplay()) {
        std::fprintf(stderr, "bajty: %s\n", why->c_str());
        return 1;
    }
    bajty::vcl::TPlatformStartup platform(argv[0]);
    try {
        Application.Initialize();
        Application.SetMainFormOnTaskBar(true);
        Application.CreateForm(bajty::Form1);
        Application.Run();
    } catch (const bajty::vcl::EDesignError& error) {
        // A faulty design is the program's own fault: say so and stop.
        std::fprintf(stderr, "bajty: %s\n", error.what());
        Application.ShowException(error.Message());
        return 1;
    }
    return 0;
}
