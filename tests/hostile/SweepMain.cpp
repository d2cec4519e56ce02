// Runs the whole hostile sweep in one process, then prints its figures.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/vcl/Platform.h"
#include "tests/hostile/SweepTally.h"

// The tests fill the process's one TSweepTally as they run, so its groups are read only after
// RUN_ALL_TESTS returns, and the exit status stays that of the tests.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Lives until main returns, so it outlasts every test.
    const bajty::vcl::TPlatformStartup platform("hostile_sweep");
    const int status = RUN_ALL_TESTS();
    std::size_t tried = 0;
    std::size_t well = 0;
    std::size_t kept = 0;
    std::size_t lost = 0;
    std::printf("\nHostile sweep                 tried  handled well  answers/texts kept  lost\n");
    // The map is ordered, so rows come out sorted by group name.
    for (const auto& [group, figures] : bajty::testing::TSweepTally::Instance().Groups()) {
        std::printf("  %-26s %6zu  %12zu  %18zu  %4zu\n", group.c_str(), figures.Tried, figures.HandledWell,
                    figures.Kept, figures.Lost);
        tried += figures.Tried;
        well += figures.HandledWell;
        kept += figures.Kept;
        lost += figures.Lost;
    }
    std::printf("  %-26s %6zu  %12zu  %18zu  %4zu\n", "all", tried, well, kept, lost);
    return status;
}
