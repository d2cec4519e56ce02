// Our arithmetic against two references on generated texts: every kind's bytes or error must
// agree. The sweep is split into shards so that CTest runs them side by side.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "tests/real/RealTestSupport.h"
#include "tests/real/RealTextGenerator.h"
#include "tests/real/ReferenceOutcomes.h"
#include "tests/reference/X87Reference.h"

namespace bajty::testing {
namespace {

// Each shard is one test parameter and adds its number to the seed.
constexpr int kShardCount = 8;
#if defined(BAJTY_LONG_TESTS)
// Eight shards make 20 million texts for each reference, against one million in the short run.
constexpr int kTextsPerShard = 2'500'000;
#else
constexpr int kTextsPerShard = 125'000;
#endif
// Checked between texts, so a text that fails for several kinds may take the count a little past
// this limit.
constexpr int kReportedMismatches = 10;

// The x87 reference's answers in the sweep's terms: bytes in hex or the error's class.
TRealOutcomes X87Outcomes(const TGeneratedReal& number) {
    // Starts as empty strings; an entry that no case fills stays empty, and Sweep passes over it.
    TRealOutcomes outcomes;
    for (std::size_t k = 0; k < std::size(kRealKinds); ++k) {
        const reference::TReferenceStore store =
            reference::X87EncodeRealValue(kRealKinds[k], number.Text, number.Separator);
        switch (store.Outcome) {
        case reference::TReferenceOutcome::Stored:
            // Only the first StorageSize bytes belong to the kind.
            outcomes[k] = HexBytes(store.Bytes.data(), KindFacts(kRealKinds[k]).StorageSize);
            break;
        case reference::TReferenceOutcome::ConvertError:
            outcomes[k] = "EConvertError";
            break;
        case reference::TReferenceOutcome::Overflow:
            outcomes[k] = "EOverflow";
            break;
        case reference::TReferenceOutcome::InvalidOp:
            outcomes[k] = "EInvalidOp";
            break;
        }
    }
    return outcomes;
}

// Asks the reference once per text for all kinds, then encodes the text once per kind. Bytes and
// error classes are both plain strings, so one comparison also catches an error where bytes were
// due, and the reverse.
template <typename Reference>
void Sweep(std::uint64_t seed, Reference&& reference) {
    TRealTextGenerator generator(seed);
    int mismatches = 0;
    for (int i = 0; i < kTextsPerShard && mismatches < kReportedMismatches; ++i) {
        const TGeneratedReal number = generator.Next();
        const TRealOutcomes expected = reference(number);
        for (std::size_t k = 0; k < std::size(kRealKinds); ++k) {
            // An empty entry means that the reference has no answer for this kind, so there is
            // nothing to compare.
            if (expected[k].empty()) continue;
            const std::string actual = EncodeAsText(kRealKinds[k], number.Text, number.Separator);
            if (actual == expected[k]) continue;
            ++mismatches;
            ADD_FAILURE() << KindName(kRealKinds[k]) << " '" << Utf16ToUtf8(number.Text) << "' separator '"
                          << Utf16ToUtf8(std::u16string(1, number.Separator)) << "'\n  ours:      " << actual
                          << "\n  reference: " << expected[k];
        }
    }
}

class RealDifferential : public ::testing::TestWithParam<int> {};

TEST_P(RealDifferential, AgreesWithMpfr) {
    // Built once for the whole sweep, since its constructor computes 56 powers of ten.
    TMpfrReference mpfr;
    // The base differs from that of the x87 sweep, so no two of the sixteen sweeps start from the
    // same seed.
    Sweep(0x5EED0000u + static_cast<std::uint64_t>(GetParam()),
          [&](const TGeneratedReal& n) { return mpfr.Outcomes(n); });
}

TEST_P(RealDifferential, AgreesWithTheX87Unit) {
    // Without the x87 format a mismatch would say nothing about our arithmetic, so the test is
    // skipped and does not fail.
    if (!reference::HasX87Unit())
        GTEST_SKIP() << "long double is not the x87 80-bit format here; the MPFR sweep still runs";
    Sweep(0xF870000u + static_cast<std::uint64_t>(GetParam()), [](const TGeneratedReal& n) { return X87Outcomes(n); });
}

// The end of Range is excluded: the shards are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Shards, RealDifferential, ::testing::Range(0, kShardCount));

}  // namespace
}  // namespace bajty::testing
