// Generated real-number texts for the differential sweeps, each with the parts it was
// written from, so that a reference can compute the value without reading the text.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace bajty::testing {

struct TGeneratedReal {
    bool Negative = false;
    std::string IntegerDigits;
    std::string FractionDigits;
    bool HasExponent = false;
    bool ExponentNegative = false;
    std::string ExponentDigits;  // as written: may be empty, may have leading zeros or digits left over
    char16_t Separator = u',';
    std::u16string Text;

    // How it is written; none of this changes the value.
    bool HasSeparator = false;
    bool Plus = false;
    bool ExponentPlus = false;
    char16_t ExponentLetter = u'E';
    unsigned LeadingBlanks = 0;
    unsigned TrailingBlanks = 0;
};

// Crosses the places where the bytes change: the limits of every kind, the denormal ranges,
// halfway points of every format, long digit strings and every decoration of the form.
class TRealTextGenerator {
public:
    explicit TRealTextGenerator(std::uint64_t seed) : random_(seed) {}
    TGeneratedReal Next();

private:
    std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
    bool Chance(unsigned percent) { return Below(100) < percent; }
    std::string Digits(std::size_t count);
    std::size_t DigitCount();

    void RandomShape(TGeneratedReal& number);
    void NearALimit(TGeneratedReal& number);
    void PrintedBinaryValue(TGeneratedReal& number);
    void HalfwayPoint(TGeneratedReal& number);
    void NearWholeNumbers(TGeneratedReal& number);
    void Oddity(TGeneratedReal& number);

    // Puts the significant digits and the decimal exponent of their first digit into the parts.
    void Place(TGeneratedReal& number, const std::string& significant, std::int64_t leadingExponent);
    void SetExponent(TGeneratedReal& number, std::int64_t exponent);
    std::u16string Render(const TGeneratedReal& number);

    std::mt19937_64 random_;
};

}  // namespace bajty::testing
