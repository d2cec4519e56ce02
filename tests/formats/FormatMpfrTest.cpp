// bfloat16, binary16 and small floats against MPFR set to the format's precision, exponent
// range and subnormals: random decimal texts of every magnitude the format reaches, rounded once.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>
#include <string>

#include "core/Text.h"
#include "core/formats/FormatExact.h"
#include "core/formats/FormatValues.h"

namespace bajty::formats {
namespace {

// MPFR's exponent range for a format: its values are m × 2^e with 1/2 <= m < 1.
class TMpfrFormat {
public:
    explicit TMpfrFormat(const TNumberFormat& format)
        : oldMin_(mpfr_get_emin()), oldMax_(mpfr_get_emax()), precision_(format.Real.Precision()) {
        const long lowest = 1 - format.Real.Bias;  // the smallest normal value's exponent, 1,f × 2^lowest
        const long highest = static_cast<long>(format.Real.LargestFiniteExponent()) - format.Real.Bias;
        emin_ = lowest - static_cast<long>(precision_) + 2;
        emax_ = highest + 1;
    }
    // The text rounded as the format rounds it, as a double (which holds every such value).
    double Round(const std::string& text) const {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_t x;
        mpfr_init2(x, static_cast<mpfr_prec_t>(precision_));
        const int inexact = mpfr_strtofr(x, text.c_str(), nullptr, 10, MPFR_RNDN);
        mpfr_subnormalize(x, inexact, MPFR_RNDN);
        const double value = mpfr_get_d(x, MPFR_RNDN);
        mpfr_clear(x);
        mpfr_set_emin(oldMin_);
        mpfr_set_emax(oldMax_);
        return value;
    }

private:
    mpfr_exp_t oldMin_, oldMax_;
    long emin_ = 0, emax_ = 0;
    unsigned precision_;
};

// The pattern's value as a double with the sign of a zero or an infinity.
double Stored(const TNumberFormat& format, std::uint64_t pattern) {
    const bool negative = (pattern >> format.Real.Sign.Low) & 1;
    const auto value = PatternValue(format, pattern);
    if (!value) return negative ? -INFINITY : INFINITY;
    const double magnitude = std::abs(value->get_d());
    return negative ? -magnitude : magnitude;
}

TEST(FloatsAgainstMpfr, RandomTextsOfEveryMagnitude) {
    for (const std::u16string_view description :
         {u"bfloat16", u"binary16", u"float:4:3", u"float:5:2", u"float:3:4:5", u"float:6:9", u"float:8:23"}) {
        const TNumberFormat format = ParseNumberFormat(description);
        SCOPED_TRACE(Utf16ToUtf8(description));
        const TMpfrFormat reference(format);
        // Decimal exponents from below the smallest denormal to beyond the largest value.
        const double log10Two = 0.30103;
        const int lowest =
            static_cast<int>((1 - format.Real.Bias - static_cast<int>(format.Real.Fraction.Bits)) * log10Two) - 2;
        const int highest =
            static_cast<int>((static_cast<int>(format.Real.LargestFiniteExponent()) - format.Real.Bias) * log10Two) + 2;
        std::mt19937_64 random(std::hash<std::u16string_view>{}(description));
        for (int i = 0; i < 20000; ++i) {
            std::string digits = std::to_string(random() % 9 + 1);
            const int count = static_cast<int>(random() % 20);
            for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + random() % 10);
            const int exponent = lowest + static_cast<int>(random() % static_cast<std::uint64_t>(highest - lowest + 1));
            const std::string text = std::string(random() % 2 ? "-" : "") + digits.substr(0, 1) + "." +
                                     digits.substr(1) + "E" + std::to_string(exponent);
            const double expected = reference.Round(text);
            const double stored = Stored(format, StoreText(format, Utf8ToUtf16(text).value(), u'.'));
            ASSERT_EQ(stored, expected) << text;
            ASSERT_EQ(std::signbit(stored), std::signbit(expected)) << text;
        }
    }
}

}  // namespace
}  // namespace bajty::formats
