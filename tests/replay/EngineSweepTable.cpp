// Writes an engine sweep table with this machine's engine and code-page conversion (ICU), for
// another machine to replay: engine_sweep_table SEED COUNT FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "platform/rtl/CodePageConversion.h"
#include "tests/replay/EngineSweep.h"

int main(int argc, char** argv) {
    using namespace bajty;
    if (argc != 4) {
        std::cerr << "usage: engine_sweep_table SEED COUNT FILE\n";
        return 2;
    }
    const std::uint64_t seed = std::stoull(argv[1]);
    const std::uint64_t count = std::stoull(argv[2]);
    std::ofstream out(argv[3], std::ios::binary);
    out << testing::EngineSweepHeader(seed, count) << '\n';
    std::map<std::uint32_t, rtl::TCodePageConversion> conversions;
    for (std::uint64_t index = 0; index < count; ++index) {
        const std::uint32_t codePage = testing::EngineSweepCodePage(index);
        const auto& ansi = conversions.try_emplace(codePage, codePage).first->second;
        out << testing::EngineSweepLine(seed, index, ansi) << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << "writing " << argv[3] << " failed\n";
        std::remove(argv[3]);
        return 2;
    }
    return 0;
}
