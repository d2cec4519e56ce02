// Reading whole numbers, a whole display of an integer position, and batch answers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/Batch.h"
#include "core/ShowVariable.h"
#include "core/whole/WholeNumber.h"
#include "platform/rtl/Runtime.h"

namespace {

void BM_ReadWholeNumber(benchmark::State& state) {
    const std::u16string texts[] = {u"42", u"-2147483648", u"$FFFFFFFF", u"  007"};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bajty::ReadWholeNumber(texts[i++ & 3]));
}
BENCHMARK(BM_ReadWholeNumber);

// Block from the low-address heap, encode, view: what one press of the button costs the engine.
void BM_ShowVariableInt32(benchmark::State& state) {
    const auto env = bajty::rtl::ProcessEnvironment();
    for (auto _ : state) benchmark::DoNotOptimize(bajty::ShowVariable(2, u"123456", env));
}
BENCHMARK(BM_ShowVariableInt32);

void BM_ShowVariableInt64(benchmark::State& state) {
    const auto env = bajty::rtl::ProcessEnvironment();
    for (auto _ : state) benchmark::DoNotOptimize(bajty::ShowVariable(6, u"-1", env));
}
BENCHMARK(BM_ShowVariableInt64);

void BM_BatchLine(benchmark::State& state) {
    const auto env = bajty::rtl::ProcessEnvironment();
    std::string out;
    for (auto _ : state) {
        out.clear();
        bajty::cli::AnswerBatchLine("2\t123456", env, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BatchLine);

}  // namespace

BENCHMARK_MAIN();
