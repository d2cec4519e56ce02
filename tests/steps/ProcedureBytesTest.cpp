// The procedure on paper ends in the bytes the encoder stores, or says where the program's reading
// differs: then its own bytes are the type's value nearest to the typed number, found here with
// the analysis's exact rounding, and the program's are what the encoder stored.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "core/steps/Steps.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

using testing::TAsciiConversion;
using testing::TTestHeap;

// Digits, a comma and an exponent that reach every class of the types: denormals, halves, limits.
std::u16string RandomText(std::mt19937_64& random) {
    const int digits = std::uniform_int_distribution<int>(1, 24)(random);
    std::string text = std::bernoulli_distribution(0.3)(random) ? "-" : "";
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
    if (digits > 1) text.insert(text.size() - static_cast<std::size_t>(random() % static_cast<unsigned>(digits)), ",");
    if (text.back() == ',') text += '5';
    const int exponent = std::uniform_int_distribution<int>(-330, 330)(random);
    return Utf8ToUtf16(text + "E" + std::to_string(exponent)).value();
}

struct TStored {
    bool Refused = true;
    std::vector<std::uint8_t> Bytes;
};

TEST(ProcedureBytes, EndInTheStoredBytesOrSayWhyNot) {
    TTestHeap heap;
    const TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    std::mt19937_64 random(20270105);
    int differing = 0;
    int tested = 0;
    for (const std::int32_t position : {11, 12, 13, 14, 15, 16, 17}) {
        const std::uint32_t size = CatalogueEntryAt(position).StorageSize;
        for (int i = 0; i < 3000; ++i) {
            const std::u16string text = RandomText(random);
            SCOPED_TRACE(std::to_string(position) + " " + Utf16ToUtf8(text));
            const THeapMark mark = heap.Mark();
            std::optional<TMemoryView> view;
            try {
                view = ShowVariable(position, text, env);
            } catch (const Exception&) {
                heap.ReleaseTo(mark);
                continue;  // a refused text has no procedure
            }
            ++tested;
            const std::uint8_t* stored = heap.Resolve(view->BlockAddress);
            const THandProcedure procedure = HandProcedure(position, text, stored, env);
            const bool same = procedure.PaperBytes == std::vector<std::uint8_t>(stored, stored + size);
            EXPECT_EQ(procedure.SameAsStored, same);
            if (!same) {
                ++differing;
                std::u16string all;
                for (const auto& line : procedure.Lines) all += line + u"\n";
                EXPECT_NE(all.find(u"Program uložil jiné bajty"), std::u16string::npos);
            }
            const auto kind = *CatalogueEntryAt(position).Kind;
            if (KindFacts(kind).RealFormat != nullptr && !procedure.PaperBytes.empty()) {
                // The paper's bytes hold the type's value nearest to the typed number.
                const TRealFormat& layout = *KindFacts(kind).RealFormat;
                const auto typed = analysis::ReadTypedDecimal(text, u',');
                const auto nearest = analysis::NearestInLayout(layout, typed->Value());
                const mpq_class paper = analysis::DecodeReal(layout, procedure.PaperBytes.data()).Value;
                // Real48's halves go away from zero, which NearestInLayout does not do.
                if (nearest && &layout != &kReal48) {
                    EXPECT_EQ(paper, *nearest);
                }
            }
            heap.ReleaseTo(mark);
        }
    }
    // The reading through 80 bits differs now and then, never mostly.
    EXPECT_GT(tested, 7 * 3000 / 3);
    EXPECT_LT(differing, tested / 10);
}

}  // namespace
}  // namespace bajty
