// Storing and reading back the described formats: binary16 against the processor's own
// conversions, every value of every float of at most 8 bits and every whole number of 2 to 12
// bits against a computation of the test's own, in the textbooks' terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/analysis/ExactRounding.h"
#include "core/formats/FormatExact.h"
#include "core/formats/FormatValues.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define BAJTY_HAVE_F16C_INTRINSICS 1
#endif

namespace bajty::formats {
namespace {

std::u16string TextOf(const mpq_class& value) { return analysis::ExactDecimalText(value, u'.', 100000); }

std::string Refusal(const TNumberFormat& format, std::u16string_view text, char16_t separator = u',') {
    try {
        StoreText(format, text, separator);
    } catch (const EConvertError& error) {
        return Utf16ToUtf8(error.Message());
    }
    return "<stored>";
}

#ifdef BAJTY_HAVE_F16C_INTRINSICS
__attribute__((target("f16c"))) float HalfToFloat(std::uint16_t half) { return _cvtsh_ss(half); }
__attribute__((target("f16c"))) std::uint16_t FloatToHalf(float value) {
    return static_cast<std::uint16_t>(_cvtss_sh(value, _MM_FROUND_TO_NEAREST_INT));
}
bool HasF16c() { return __builtin_cpu_supports("f16c"); }
#endif

TEST(Binary16, EveryPatternHoldsWhatTheProcessorReadsFromIt) {
#ifdef BAJTY_HAVE_F16C_INTRINSICS
    if (!HasF16c()) GTEST_SKIP() << "this processor has no F16C";
    const TNumberFormat half = ParseNumberFormat(u"binary16");
    for (std::uint32_t pattern = 0; pattern <= 0xFFFF; ++pattern) {
        const float hardware = HalfToFloat(static_cast<std::uint16_t>(pattern));
        const auto value = PatternValue(half, pattern);
        const std::u16string text = PatternValueText(half, pattern, u'.');
        if (std::isnan(hardware)) {
            ASSERT_FALSE(value) << pattern;
            ASSERT_EQ(text, u"NaN") << pattern;
        } else if (std::isinf(hardware)) {
            ASSERT_FALSE(value) << pattern;
            ASSERT_EQ(text, hardware < 0 ? u"-nekonečno" : u"+nekonečno") << pattern;
        } else {
            ASSERT_TRUE(value) << pattern;
            ASSERT_EQ(*value, mpq_class(static_cast<double>(hardware))) << pattern;
            ASSERT_EQ(IsNegativeZero(half, pattern), hardware == 0 && std::signbit(hardware)) << pattern;
            // What the listing and the decoding write reads back to the same bits.
            if (!IsNegativeZero(half, pattern)) {
                ASSERT_EQ(StoreText(half, text, u'.'), pattern) << pattern;
            }
        }
    }
#else
    GTEST_SKIP() << "no F16C on this processor family";
#endif
}

// Every binary16 value, every midpoint between two neighbours and points a quarter of the way,
// and random binary32 values, each written exactly as a text: the processor rounds the same
// binary32 value once, as the text is rounded once.
TEST(Binary16, TextsStoreWhatTheProcessorRoundsTo) {
#ifdef BAJTY_HAVE_F16C_INTRINSICS
    if (!HasF16c()) GTEST_SKIP() << "this processor has no F16C";
    const TNumberFormat half = ParseNumberFormat(u"binary16");
    std::vector<float> values;
    for (std::uint32_t pattern = 0; pattern < 0x7C00; ++pattern) {
        const float low = HalfToFloat(static_cast<std::uint16_t>(pattern));
        // Past the largest value the next "neighbour" is 65536, where infinity begins.
        const float high = pattern == 0x7BFF ? 65536.0f : HalfToFloat(static_cast<std::uint16_t>(pattern + 1));
        for (const float v : {low, (low + high) / 2, low + (high - low) / 4, low + 3 * (high - low) / 4}) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    std::mt19937 random(16);
    for (int i = 0; i < 50000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (const float v : values) {
        const std::u16string text =
            (std::signbit(v) && v == 0 ? u"-" : u"") + TextOf(mpq_class(static_cast<double>(v)));
        ASSERT_EQ(StoreText(half, text, u'.'), FloatToHalf(v)) << Utf16ToUtf8(text);
    }
#else
    GTEST_SKIP() << "no F16C on this processor family";
#endif
}

// The value of a small float's pattern as a textbook defines it, in double (exact for every
// format of at most 8 bits): (-1)^s × 1,f × 2^(e - bias), or 0,f × 2^(1 - bias) for e = 0.
struct TReference {
    bool Number = true;
    bool Infinite = false;
    double Value = 0;  // with the sign of a zero
};

TReference ReferenceValue(unsigned e, unsigned m, int bias, bool denormals, bool specials, std::uint32_t pattern) {
    const std::uint32_t fraction = pattern % (1u << m);
    const std::uint32_t exponent = (pattern >> m) % (1u << e);
    const bool negative = (pattern >> (e + m)) != 0;
    const double sign = negative ? -1.0 : 1.0;
    if (specials && exponent == (1u << e) - 1) return {false, fraction == 0, sign * INFINITY};
    double value;
    if (exponent == 0)
        value = denormals ? std::ldexp(fraction, 1 - bias - static_cast<int>(m)) : 0.0;
    else
        value = std::ldexp((1u << m) + fraction, static_cast<int>(exponent) - bias - static_cast<int>(m));
    return {true, false, sign * value};
}

std::u16string Description(unsigned e, unsigned m, int bias, bool denormals, bool specials) {
    std::string d = "float:" + std::to_string(e) + ":" + std::to_string(m) + ":" + std::to_string(bias);
    if (!denormals) d += ":nodenormals";
    if (!specials) d += ":nospecials";
    return Utf8ToUtf16(d).value();
}

// Every float of at most 8 bits, with the default bias and two others, with and without
// denormals and specials: each pattern's value, and the rounding of every midpoint and quarter
// point between neighbouring values (a half to the even pattern; between zero and the smallest
// value of a format without denormals, both even, to zero), and from the half past the largest
// value on, infinity or the refusal.
TEST(SmallFloats, EveryValueAndEveryRoundingAgainstTheTextbookDefinition) {
    int formats = 0;
    for (unsigned e = 2; e <= 6; ++e)
        for (unsigned m = 1; 1 + e + m <= 8; ++m)
            for (const int bias : {(1 << (e - 1)) - 1, 0, 1 << (e - 1)})
                for (const bool denormals : {true, false})
                    for (const bool specials : {true, false}) {
                        const std::u16string description = Description(e, m, bias, denormals, specials);
                        SCOPED_TRACE(Utf16ToUtf8(description));
                        const TNumberFormat format = ParseNumberFormat(description);
                        ++formats;
                        const std::uint32_t count = 1u << (1 + e + m);
                        // The positive values with their patterns, for the rounding.
                        std::map<double, std::uint32_t> positive;
                        for (std::uint32_t p = 0; p < count; ++p) {
                            const TReference r = ReferenceValue(e, m, bias, denormals, specials, p);
                            const auto value = PatternValue(format, p);
                            ASSERT_EQ(value.has_value(), r.Number) << p;
                            const std::u16string text = PatternValueText(format, p, u'.');
                            if (!r.Number) {
                                ASSERT_EQ(text, r.Infinite ? (r.Value < 0 ? u"-nekonečno" : u"+nekonečno") : u"NaN");
                                continue;
                            }
                            ASSERT_EQ(*value, mpq_class(r.Value)) << p;
                            // What --range lists is that value, exactly.
                            const auto listed = analysis::ReadTypedDecimal(text, u'.');
                            ASSERT_TRUE(listed) << Utf16ToUtf8(text);
                            ASSERT_EQ(listed->Value(), mpq_class(r.Value)) << Utf16ToUtf8(text);
                            ASSERT_EQ(listed->Negative, std::signbit(r.Value)) << Utf16ToUtf8(text);
                            ASSERT_EQ(IsNegativeZero(format, p), r.Value == 0 && std::signbit(r.Value)) << p;
                            if (r.Value > 0 || (r.Value == 0 && p == 0)) positive.emplace(r.Value, p);
                        }
                        const std::uint64_t sign = std::uint64_t{1} << (e + m);
                        const auto expectStored = [&](const mpq_class& number, std::optional<std::uint64_t> pattern) {
                            for (const bool negative : {false, true}) {
                                const std::u16string text = (negative ? u"-" : u"") + TextOf(number);
                                if (!pattern && !specials) {
                                    ASSERT_NE(Refusal(format, text, u'.').find("formát nemá nekonečno"),
                                              std::string::npos);
                                    continue;
                                }
                                const std::uint64_t expected =
                                    (pattern ? *pattern : ((std::uint64_t{1} << e) - 1) << m) | (negative ? sign : 0);
                                ASSERT_EQ(StoreText(format, text, u'.'), expected) << Utf16ToUtf8(text);
                            }
                        };
                        for (auto at = positive.begin(); at != positive.end(); ++at) {
                            const auto next = std::next(at);
                            const mpq_class low(at->first);
                            expectStored(low, at->second);
                            // Past the largest value: the step it would have if the format went on.
                            const mpq_class high =
                                next != positive.end()
                                    ? mpq_class(next->first)
                                    : low + analysis::PowerOfTwo(analysis::FloorLog2(low) - static_cast<long>(m));
                            const std::optional<std::uint64_t> up =
                                next != positive.end() ? std::optional<std::uint64_t>(next->second) : std::nullopt;
                            expectStored(low + (high - low) / 4, at->second);
                            expectStored(low + 3 * (high - low) / 4, up);
                            const bool lowEven = at->second % 2 == 0;
                            // Past the largest value the step up goes to an even mantissa, 2^(emax + 1).
                            const bool highEven = !up || *up % 2 == 0;
                            expectStored((low + high) / 2,
                                         lowEven || !highEven ? std::optional<std::uint64_t>(at->second) : up);
                        }
                    }
    EXPECT_EQ(formats, 15 * 3 * 4);
}

// A whole number's value as the textbooks weigh its bits: the top bit weighs -2^(N-1) in the
// two's complement and -(2^(N-1) - 1) in the one's complement, and is the sign alone in the
// sign-magnitude code.
std::int64_t WeighedBits(TWholeCode code, unsigned n, std::uint64_t pattern) {
    std::int64_t low = 0;
    for (unsigned i = 0; i + 1 < n; ++i) low += static_cast<std::int64_t>((pattern >> i) & 1) << i;
    const bool top = (pattern >> (n - 1)) & 1;
    const std::int64_t half = std::int64_t{1} << (n - 1);
    switch (code) {
    case TWholeCode::Unsigned:
        return low + (top ? half : 0);
    case TWholeCode::TwosComplement:
        return low - (top ? half : 0);
    case TWholeCode::OnesComplement:
        return low - (top ? half - 1 : 0);
    case TWholeCode::SignMagnitude:
        return top ? -low : low;
    }
    return 0;
}

TEST(WholeFormats, EveryPatternToTwelveBitsInEveryCode) {
    for (unsigned n = 2; n <= 12; ++n)
        for (const char* code : {"unsigned", "twos", "ones", "sign"}) {
            const TNumberFormat format =
                ParseNumberFormat(Utf8ToUtf16("int:" + std::to_string(n) + ":" + code).value());
            SCOPED_TRACE(Utf16ToUtf8(format.Name));
            std::int64_t lowest = 0, highest = 0;
            for (std::uint64_t p = 0; p < (std::uint64_t{1} << n); ++p) {
                const std::int64_t expected = WeighedBits(format.Whole, n, p);
                lowest = std::min(lowest, expected);
                highest = std::max(highest, expected);
                ASSERT_EQ(*PatternValue(format, p), mpq_class(static_cast<long>(expected))) << p;
                const bool negativeZero = expected == 0 && p != 0;
                ASSERT_EQ(IsNegativeZero(format, p), negativeZero) << p;
                const std::u16string text = negativeZero ? u"-0" : Utf8ToUtf16(std::to_string(expected)).value();
                ASSERT_EQ(PatternValueText(format, p, u','), text);
                ASSERT_EQ(StoreText(format, text, u','), p) << p;
            }
            EXPECT_EQ(WholeMinimum(format), mpz_class(static_cast<long>(lowest)));
            EXPECT_EQ(WholeMaximum(format), mpz_class(static_cast<long>(highest)));
            EXPECT_EQ(StoreText(format, u"0", u','), 0u);
            const std::string outside = " leží mimo rozsah formátu " + Utf16ToUtf8(format.Name) + " (" +
                                        std::to_string(lowest) + " až " + std::to_string(highest) + ")";
            EXPECT_EQ(Refusal(format, Utf8ToUtf16(std::to_string(highest + 1)).value()),
                      "číslo " + std::to_string(highest + 1) + outside);
            EXPECT_EQ(Refusal(format, Utf8ToUtf16(std::to_string(lowest - 1)).value()),
                      "číslo " + std::to_string(lowest - 1) + outside);
        }
}

TEST(WholeFormats, SixtyFourBitsAndTextsThatAreNoWholeNumber) {
    const TNumberFormat twos = ParseNumberFormat(u"int:64:twos");
    EXPECT_EQ(StoreText(twos, u"-9223372036854775808", u','), std::uint64_t{1} << 63);
    EXPECT_EQ(StoreText(twos, u"-1", u','), ~std::uint64_t{0});
    EXPECT_EQ(StoreText(ParseNumberFormat(u"int:64:unsigned"), u"18446744073709551615", u','), ~std::uint64_t{0});
    EXPECT_EQ(StoreText(ParseNumberFormat(u"int:64:sign"), u"-9223372036854775807", u','), ~std::uint64_t{0});
    EXPECT_EQ(StoreText(ParseNumberFormat(u"int:8:unsigned"), u"1,5E2", u','), 150u);
    EXPECT_EQ(Refusal(twos, u"2,5"), "formát int:64:twos ukládá jen celá čísla a 2,5 celé číslo není");
    EXPECT_EQ(Refusal(twos, u"abc"),
              "„abc“ není číslo: číslo se píše číslicemi, s nejvýše jedním desetinným oddělovačem „,“ a případně s "
              "exponentem E, například 1,5E3");
}

TEST(FormatBytes, LowestByteFirstAndNoBitsAboveTheWidth) {
    const TNumberFormat half = ParseNumberFormat(u"binary16");
    EXPECT_EQ(PatternBytes(half, 0x3E00), (std::vector<std::uint8_t>{0x00, 0x3E}));
    const std::vector<std::uint8_t> bytes{0x00, 0x3E};
    EXPECT_EQ(PatternOfBytes(half, bytes), 0x3E00u);
    const TNumberFormat five = ParseNumberFormat(u"float:2:2");
    const std::vector<std::uint8_t> wide{0x3F};
    try {
        PatternOfBytes(five, wide);
        ADD_FAILURE() << "bits above the width were taken";
    } catch (const EConvertError& error) {
        EXPECT_EQ(Utf16ToUtf8(error.Message()),
                  "formát float:2:2 má 5 bitů, nejvyšší bajt ale má nastavené i bity nad nimi; smí být nejvýše $1F");
    }
    try {
        PatternOfBytes(half, wide);
        ADD_FAILURE() << "one byte was taken for two";
    } catch (const EConvertError& error) {
        EXPECT_EQ(Utf16ToUtf8(error.Message()), "formát binary16 má 2 bajty, zadáno je 1 bajt");
    }
    EXPECT_EQ(PatternBitsText(half, 0x3E00), u"0 | 01111 | 1000000000");
}

}  // namespace
}  // namespace bajty::formats
