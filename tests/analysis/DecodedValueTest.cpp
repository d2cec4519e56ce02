// The value a decoding states is the value the bytes hold: written out, it is exactly that
// value; otherwise it carries "≈" and is that value correctly rounded to the digits shown. The
// exact value is worked out here from the bits and each layout's definition, without the engine.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>

#include "core/Text.h"
#include "core/analysis/Decoding.h"
#include "tests/analysis/AnalysisTestSupport.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty {
namespace {

using testing::BytesOf;

// Bits first to first + count - 1 of little-endian bytes.
mpz_class BitsOf(const std::vector<std::uint8_t>& bytes, unsigned first, unsigned count) {
    mpz_class value = 0;
    for (unsigned i = first + count; i-- > first;) value = value * 2 + ((bytes[i / 8] >> (i % 8)) & 1);
    return value;
}

mpq_class TimesPowerOfTwo(const mpz_class& whole, long exponent) {
    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(exponent < 0 ? -exponent : exponent);
    mpq_class value = exponent < 0 ? mpq_class(whole, power) : mpq_class(whole * power);
    value.canonicalize();
    return value;
}

// The IEEE 754 formats, the 80-bit one with its explicit integer bit, and the 6-byte real with
// its exponent in byte 0; nothing for the encodings that are no number.
std::optional<mpq_class> ValueOfBits(TVariableKind kind, const std::vector<std::uint8_t>& b) {
    struct TFormat {
        unsigned Fraction, ExponentBits;
        long Bias;
    };
    if (kind == vkFloat48) {
        const long e = BitsOf(b, 0, 8).get_si();
        if (e == 0) return mpq_class(0);
        const mpq_class magnitude = TimesPowerOfTwo(BitsOf(b, 8, 39) + (mpz_class(1) << 39), e - 129 - 39);
        return BitsOf(b, 47, 1) == 1 ? mpq_class(-magnitude) : magnitude;
    }
    const TFormat f = kind == vkFloat32   ? TFormat{23, 8, 127}
                      : kind == vkFloat64 ? TFormat{52, 11, 1023}
                                          : TFormat{64, 15, 16383};
    const long e = BitsOf(b, f.Fraction, f.ExponentBits).get_si();
    if (e == (1L << f.ExponentBits) - 1) return std::nullopt;
    mpz_class significand = BitsOf(b, 0, f.Fraction);
    long scale = (e == 0 ? 1 : e) - f.Bias - static_cast<long>(f.Fraction);
    if (kind == vkFloat80) {
        ++scale;                                                   // bit 63 weighs 2^0
        if (e != 0 && BitsOf(b, 63, 1) == 0) return std::nullopt;  // an unnormal: the unit refuses it
    } else if (e != 0) {
        significand += mpz_class(1) << f.Fraction;
    }
    const mpq_class magnitude = TimesPowerOfTwo(significand, scale);
    return BitsOf(b, f.Fraction + f.ExponentBits, 1) == 1 ? mpq_class(-magnitude) : magnitude;
}

// "-1,8446744073709552E19" as a number.
mpq_class NumberOf(std::string text) {
    const bool negative = text.starts_with("-");
    if (negative) text.erase(0, 1);
    long exponent = 0;
    if (const auto e = text.find('E'); e != std::string::npos) {
        exponent = std::stol(text.substr(e + 1));
        text.resize(e);
    }
    if (const auto comma = text.find(','); comma != std::string::npos) {
        exponent -= static_cast<long>(text.size() - comma - 1);
        text.erase(comma, 1);
    }
    mpz_class ten = 1;
    for (long i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) ten *= 10;
    mpq_class value = exponent < 0 ? mpq_class(mpz_class(text, 10), ten) : mpq_class(mpz_class(text, 10) * ten);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// The weight of the last digit of a decimal text: 10^-4 for "0,3000", 10^19-16 for "1,8446744073709552E19".
mpq_class LastPlaceOf(const std::string& text) {
    std::string digits = text;
    if (const auto e = digits.find('E'); e != std::string::npos) digits.resize(e);
    const auto comma = digits.find(',');
    const std::string one = comma == std::string::npos ? "1" : "1E-" + std::to_string(digits.size() - comma - 1);
    const std::string exponent = text.find('E') == std::string::npos ? "" : text.substr(text.find('E'));
    return NumberOf(one) * NumberOf("1" + exponent);
}

// The bytes as the first type of the kind reads them.
TDecodedValue Decode(TVariableKind kind, const std::vector<std::uint8_t>& bytes) {
    static const testing::TAsciiConversion ansi;
    return DecodeStoredBytes(*TypeAt(FirstPositionOf(kind)), bytes, u',', ansi);
}

// Fails where the text states a value the bits do not hold.
void ExpectTrueValue(TVariableKind kind, const std::vector<std::uint8_t>& bytes) {
    const auto exact = ValueOfBits(kind, bytes);
    if (!exact) return;
    const TDecodedValue d = Decode(kind, bytes);
    std::string value = Utf16ToUtf8(d.Value);
    SCOPED_TRACE(testing::HexBytes(bytes.data(), bytes.size()) + " -> " + value);
    if (value == "-0") value = "0";
    if (!value.starts_with("≈ ")) {
        EXPECT_EQ(NumberOf(value), *exact);
        return;
    }
    const std::string shown = value.substr(std::string_view("≈ ").size());
    const mpq_class number = NumberOf(shown);
    EXPECT_NE(number, *exact) << "marked ≈ but exact";
    EXPECT_LE(abs(number - *exact) * 2, LastPlaceOf(shown)) << "not the value rounded";
}

TEST(DecodedValue, IsTheStoredValueOrMarkedAsRounded) {
    const struct {
        TVariableKind kind;
        const char* bytes;
        const char* value;
    } cases[] = {
        // 0,3 stores these bytes, but they hold 0,300000011920928955078125.
        {vkFloat32, "9A 99 99 3E", "≈ 0,3000000119"},
        {vkFloat32, "00 00 C0 3F", "1,5"},
        {vkFloat32, "01 00 00 00", "≈ 1,401298464E-45"},
        {vkFloat32, "00 00 00 80", "-0"},
        // 2^64, 18446744073709551616, has more digits than Double's 17.
        {vkFloat64, "00 00 00 00 00 00 F0 43", "≈ 1,8446744073709552E19"},
        {vkFloat64, "9A 99 99 99 99 99 B9 3F", "≈ 0,10000000000000001"},
        {vkFloat64, "00 00 00 00 00 00 10 40", "4"},
        {vkFloat80, "CD CC CC CC CC CC CC CC FB 3F", "≈ 0,100000000000000000001"},
        {vkFloat80, "00 00 00 00 00 00 00 A0 01 40", "5"},
        {vkFloat48, "7D CD CC CC CC 4C", "≈ 0,10000000000002"},
        {vkFloat48, "82 00 00 00 00 40", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(Decode(c.kind, BytesOf(c.bytes)).Value), c.value) << c.bytes;
        ExpectTrueValue(c.kind, BytesOf(c.bytes));
    }
}

TEST(DecodedValue, RandomPatternsOfEveryLayoutStateTheirTrueValue) {
    std::mt19937_64 random(28);
    for (const TVariableKind kind : {vkFloat32, vkFloat64, vkFloat80, vkFloat48}) {
        std::vector<std::uint8_t> bytes(KindFacts(kind).StorageSize);
        for (int i = 0; i < 300; ++i) {
            for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
            // A third with the exponent of a short value, so that exact ones are among them.
            if (i % 3 == 0)
                for (std::size_t j = 0; j + 2 < bytes.size(); ++j) bytes[j] = 0;
            ExpectTrueValue(kind, bytes);
        }
    }
}

// The rounded and scaled integers are whole numbers of units, always written out.
TEST(DecodedValue, CompAndCurrencyAreWrittenExactly) {
    // 7971543326454850997 / 10000, which no text reaches.
    EXPECT_EQ(Utf16ToUtf8(Decode(vkScaled64, BytesOf("B5 25 FA 9C 6B 9C A0 6E")).Value), "797154332645485,0997");
    EXPECT_EQ(Utf16ToUtf8(Decode(vkRounded64, BytesOf("FF FF FF FF FF FF FF 7F")).Value), "9223372036854775807");
}

}  // namespace
}  // namespace bajty
