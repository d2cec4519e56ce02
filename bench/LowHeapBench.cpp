// The low-address heap: a block given out and back, as each batch request takes it, and a
// request once no range is left below 4 GiB, which must fail at once, not search again; the
// address space the heap found there is the counter "reserved GiB".
#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/rtl/LowHeap.h"

namespace {

using bajty::rtl::TLowHeap;

void BM_BlockGivenOutAndBack(benchmark::State& state) {
    TLowHeap heap;
    for (auto _ : state) {
        const bajty::THeapMark mark = heap.Mark();
        benchmark::DoNotOptimize(heap.TryObtainBlock(8).Bytes);
        heap.ReleaseTo(mark);
    }
}
BENCHMARK(BM_BlockGivenOutAndBack);

// Takes everything below 4 GiB, large pieces first, then smaller ones.
void Exhaust(TLowHeap& heap) {
    for (const std::size_t piece : {std::size_t{1} << 30, std::size_t{8} << 20, std::size_t{8}})
        while (heap.Allocate(piece) != nullptr) {}
}

void BM_RefusalOnceTheLowSpaceIsTaken(benchmark::State& state) {
    TLowHeap heap;
    Exhaust(heap);
    for (auto _ : state) benchmark::DoNotOptimize(heap.TryObtainBlock(256).Bytes);
    state.counters["reserved GiB"] = static_cast<double>(heap.BytesReserved()) / (1 << 30);
}
BENCHMARK(BM_RefusalOnceTheLowSpaceIsTaken);

}  // namespace

BENCHMARK_MAIN();
