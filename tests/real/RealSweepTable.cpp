// Writes a sweep table: the texts of a seeded sweep with what this machine's engine stores for
// each, checked against MPFR as they are written, so that another processor can replay them.
// real_sweep_table SEED COUNT FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "core/Text.h"
#include "tests/real/RealSweepLines.h"
#include "tests/real/RealTextGenerator.h"

namespace bajty::testing {
namespace {

int WriteTable(std::uint64_t seed, std::size_t count, const char* path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 2;
    }
    out << SweepHeader(seed, count) << '\n';
    TRealTextGenerator generator(seed);
    TMpfrReference mpfr;
    for (std::size_t i = 0; i < count; ++i) {
        const TGeneratedReal number = generator.Next();
        const TSweepLine line{number.Separator, number.Text, EngineOutcomes(number.Text, number.Separator)};
        const TRealOutcomes expected = mpfr.Outcomes(number);
        if (line.Outcomes != expected) {
            std::cerr << "the engine and MPFR disagree on '" << Utf16ToUtf8(number.Text) << "'; no table written\n";
            out.close();
            std::remove(path);
            return 1;
        }
        out << FormatSweepLine(line) << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << "writing " << path << " failed\n";
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace bajty::testing

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: real_sweep_table SEED COUNT FILE\n";
        return 2;
    }
    return bajty::testing::WriteTable(std::stoull(argv[1]), std::stoull(argv[2]), argv[3]);
}
