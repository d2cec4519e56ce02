// The font configuration loaded on a thread of its own.
#include "platform/vcl/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include "platform/vcl/FontMapping.h"

namespace bajty::vcl {

// Fontconfig loads its configuration once per process into the current configuration, which
// is what Qt's font database then reads. Were Qt to ask while the thread is still at work,
// each would load one and fontconfig would keep the first: slower, never wrong.
TFontConfigurationLoad::TFontConfigurationLoad() : thread_(Start()) {}

// What the configuration allocates stays for the whole run; one heap for all threads keeps it
// from holding an arena of its own beside the one the window fills.
std::thread TFontConfigurationLoad::Start() {
    mallopt(M_ARENA_MAX, 1);
    return std::thread([] {
        FcInit();
        AddSubstituteFontsToConfiguration();
    });
}

TFontConfigurationLoad::~TFontConfigurationLoad() { Wait(); }

void TFontConfigurationLoad::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace bajty::vcl
