// The search for a text that reads back: for each count of digits, the decimals of that many
// digits near the stored value are read through the reader's own steps and stored as the kind
// stores them. For one count of digits and one power of ten the scaling and every store are
// monotonic, and so is the accumulation of the digits while it is exact; the decimals that give
// the stored bytes are then one run of neighbours, found by bisection, and where the accumulation
// rounds, a few neighbours more are looked at. Exact GMP arithmetic only bounds the part of the
// grid to search.
#include "core/analysis/ReadBack.h"

#include <gmpxx.h>

#include <array>
#include <cmath>
#include <cstring>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealEncoders.h"
#include "core/real/RealNumber.h"

namespace bajty::analysis {
namespace {

// Fixed notation while the leading digit's power of ten lies in this range, scientific beyond,
// as calculators write numbers.
constexpr long kFixedLowest = -7;
constexpr long kFixedHighest = 20;
// How far from the value the reading of a text that gives it may lie, as a power of two over
// the last place of the 80-bit format there: forty digits take some twenty rounded steps of
// the accumulation and three of the scaling, each within one place.
constexpr long kReaderSlackBits = 7;
// The powers of ten of the grid: the value is held to kReadBackMaxDigits digits.
constexpr long kGridDigits = kReadBackMaxDigits;
// Up to this many digits the reader's accumulation is exact, and the reading of a text monotonic
// in its digits for one count of digits and one power of ten.
constexpr long kExactDigits = 19;
// From 2^68 on, which 22 digits always reach, a further digit no longer changes the accumulation,
// only the multiplication by ten does: the digits beyond these read as zeros whatever they are.
constexpr long kCountingDigits = 22;
// Between 2^64 and 2^68 the accumulation rounds: a carry that the rounding absorbs while the next
// digit still counts can make a decimal read a place or two above the next one. The search looks
// through this many neighbours on each side of the place where the bisection ends.
constexpr long kWiggle = 64;

using TBytes = std::array<std::uint8_t, 10>;

// A stored magnitude as a number that orders like the value: the exponent field above the
// significand, or the integer's magnitude.
struct TKey {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
    friend constexpr auto operator<=>(const TKey&, const TKey&) = default;
};
// What a text that the kind refuses (overflow, out of range) stands for: beyond every value.
constexpr TKey kBeyond{UINT64_MAX, UINT64_MAX};

bool IsIntegerKind(TVariableKind kind) { return kind == vkRounded64 || kind == vkScaled64; }

TKey KeyOf(TVariableKind kind, const std::uint8_t* bytes) {
    if (IsIntegerKind(kind)) {
        const std::uint64_t bits = LoadLittleEndian(bytes, 8);
        return {0, (bits >> 63) != 0 ? 0 - bits : bits};
    }
    const TRealFormat& layout = RealLayoutOf(kind);
    const std::uint64_t integerBit = FieldOf(bytes, layout.IntegerBit);
    return {FieldOf(bytes, layout.Exponent), (integerBit << layout.Fraction.Bits) | FieldOf(bytes, layout.Fraction)};
}

// The stored value to reach, once it is known to be a number other than zero.
struct TTarget {
    TVariableKind Kind{};
    const std::uint8_t* Bytes = nullptr;
    bool Negative = false;
    TKey Key;
    mpq_class Magnitude;
    // 2^SpacingExponent is at least the step between neighbouring values of the kind there.
    long SpacingExponent = 0;
};

mpz_class TenTo(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// floor(x × 10^p) for x ≥ 0.
mpz_class ScaledFloor(const mpq_class& x, long p) {
    mpz_class result;
    if (p >= 0) {
        const mpz_class numerator = x.get_num() * TenTo(static_cast<unsigned long>(p));
        mpz_fdiv_q(result.get_mpz_t(), numerator.get_mpz_t(), x.get_den_mpz_t());
    } else {
        const mpz_class denominator = x.get_den() * TenTo(static_cast<unsigned long>(-p));
        mpz_fdiv_q(result.get_mpz_t(), x.get_num_mpz_t(), denominator.get_mpz_t());
    }
    return result;
}

// The power of ten of the leading digit, and the value's first kGridDigits digits.
struct TLead {
    long Exponent = 0;
    mpz_class Digits;
};

TLead LeadOf(const mpq_class& magnitude) {
    static const mpz_class kLowest = TenTo(kGridDigits - 1);
    static const mpz_class kAbove = TenTo(kGridDigits);
    TLead lead;
    lead.Exponent = static_cast<long>(std::floor(static_cast<double>(FloorLog2(magnitude)) * std::log10(2.0)));
    for (;;) {
        lead.Digits = ScaledFloor(magnitude, kGridDigits - 1 - lead.Exponent);
        if (lead.Digits >= kAbove)
            ++lead.Exponent;
        else if (lead.Digits < kLowest)
            --lead.Exponent;
        else
            return lead;
    }
}

// What the reader and the store make of the decimal digits × 10^exponent, as a key.
TKey ReadKey(const TTarget& target, const mpz_class& digits, long exponent) {
    const std::string text = digits.get_str();
    const std::u16string units(text.begin(), text.end());
    TScannedReal number;
    number.Negative = target.Negative;
    number.IntegerDigits = units;
    number.Exponent = static_cast<std::int32_t>(exponent);
    const auto value = RealNumberValue(number);
    TBytes bytes{};
    if (!value || !StoreReal(target.Kind, *value, bytes.data())) return kBeyond;
    return KeyOf(target.Kind, bytes.data());
}

bool ReadsBack(TVariableKind kind, const std::u16string& text, char16_t separator, const std::uint8_t* bytes) {
    TBytes stored{};
    try {
        EncodeRealValue(kind, text, separator, stored.data());
    } catch (const Exception&) {
        return false;
    }
    return std::memcmp(stored.data(), bytes, KindFacts(kind).StorageSize) == 0;
}

// digits × 10^exponent written as a person types it: trailing zeros dropped, fixed or
// scientific by the size of the number.
std::u16string Notation(bool negative, std::string digits, long exponent, char16_t separator, bool natural) {
    long lead = exponent + static_cast<long>(digits.size()) - 1;
    std::u16string out = negative ? u"-" : u"";
    if (natural) {
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        if (lead >= kFixedLowest && lead <= kFixedHighest) {
            const std::u16string s(digits.begin(), digits.end());
            const long before = lead + 1;  // digits before the separator
            if (before <= 0)
                return out + u"0" + separator + std::u16string(static_cast<std::size_t>(-before), u'0') + s;
            if (before >= static_cast<long>(s.size()))
                return out + s + std::u16string(static_cast<std::size_t>(before) - s.size(), u'0');
            const auto split = static_cast<std::size_t>(before);
            return out + s.substr(0, split) + separator + s.substr(split);
        }
    }
    out += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) out += separator + std::u16string(digits.begin() + 1, digits.end());
    if (lead != 0 || !natural) out += u"E" + Decimal(lead);
    return out;
}

// A run of decimal digits P × 10^Zeros, read with the power of ten Exponent.
struct TGrid {
    const TTarget& Target;
    mpz_class Zeros;  // 10^zeros
    long Exponent = 0;

    TKey KeyAt(const mpz_class& prefix) const { return ReadKey(Target, prefix * Zeros, Exponent); }
};

// Of the prefixes from first to last, one whose reading gives the target, the one nearest to
// `nearest` where the bisection finds a run of them.
std::optional<mpz_class> FindInGrid(const TGrid& grid, const mpz_class& first, const mpz_class& last,
                                    const mpz_class& nearest, bool exact) {
    const TKey& key = grid.Target.Key;
    // The first prefix that reads at or above the target.
    mpz_class low = first, high = last + 1;
    while (low < high) {
        const mpz_class middle = (low + high) / 2;
        if (grid.KeyAt(middle) >= key)
            high = middle;
        else
            low = middle + 1;
    }
    if (low <= last && grid.KeyAt(low) == key) {
        // The last prefix that reads at or below it, and the member of the run nearest to the value.
        mpz_class runEnd = low, top = last;
        while (runEnd < top) {
            const mpz_class middle = (runEnd + top + 1) / 2;
            if (grid.KeyAt(middle) <= key)
                runEnd = middle;
            else
                top = middle - 1;
        }
        const mpz_class chosen = nearest < low ? low : nearest > runEnd ? runEnd : nearest;
        return grid.KeyAt(chosen) == key ? chosen : low;
    }
    if (exact) return std::nullopt;
    // Where the accumulation rounds, the readings step back now and then by a few places: the
    // prefixes around the one found.
    std::optional<mpz_class> found;
    const mpz_class from = low - kWiggle < first ? first : mpz_class(low - kWiggle);
    const mpz_class to = low + kWiggle > last ? last : mpz_class(low + kWiggle);
    for (mpz_class prefix = from; prefix <= to; ++prefix)
        if (grid.KeyAt(prefix) == key && (!found || abs(prefix - nearest) < abs(*found - nearest))) found = prefix;
    return found;
}

std::optional<std::u16string> Search(const TTarget& target, char16_t separator) {
    static const std::array<mpz_class, kGridDigits + 1> kPowers = [] {
        std::array<mpz_class, kGridDigits + 1> powers;
        for (unsigned long i = 0; i < powers.size(); ++i) powers[i] = TenTo(i);
        return powers;
    }();
    const TLead lead = LeadOf(target.Magnitude);
    const long slackExponent =
        std::max(FloorLog2(target.Magnitude) - 63, static_cast<long>(kExtended80.LowestQuantum())) + kReaderSlackBits;
    const mpq_class reach = PowerOfTwo(std::max(target.SpacingExponent, slackExponent) + 1);
    const long scale = kGridDigits - 1 - lead.Exponent;
    const mpz_class below = ScaledFloor(target.Magnitude > reach ? mpq_class(target.Magnitude - reach) : 0, scale);
    const mpz_class above = ScaledFloor(target.Magnitude + reach, scale);
    for (long digits = 1; digits <= kGridDigits; ++digits) {
        // The digits beyond the counting ones are read as zeros whatever they are.
        const long counting = std::min(digits, kCountingDigits);
        const mpz_class& step = kPowers[static_cast<std::size_t>(kGridDigits - counting)];
        mpz_class first, last, nearest;
        mpz_cdiv_q(first.get_mpz_t(), below.get_mpz_t(), step.get_mpz_t());
        mpz_fdiv_q(last.get_mpz_t(), above.get_mpz_t(), step.get_mpz_t());
        if (first < 1) first = 1;
        if (first > last) continue;
        mpz_fdiv_q(nearest.get_mpz_t(), mpz_class(lead.Digits * 2 + step).get_mpz_t(), mpz_class(step * 2).get_mpz_t());
        const TGrid grid{target, kPowers[static_cast<std::size_t>(digits - counting)], lead.Exponent + 1 - digits};
        const auto prefix = FindInGrid(grid, first, last, nearest, counting <= kExactDigits);
        if (!prefix) continue;
        const std::string text = mpz_class(*prefix * grid.Zeros).get_str();
        for (const bool natural : {true, false}) {
            const std::u16string written = Notation(target.Negative, text, grid.Exponent, separator, natural);
            if (ReadsBack(target.Kind, written, separator, target.Bytes)) return written;
        }
    }
    return std::nullopt;
}

// The target of the bytes, or the answer for a zero, or nothing for what no text can give.
struct TStart {
    std::optional<TTarget> Target;
    std::optional<std::u16string> Answer;
};

TStart StartOf(TVariableKind kind, const std::uint8_t* bytes) {
    TStart start;
    TTarget target;
    target.Kind = kind;
    target.Bytes = bytes;
    target.Key = KeyOf(kind, bytes);
    if (IsIntegerKind(kind)) {
        const auto integer = static_cast<std::int64_t>(LoadLittleEndian(bytes, 8));
        target.Negative = integer < 0;
        const mpq_class unit = kind == vkScaled64 ? mpq_class(1, kScaledFactor) : mpq_class(1);
        target.Magnitude = mpq_class(mpz_class(std::to_string(target.Key.Low))) * unit;
        // 2^-13 is above the scaled kind's step of 1/10000.
        target.SpacingExponent = kind == vkScaled64 ? -13 : 0;
    } else {
        const TRealFormat& layout = RealLayoutOf(kind);
        const TRealFields f = DecodeReal(layout, bytes);
        if (f.Class == TRealClass::Zero) {
            // A 6-byte real of exponent 0 whose other bits are not all zero reads back as neither:
            // the store writes six zero bytes for zero.
            start.Answer = f.Negative ? u"-0" : u"0";
            return start;
        }
        if (f.Class != TRealClass::Normal && f.Class != TRealClass::Denormal) return start;
        target.Negative = f.Negative;
        target.Magnitude = abs(f.Value);
        target.SpacingExponent = f.UnbiasedExponent - static_cast<long>(layout.Fraction.Bits);
    }
    if (sgn(target.Magnitude) == 0) {
        start.Answer = u"0";
        return start;
    }
    start.Target = target;
    return start;
}

}  // namespace

std::optional<std::u16string> ShortestReadBackText(TVariableKind kind, const std::uint8_t* bytes, char16_t separator) {
    const TStart start = StartOf(kind, bytes);
    if (start.Answer) {
        if (ReadsBack(kind, *start.Answer, separator, bytes)) return start.Answer;
        return std::nullopt;
    }
    if (!start.Target) return std::nullopt;
    return Search(*start.Target, separator);
}

}  // namespace bajty::analysis
