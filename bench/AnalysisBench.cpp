// The teacher's analysis: a tenth in binary64, the smallest 80-bit denormal (eleven
// thousand digits to cut), a whole number, and all row tooltips of one display.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/RowFieldNames.h"

namespace {

void BM_AnalyseTenthBinary64(benchmark::State& state) {
    // The tenth as it lies in memory, low byte first: read from the end it is 3FB999999999999A.
    // The run of nines closes with an A because the endless fraction is rounded up in its last
    // place.
    const std::vector<std::uint8_t> bytes = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};
    for (auto _ : state)
        benchmark::DoNotOptimize(bajty::analysis::AnalyseBinaryReal(*bajty::TypeAt(14), u"0,1", bytes.data(), u','));
}
BENCHMARK(BM_AnalyseTenthBinary64)->Unit(benchmark::kMicrosecond);

void BM_AnalyseSmallestExtendedDenormal(benchmark::State& state) {
    // Low byte first again: the significand is 1 and the sign and exponent are zero, which makes
    // 2^-16445, about 3.6E-4951, the value the text names.
    const std::vector<std::uint8_t> bytes = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bajty::analysis::AnalyseBinaryReal(*bajty::TypeAt(15), u"3,6E-4951", bytes.data(), u','));
}
BENCHMARK(BM_AnalyseSmallestExtendedDenormal)->Unit(benchmark::kMillisecond);

void BM_AnalyseWholeNumber(benchmark::State& state) {
    // What is left of 300 in one byte: 300 - 256 = 44 = 0x2C, so text and stored value differ.
    const std::uint8_t byte = 0x2C;
    for (auto _ : state)
        benchmark::DoNotOptimize(bajty::analysis::AnalyseWholeNumber(*bajty::TypeAt(3), u"300", &byte));
}
BENCHMARK(BM_AnalyseWholeNumber)->Unit(benchmark::kMicrosecond);

void BM_RowFieldNamesOfTenRows(benchmark::State& state) {
    // One iteration covers offsets 0 to 9, so the time reported is for ten calls together.
    for (auto _ : state)
        for (std::uint32_t offset = 0; offset < 10; ++offset)
            benchmark::DoNotOptimize(bajty::RowFieldNames(15, offset));
}
BENCHMARK(BM_RowFieldNamesOfTenRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
