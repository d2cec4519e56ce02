// bajty as it starts, but ending as soon as its window is shown.
#include "bench/ShownProbe.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Platform.h"
#include "ui/Unit1.h"

int main(int, char** argv) {
    using bajty::vcl::Application;
    bajty::vcl::TPlatformStartup platform(argv[0]);
    bajty::bench::InstallShownProbe();
    Application.Initialize();
    Application.SetMainFormOnTaskBar(true);
    Application.CreateForm(bajty::Form1);
    Application.Run();
    return 0;
}
