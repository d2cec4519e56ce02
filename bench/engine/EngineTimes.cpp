// Times storing and analysing four groups of texts (whole numbers, short reals, long reals,
// strings), the same program built for this machine and for WebAssembly, so that one run of
// compare.sh sets the two side by side: engine_times CODE-PAGE-FOLDER
// Prints "group store-ns analyse-ns" a line, the best of several rounds per text.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ShowVariable.h"
#include "core/analysis/ValueAnalysis.h"
#include "platform/rtl/LowHeap.h"
#include "platform/rtl/TableConversion.h"

namespace bajty {
namespace {

struct TGroup {
    const char* Name;
    std::int32_t Position;
    std::vector<std::u16string> Texts;
};

// Deterministic texts of each group, a thousand each: Integer, Double from three digits and
// from 31 digits with an exponent, AnsiString of Czech letters and digits.
std::vector<TGroup> Groups() {
    std::vector<TGroup> groups = {{"whole", 2, {}}, {"short-real", 14, {}}, {"long-real", 14, {}}, {"string", 20, {}}};
    std::uint64_t state = 20260105;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 33;
    };
    // count digits from `lowest` to 9
    const auto digits = [&next](int count, char16_t lowest = u'0') {
        std::u16string out;
        for (int i = 0; i < count; ++i)
            out += static_cast<char16_t>(lowest + next() % static_cast<unsigned>(u'9' + 1 - lowest));
        return out;
    };
    for (int i = 0; i < 1000; ++i) {
        groups[0].Texts.push_back(u"-" + digits(1, u'1') + digits(5));
        groups[1].Texts.push_back(digits(1) + u"," + digits(2));
        groups[2].Texts.push_back(digits(1, u'1') + u"," + digits(30) + u"E" + digits(1, u'1') + digits(1));
        groups[3].Texts.push_back(u"Žluťoučký kůň " + digits(20));
    }
    return groups;
}

template <typename TStep>
double BestNanoseconds(const TGroup& group, TStep step) {
    // Rounds for at least a second: the WebAssembly engine optimises a function only once it
    // has run for a while.
    double best = 1e300;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int round = 0; round < 7 || std::chrono::steady_clock::now() < until; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::u16string& text : group.Texts) step(text);
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / static_cast<double>(group.Texts.size()));
    }
    return best;
}

int Run(const char* codePages) {
    auto table = rtl::ReadCodePageTableFile(codePages, 1250);
    if (!table) {
        std::fprintf(stderr, "no tables of code page 1250 in %s\n", codePages);
        return 2;
    }
    const rtl::TTableConversion ansi(std::make_shared<const rtl::TCodePageTable>(std::move(*table)));
    rtl::TLowHeap heap;
    const TEncodingEnvironment env{heap, ansi, u','};
    std::size_t kept = 0;  // what the steps give, so that none is left out
    for (const TGroup& group : Groups()) {
        const TCatalogueEntry entry = CatalogueEntryAt(group.Position);
        const double store = BestNanoseconds(group, [&](const std::u16string& text) {
            const THeapMark mark = heap.Mark();
            TStorageBlock block;
            kept += StoreVariable(entry, text, env, block).Ok();
            heap.ReleaseTo(mark);
        });
        const double analyse = BestNanoseconds(group, [&](const std::u16string& text) {
            const THeapMark mark = heap.Mark();
            const auto view = ShowVariable(group.Position, text, env);
            kept += AnalyseValue(group.Position, text, heap.Resolve(view->BlockAddress), env).Lines.size();
            heap.ReleaseTo(mark);
        });
        std::printf("%s %.1f %.1f\n", group.Name, store, analyse);
    }
    return kept == 0 ? 1 : 0;
}

}  // namespace
}  // namespace bajty

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: engine_times CODE-PAGE-FOLDER\n");
        return 2;
    }
    return bajty::Run(argv[1]);
}
