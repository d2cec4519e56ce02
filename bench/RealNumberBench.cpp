// ReadRealNumber with the binary64 store against the C library's strtold and std::from_chars,
// on the same values in four groups: short, 19 digits, long digit strings, large exponents.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/real/RealNumber.h"
#include "core/real/RealStores.h"

namespace {

// One group of inputs in both spellings. The lists run in parallel, entry i of each being the same
// value, so that all the readers do the same work and their items per second can be compared.
struct TInputGroup {
    std::vector<std::string> Narrow;   // with '.'; what strtold and from_chars read in the C locale
    std::vector<std::u16string> Wide;  // the same values with ','
};

// Takes the texts with a point and derives the wide ones from them, so the two lists cannot drift
// apart: "-2.5" is kept as it is and also stored as u"-2,5".
TInputGroup Group(std::initializer_list<const char*> texts) {
    TInputGroup group;
    for (const char* text : texts) {
        group.Narrow.emplace_back(text);
        std::u16string wide;
        // Each char becomes one UTF-16 unit, which holds for ASCII texts; the exponent sign and
        // letter pass through unchanged.
        for (const char* c = text; *c != '\0'; ++c) wide += *c == '.' ? u',' : static_cast<char16_t>(*c);
        group.Wide.push_back(std::move(wide));
    }
    return group;
}

// The groups are built on the first call and live until the program ends, so the reference stays
// valid. The callers fetch it before their timed loop, which keeps the building out of the
// figures. The index is not checked: it must be 0 to 3, as the registered ranges give it.
const TInputGroup& InputGroup(int index) {
    static const TInputGroup groups[] = {
        Group({"1.5", "0.1", "-2.5", "123.4567", "42", "3.14159", "1e10", "0.001"}),
        Group({"1234567890123456789", "0.1234567890123456789", "9.999999999999999999e10", "-7.205759403792793599",
               "18446744.07370955161", "3.141592653589793238", "2.718281828459045235", "1.000000000000000001"}),
        Group({"3.1415926535897932384626433832795028841971693993751058209749445923",
               "0.000000000000000000000000000000000000000000001234567890123456789012345678901234567890",
               "123456789012345678901234567890123456789012345678901234567890.5",
               "2.7182818284590452353602874713526624977572470936999595749669676277240766303535",
               "99999999999999999999999999999999999999999999999999e-30",
               "1.4142135623730950488016887242096980785696718753769480731766797379907324784621"}),
        Group({"1e400", "1.2345e-4000", "6.02214076e4900", "1.7976931348623157e308", "4.9406564584124654e-324",
               "2.2250738585072014e-308", "1e-4940", "3.4028235e38"}),
    };
    return groups[index];
}

void BM_ReadRealNumberToFloat64(benchmark::State& state) {
    const TInputGroup& group = InputGroup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A single iteration reads the whole group, so its time depends on how many values the
        // group has.
        for (const std::u16string& text : group.Wide) {
            // The store's flags instead of its exception: values beyond binary64 are timed too.
            bajty::TFloatFlags flags;
            const std::uint64_t bits = bajty::RoundToFloat64(bajty::ReadRealNumber(text, u','), flags);
            benchmark::DoNotOptimize(bits);
            benchmark::DoNotOptimize(flags);
        }
    }
    // Counts values, not iterations: the long digit strings are six and the other groups eight
    // each, so items per second can be compared across groups where the time of an iteration
    // cannot.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(group.Wide.size()));
}

void BM_Strtold(benchmark::State& state) {
    const TInputGroup& group = InputGroup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& text : group.Narrow) {
            char* end = nullptr;
            // The decimal sign comes from the process locale, so the program has to stay in the C
            // locale; under one with a comma "1.5" would be read as 1 and the rest left.
            long double value = std::strtold(text.c_str(), &end);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(group.Narrow.size()));
}

void BM_FromCharsDouble(benchmark::State& state) {
    const TInputGroup& group = InputGroup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& text : group.Narrow) {
            // Set afresh for each text, since from_chars leaves the value alone when the number is
            // out of range, as 1e400 is for a double.
            double value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(group.Narrow.size()));
}

// Arguments: 0 short values, 1 nineteen digits, 2 long digit strings, 3 large exponents.
BENCHMARK(BM_ReadRealNumberToFloat64)->DenseRange(0, 3);
// Both ends of the range count, giving four runs; a further group needs the upper end raised for
// all three readers.
BENCHMARK(BM_Strtold)->DenseRange(0, 3);
BENCHMARK(BM_FromCharsDouble)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
