// The round trip of --batch --decode: for every finite bit pattern of each real layout and of the
// two 64-bit integer kinds, the answer fed to --batch at the same position gives the same bytes.
// Patterns are drawn over every class of each layout, with the edges; a sweep of some thousands per
// layout runs always, one of millions with BAJTY_LONG_TESTS. Each sweep prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "cli/Batch.h"
#include "cli/DecodeOutput.h"
#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/TypeCatalogue.h"
#include "core/real/RealFormats.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty::cli {
namespace {

#if defined(BAJTY_LONG_TESTS)
constexpr std::size_t kPatternsPerLayout = 3'000'000;
#else
constexpr std::size_t kPatternsPerLayout = 20'000;
#endif

// Each answer is read before the next request, so one block serves every display.
class TOneBlockHeap final : public THeap {
public:
    TStorageBlock TryObtainBlock(std::uint32_t size) override { return {block_.data(), kAddress, size}; }
    THeapString TryNewString(std::size_t, std::uint32_t) override { return {}; }
    const std::uint8_t* Resolve(std::uint32_t address) const override { return block_.data() + (address - kAddress); }
    std::uint8_t* Writable(std::uint32_t address) override { return block_.data() + (address - kAddress); }
    THeapMark Mark() const override { return {}; }
    void ReleaseTo(const THeapMark&) override {}

private:
    static constexpr std::uint32_t kAddress = 0x00400000;
    std::array<std::uint8_t, 256> block_{};
};

struct TLayoutCase {
    TVariableKind Kind;
    std::int32_t Position = FirstPositionOf(Kind);
    const TRealFormat* Format = KindFacts(Kind).RealFormat;  // nothing for the 64-bit integers
};

const TLayoutCase kLayouts[] = {{vkFloat32}, {vkFloat48}, {vkFloat64}, {vkFloat80}, {vkRounded64}, {vkScaled64}};

using TPattern = std::array<std::uint8_t, 10>;

TPattern PatternOf(std::uint64_t low, std::uint16_t high = 0) {
    TPattern bytes{};
    StoreLittleEndian(low, 8, bytes.data());
    StoreLittleEndian(high, 2, bytes.data() + 8);
    return bytes;
}

void SetField(TPattern& bytes, TBitField field, std::uint64_t value) {
    for (unsigned bit = 0; bit < field.Bits; ++bit) {
        const unsigned at = field.Low + bit;
        const auto mask = static_cast<std::uint8_t>(1u << (at % 8));
        bytes[at / 8] = static_cast<std::uint8_t>(((value >> bit) & 1) ? bytes[at / 8] | mask : bytes[at / 8] & ~mask);
    }
}

std::uint64_t FieldOfPattern(const TPattern& bytes, TBitField field) {
    std::uint64_t value = 0;
    for (unsigned bit = field.Bits; bit-- > 0;)
        value = value << 1 | ((bytes[(field.Low + bit) / 8] >> ((field.Low + bit) % 8)) & 1);
    return value;
}

// The largest and smallest of each field and their neighbours, signs and integer bits included.
std::vector<TPattern> EdgesOf(const TLayoutCase& layout) {
    std::vector<TPattern> edges;
    if (!layout.Format) {
        for (const std::uint64_t value :
             {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}, std::uint64_t{INT64_MAX}, std::uint64_t{1} << 63,
              (std::uint64_t{1} << 63) + 1, std::uint64_t{9999}, std::uint64_t{10000}, std::uint64_t{1} << 53,
              (std::uint64_t{1} << 62) + 1})
            edges.push_back(PatternOf(value));
        return edges;
    }
    const TRealFormat& f = *layout.Format;
    const std::uint64_t top = f.Exponent.AllOnes();
    const std::uint64_t fractions[] = {
        0, 1, 2, f.Fraction.AllOnes(), f.Fraction.AllOnes() - 1, std::uint64_t{1} << (f.Fraction.Bits - 1)};
    for (const std::uint64_t exponent : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, top / 2, top - 1, top})
        for (const std::uint64_t fraction : fractions)
            for (const unsigned sign : {0u, 1u})
                for (const unsigned integer : {0u, 1u}) {
                    if (integer == 1 && !f.ExplicitIntegerBit()) continue;
                    TPattern bytes{};
                    SetField(bytes, f.Exponent, exponent);
                    SetField(bytes, f.Fraction, fraction);
                    SetField(bytes, f.Sign, sign);
                    SetField(bytes, f.IntegerBit, integer);
                    edges.push_back(bytes);
                }
    return edges;
}

// Uniform bits, or bits whose exponent field is drawn at its ends, so that zeros, denormals,
// infinities and NaNs come as often as the rest; the 80-bit integer bit set in most of them.
TPattern RandomPattern(const TLayoutCase& layout, std::mt19937_64& random) {
    if (!layout.Format) {
        // Magnitudes of every size, as often small as large.
        const std::uint64_t magnitude = random() >> (random() % 64);
        return PatternOf(random() % 2 ? magnitude : 0 - magnitude);
    }
    TPattern bytes = PatternOf(random(), static_cast<std::uint16_t>(random()));
    const TRealFormat& f = *layout.Format;
    switch (random() % 8) {
    case 0:
        SetField(bytes, f.Exponent, 0);
        break;
    case 1:
        SetField(bytes, f.Exponent, f.Exponent.AllOnes());
        break;
    case 2:
        SetField(bytes, f.Exponent, random() % 4);
        break;
    default:
        break;
    }
    if (f.ExplicitIntegerBit() && random() % 8 != 0) SetField(bytes, f.IntegerBit, 1);
    return bytes;
}

bool IsFinite(const TLayoutCase& layout, const TPattern& bytes) {
    return !layout.Format || !layout.Format->HasSpecials ||
           FieldOfPattern(bytes, layout.Format->Exponent) != layout.Format->Exponent.AllOnes();
}

// The significant digits of a decimal text: without sign, point, exponent and leading or
// trailing zeros.
std::size_t SignificantDigits(std::string_view text) {
    text = text.substr(0, text.find_first_of("Ee"));
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    return digits.find_last_not_of('0') - first + 1;
}

// Where the C++ library's long double is the x87 format, it judges the 80-bit answers too.
constexpr bool kLongDoubleIsExtended = LDBL_MANT_DIG == 64 && sizeof(long double) >= 10;

bool HasCorrectlyRoundedShortest(TVariableKind kind) {
    return kind == vkFloat32 || kind == vkFloat64 || (kind == vkFloat80 && kLongDoubleIsExtended);
}

// The shortest decimal that rounds correctly to the value, from the C++ library.
std::string ShortestCorrectlyRounded(TVariableKind kind, const TPattern& bytes) {
    char text[64];
    std::to_chars_result result;
    if (kind == vkFloat32) {
        float value;
        std::memcpy(&value, bytes.data(), sizeof value);
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    } else if (kind == vkFloat80) {
        long double value = 0;
        std::memcpy(&value, bytes.data(), 10);
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    } else {
        double value;
        std::memcpy(&value, bytes.data(), sizeof value);
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    }
    std::string out(text, result.ptr);
    std::replace(out.begin(), out.end(), '.', ',');
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

struct TFigures {
    std::size_t Patterns = 0;
    std::size_t Finite = 0;
    std::size_t ReadBack = 0;
    std::size_t Unreachable = 0;     // a number that no text of up to 40 digits gives
    std::size_t OtherEncodings = 0;  // the 80-bit format's pseudo-denormals and unnormals
    std::string UnreachableExample;
    // Against the shortest correctly rounded decimal, where the C++ library writes one.
    std::size_t LongerThanCorrectlyRounded = 0;
    std::size_t ShorterThanCorrectlyRounded = 0;
    std::vector<std::string> Failures;

    void Add(const TFigures& other) {
        Patterns += other.Patterns;
        Finite += other.Finite;
        ReadBack += other.ReadBack;
        Unreachable += other.Unreachable;
        OtherEncodings += other.OtherEncodings;
        LongerThanCorrectlyRounded += other.LongerThanCorrectlyRounded;
        ShorterThanCorrectlyRounded += other.ShorterThanCorrectlyRounded;
        if (UnreachableExample.empty()) UnreachableExample = other.UnreachableExample;
        Failures.insert(Failures.end(), other.Failures.begin(), other.Failures.end());
    }
};

bool IsClassToken(std::string_view answer) {
    for (const std::string_view token : {"+infinity", "-infinity", "quiet NaN", "signalling NaN", "pseudo-denormal",
                                         "unnormal", "pseudo-infinity", "pseudo-NaN", "unreachable"})
        if (answer == token) return true;
    return false;
}

void Check(const TLayoutCase& layout, const TPattern& bytes, const TEncodingEnvironment& env, TFigures& figures) {
    const std::size_t size = KindFacts(layout.Kind).StorageSize;
    const std::string hex = testing::HexBytes(bytes.data(), size);
    std::string answer;
    AnswerDecodeLine(std::to_string(layout.Position) + "\t" + hex, env, answer);
    answer.pop_back();
    ++figures.Patterns;
    const auto fail = [&](const std::string& what) {
        if (figures.Failures.size() < 20) figures.Failures.push_back(hex + ": " + what);
    };
    if (!IsFinite(layout, bytes)) {
        if (!IsClassToken(answer) || answer == "unreachable") fail("not finite, answered " + answer);
        return;
    }
    ++figures.Finite;
    if (IsClassToken(answer)) {
        ++(answer == "unreachable" ? figures.Unreachable : figures.OtherEncodings);
        if (figures.UnreachableExample.empty() && answer == "unreachable") figures.UnreachableExample = hex;
        // Every finite value of these layouts has a text; the 80-bit format's pseudo forms and
        // unnormals, the 6-byte real's zero with stray bits and some values the reader skips do not.
        const bool zeroOfReal48 = layout.Kind == vkFloat48 && bytes[0] == 0;
        if (layout.Kind == vkFloat32 || layout.Kind == vkFloat64 || layout.Kind == vkRounded64 ||
            (layout.Kind == vkFloat48 && !zeroOfReal48))
            fail("answered " + answer);
        return;
    }
    std::string stored;
    AnswerBatchLine(std::to_string(layout.Position) + "\t" + answer, env, stored);
    if (stored != hex + "\n") return fail("'" + answer + "' stores " + stored);
    ++figures.ReadBack;
    if (HasCorrectlyRoundedShortest(layout.Kind)) {
        // Where the shortest correctly rounded decimal reads back, no answer is longer. Where it does
        // not, the answer is longer; a shorter answer is a decimal that is not correctly rounded
        // but that the reader rounds to the value all the same.
        const std::string shortest = ShortestCorrectlyRounded(layout.Kind, bytes);
        std::string storedShortest;
        AnswerBatchLine(std::to_string(layout.Position) + "\t" + shortest, env, storedShortest);
        const std::size_t ours = SignificantDigits(answer), theirs = SignificantDigits(shortest);
        if (storedShortest == hex + "\n") {
            if (ours > theirs) fail("'" + answer + "' though '" + shortest + "' reads back");
        } else if (ours > theirs) {
            ++figures.LongerThanCorrectlyRounded;
        }
        if (ours < theirs) ++figures.ShorterThanCorrectlyRounded;
    }
}

TFigures Sweep(const TLayoutCase& layout, std::size_t count, std::uint64_t seed) {
    TOneBlockHeap heap;
    testing::TAsciiConversion ansi;
    const TEncodingEnvironment env{heap, ansi, u','};
    std::mt19937_64 random(seed);
    TFigures figures;
    for (std::size_t i = 0; i < count; ++i) Check(layout, RandomPattern(layout, random), env, figures);
    return figures;
}

TEST(DecodeRoundTrip, EveryFiniteAnswerStoresTheSameBytesAgain) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (const TLayoutCase& layout : kLayouts) {
        SCOPED_TRACE(std::string(KindName(layout.Kind)));
        const auto start = std::chrono::steady_clock::now();
        TFigures figures;
        {
            TOneBlockHeap heap;
            testing::TAsciiConversion ansi;
            const TEncodingEnvironment env{heap, ansi, u','};
            for (const TPattern& edge : EdgesOf(layout)) Check(layout, edge, env, figures);
        }
        std::vector<TFigures> parts(threads);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&, t] { parts[t] = Sweep(layout, kPatternsPerLayout / threads, 1000 * t + 17); });
        for (std::thread& worker : workers) worker.join();
        for (const TFigures& part : parts) figures.Add(part);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "%-11s %zu patterns, %zu finite: %zu read back, %zu unreachable (e.g. %s), %zu pseudo-denormal or "
            "unnormal; %zu longer and %zu shorter than the shortest correctly rounded decimal; %.1f s on %u "
            "threads\n",
            std::string(KindName(layout.Kind)).c_str(), figures.Patterns, figures.Finite, figures.ReadBack,
            figures.Unreachable, figures.UnreachableExample.empty() ? "none" : figures.UnreachableExample.c_str(),
            figures.OtherEncodings, figures.LongerThanCorrectlyRounded, figures.ShorterThanCorrectlyRounded, seconds,
            threads);
        for (const std::string& failure : figures.Failures) ADD_FAILURE() << failure;
        EXPECT_EQ(figures.ReadBack + figures.Unreachable + figures.OtherEncodings, figures.Finite);
        EXPECT_GT(figures.ReadBack, figures.Finite / 2);
    }
}

}  // namespace
}  // namespace bajty::cli
