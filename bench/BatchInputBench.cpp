// The batch's line reader: bytes a second for one line as long as the whole input, against the same
// bytes in short lines. Linear reading keeps the two alike however long the one line grows.
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "cli/BatchInput.h"

namespace {

int InputFile(std::size_t size, std::size_t lineLength) {
    std::string bytes(size, 'a');
    for (std::size_t i = lineLength; i < size; i += lineLength + 1) bytes[i] = '\n';
    const int descriptor = memfd_create("bajty-bench-batch", MFD_CLOEXEC);
    if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    return descriptor;
}

void ReadLines(benchmark::State& state, std::size_t lineLength) {
    const auto size = static_cast<std::size_t>(state.range(0)) << 20;
    const int descriptor = InputFile(size, lineLength);
    for (auto _ : state) {
        lseek(descriptor, 0, SEEK_SET);
        bajty::cli::TBatchInput input(descriptor, [] {});
        std::size_t bytes = 0;
        while (const auto line = input.Next()) bytes += line->Text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    close(descriptor);
}

void BM_OneLongLine(benchmark::State& state) { ReadLines(state, static_cast<std::size_t>(state.range(0)) << 20); }
BENCHMARK(BM_OneLongLine)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_ShortLines(benchmark::State& state) { ReadLines(state, 30); }
BENCHMARK(BM_ShortLines)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
