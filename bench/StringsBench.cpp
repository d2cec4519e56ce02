// Speed of the text kinds: the code page conversion and one display of each text kind.
#include <benchmark/benchmark.h>

#include "core/ShowVariable.h"
#include "platform/rtl/CodePageConversion.h"
#include "platform/rtl/LowHeap.h"

namespace {

// Repeats the sample until it holds at least the units asked for, then cuts it to exactly that
// many. The sample is 40 units long, so 20 gives "Příliš žluťoučký kůň" and 100000 gives 2500
// whole copies; 0 gives an empty text.
std::u16string CzechText(std::size_t units) {
    const std::u16string sample = u"Příliš žluťoučký kůň úpěl ďábelské ódy. ";
    std::u16string text;
    while (text.size() < units) text += sample;
    text.resize(units);
    return text;
}

void BM_FromUnicode(benchmark::State& state, std::uint32_t codePage, std::u16string text) {
    const bajty::rtl::TCodePageConversion conversion(codePage);
    for (auto _ : state) benchmark::DoNotOptimize(conversion.FromUnicode(text));
    // Items are UTF-16 units here but code page bytes in BM_ToUnicode, so the two rates count
    // different things.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_FromUnicode, cp1250_short, 1250u, CzechText(20));
BENCHMARK_CAPTURE(BM_FromUnicode, cp1250_long, 1250u, CzechText(100000));
// Code page 1252 has no ř, ť, č, ů, ň, ě or ď, so much of this text has no exact byte.
BENCHMARK_CAPTURE(BM_FromUnicode, cp1252_best_fit_long, 1252u, CzechText(100000));
BENCHMARK_CAPTURE(BM_FromUnicode, cp932_long, 932u, std::u16string(100000, u'日'));

void BM_ToUnicode(benchmark::State& state) {
    const bajty::rtl::TCodePageConversion conversion(1250);
    // Encoded before the loop, so that only the way back to UTF-16 is timed.
    const std::string bytes = conversion.FromUnicode(CzechText(100000));
    for (auto _ : state) benchmark::DoNotOptimize(conversion.ToUnicode(bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ToUnicode);

// One whole display, block and string from the low-address heap, which never gives memory back.
void BM_ShowText(benchmark::State& state, std::int32_t position) {
    // A heap for this run alone: the blocks of all its iterations pile up here, and dividing their
    // total by the iteration count gives the bytes per display.
    bajty::rtl::TLowHeap heap;
    const bajty::rtl::TCodePageConversion conversion(1250);
    const bajty::TEncodingEnvironment env{heap, conversion, u','};
    const std::u16string text = CzechText(20);
    for (auto _ : state) benchmark::DoNotOptimize(bajty::ShowVariable(position, text, env));
    state.counters["heap_bytes_per_display"] =
        benchmark::Counter(static_cast<double>(heap.BytesAllocated()) / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_ShowText, AnsiRef, 20);
BENCHMARK_CAPTURE(BM_ShowText, WideRef, 21);
BENCHMARK_CAPTURE(BM_ShowText, ShortText, 22);

}  // namespace
