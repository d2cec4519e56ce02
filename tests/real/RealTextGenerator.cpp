// The generator of the differential sweeps. Halfway points are written out exactly with GMP,
// then often perturbed in their last digits, so that both sides of every tie are visited.
// The same seed gives the same texts on every processor.
#include "tests/real/RealTextGenerator.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <gmp.h>
#include <mpfr.h>

namespace bajty::testing {
namespace {

// Builds decimal texts from random draws, many aimed at places where rounding or range checks
// decide the result. Next picks a strategy, which fills the digit and exponent parts of a
// TGeneratedReal; strategies that start from a known value hand its digits and the exponent of the
// first one to Place, which spreads them over the parts and balances the exponent. Next then adds
// sign, blanks and letter and has Render write the text from the finished parts. All draws come
// from random_ in sequence, so adding, dropping or moving one changes the texts that follow for
// the same seed.
struct TLimit {
    std::string_view Digits;  // leading significant digits
    int Exponent;             // decimal exponent of the first digit
};

constexpr TLimit kLimits[] = {
    {"1189731495357231765021263853030970205169", 4932},   // largest 80-bit
    {"1189731495357231765053511589829488667966", 4932},   // 80-bit overflow threshold
    {"1189731495357231765053511589829488667966", 4928},   // threshold of the scaled kind's product
    {"3362103143112093506262677817321752602598", -4932},  // smallest normal 80-bit
    {"3645199531882474602528405933619419816399", -4951},  // smallest denormal 80-bit
    {"1822599765941237301264202966809709908199", -4951},  // half of it
    {"1797693134862315807937289714053034150799", 308},    // binary64 overflow threshold
    {"2225073858507201383090232717332404064219", -308},   // smallest normal binary64
    {"4940656458412465441765687928682213723650", -324},   // smallest denormal binary64
    {"2470328229206232720882843964341106861825", -324},   // half of it
    {"3402823567797336616375393954581425684480", 38},     // binary32 overflow threshold
    {"1175494350822287507968736537222245677818", -38},    // smallest normal binary32
    {"1401298464324817070923729583289916131280", -45},    // smallest denormal binary32
    {"7006492321624085354618647916449580656401", -46},    // half of it
    {"1701411834603918604792319674487029104640", 38},     // 6-byte real overflow threshold
    {"2938735877054382387566795245232543926313", -39},    // 6-byte real zero threshold
    {"9223372036854775808", 18},                          // 2^63
    {"9223372036854775808", 14},                          // 2^63 / 10000
    {"18446744073709551616", 19},                         // 2^64: the accumulator's exact range
    {"1", 27},                                            // the last exact table entry
};

// mpz_sizeinbase may be one too high in base 10, and the two extra characters leave room for a
// sign and the final zero, so the text is cut to its real length afterwards.
std::string Decimal(const mpz_t value) {
    std::string text(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

// Seven times in ten the digits are independent, otherwise nines, one nonzero digit followed by
// zeros, or a single repeated digit, which may be 0. A count of zero gives an empty text but still
// uses two draws.
std::string TRealTextGenerator::Digits(std::size_t count) {
    std::string digits(count, '0');
    const auto pattern = Below(10);
    const char repeated = static_cast<char>('0' + Below(10));
    for (std::size_t i = 0; i < count; ++i) {
        if (pattern < 7)
            digits[i] = static_cast<char>('0' + Below(10));
        else if (pattern == 7)
            digits[i] = '9';
        else if (pattern == 8)
            digits[i] = i == 0 ? static_cast<char>('1' + Below(9)) : '0';
        else
            digits[i] = repeated;
    }
    return digits;
}

std::size_t TRealTextGenerator::DigitCount() {
    const auto r = Below(100);
    if (r < 30) return Below(4);
    if (r < 75) return Below(20);
    if (r < 95) return Below(40);
    return Below(200);
}

void TRealTextGenerator::SetExponent(TGeneratedReal& number, std::int64_t exponent) {
    // 4999 is the largest exponent whose digits are all read while the value is below 500: 499
    // still takes the last 9, whereas 5000 stops at 500 with a 0 left over. A clamped exponent no
    // longer gives the value Place asked for.
    if (exponent > 4999) exponent = 4999;
    if (exponent < -4999) exponent = -4999;
    if (exponent == 0 && Chance(60)) return;
    number.HasExponent = true;
    number.ExponentNegative = exponent < 0;
    number.ExponentPlus = exponent >= 0 && Chance(30);
    number.ExponentDigits =
        std::string(Chance(10) ? Below(3) : 0, '0') + std::to_string(exponent < 0 ? -exponent : exponent);
}

// significant must hold at least one digit, as split can be 1 and substr past the end throws. Four
// layouts in ten put one digit before the separator, three put all of them there, and three split
// anywhere, even before the first.
void TRealTextGenerator::Place(TGeneratedReal& number, const std::string& significant, std::int64_t leadingExponent) {
    const std::size_t n = significant.size();
    const auto layout = Below(10);
    std::size_t split = 1;
    if (layout >= 4 && layout < 7)
        split = n;
    else if (layout >= 7)
        split = Below(n + 1);
    number.IntegerDigits = significant.substr(0, split);
    number.FractionDigits = significant.substr(split);
    std::int64_t appended = 0;  // zeros written after the significant digits
    if (split == 0) {
        number.FractionDigits = std::string(Below(5), '0') + number.FractionDigits;
        if (Chance(50)) number.IntegerDigits = "0";
    }
    if (split == n && Chance(30)) {
        const auto zeros = Below(3);
        number.IntegerDigits += std::string(zeros, '0');
        appended += static_cast<std::int64_t>(zeros);
    }
    if (Chance(15)) {
        const auto zeros = 1 + Below(3);
        number.FractionDigits += std::string(zeros, '0');
        appended += static_cast<std::int64_t>(zeros);
    }
    if (Chance(10)) number.IntegerDigits = std::string(1 + Below(3), '0') + number.IntegerDigits;
    number.HasSeparator = !number.FractionDigits.empty() || number.IntegerDigits.empty() || Chance(10);
    const auto fraction = static_cast<std::int64_t>(number.FractionDigits.size());
    // Keeps the value, short of the clamp. For 15 with leading exponent 0, the form 1,5 gets 0 - 2
    // + 1 + 1 - 0 = 0, while 150 with one appended zero gets 0 - 2 + 1 + 0 - 1 = -2, and 150E-2 is
    // again 1,5. Zeros in front of the integer digits need no term.
    SetExponent(number, leadingExponent - static_cast<std::int64_t>(n) + 1 + fraction - appended);
}

void TRealTextGenerator::RandomShape(TGeneratedReal& number) {
    number.IntegerDigits = Digits(DigitCount());
    number.FractionDigits = Digits(Chance(50) ? DigitCount() : 0);
    number.HasSeparator = !number.FractionDigits.empty() || number.IntegerDigits.empty() || Chance(20);
    const auto r = Below(10);
    if (r < 4) return;
    SetExponent(number,
                r < 7 ? static_cast<std::int64_t>(Below(61)) - 30 : static_cast<std::int64_t>(Below(9999)) - 4999);
}

void TRealTextGenerator::NearALimit(TGeneratedReal& number) {
    const TLimit& limit = kLimits[Below(std::size(kLimits))];
    // A prefix lies at or below the listed digits, so one unit more in its last place steps over
    // them: 1797 becomes 1798 around 1797693.
    std::string digits(limit.Digits.substr(0, 1 + Below(limit.Digits.size())));
    std::int64_t exponent = limit.Exponent;
    const auto change = Below(10);
    if (change < 3) {
        // One unit more in the last place, carrying through nines.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // All digits were nines: 9 with exponent 18 becomes 10 with exponent 19, that is 1,0E19.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    } else if (change < 5 && digits.back() > '0' && digits.size() > 1) {
        // The last digit is above 0 and not the first, so no borrow arises and the leading digit
        // stays. When the condition fails, the chain goes on to the next branch and appends digits
        // instead.
        --digits.back();
    } else if (change < 7) {
        digits += Digits(1 + Below(12));
    }
    if (Chance(10)) exponent += Chance(50) ? 1 : -1;
    Place(number, digits, exponent);
}

void TRealTextGenerator::PrintedBinaryValue(TGeneratedReal& number) {
    char text[64];
    int length = 0;
    const auto kind = Below(3);
    if (kind == 0) {
        std::uint64_t bits = random_() & ~(std::uint64_t{1} << 63);
        // An exponent field of all ones means infinity or NaN; clearing its top bit makes it 3FF,
        // a finite value from 1 up to 2.
        if ((bits >> 52) == 0x7FF) bits ^= std::uint64_t{1} << 62;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        const auto result = Chance(50) ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                                       : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                                       static_cast<int>(Below(20)));
        length = static_cast<int>(result.ptr - text);
    } else if (kind == 1) {
        std::uint32_t bits = static_cast<std::uint32_t>(random_()) & 0x7FFFFFFFu;
        if ((bits >> 23) == 0xFF) bits ^= 1u << 30;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        length =
            static_cast<int>(std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr - text);
    } else {
        // An 80-bit pattern: random exponent field below 7FFF, integer bit as the exponent requires.
        // MPFR prints it, not long double, so that every processor generates the same texts.
        const std::uint16_t top = static_cast<std::uint16_t>(Below(0x7FFF));
        std::uint64_t significand = random_();
        // Field 0 keeps the integer bit clear and shares the scale of field 1, the denormal rule
        // of the format.
        significand = top == 0 ? significand >> 1 : significand | (std::uint64_t{1} << 63);
        mpfr_t value;
        mpfr_init2(value, 64);
        // 64 bits of precision take the significand without rounding. With top 16383 and
        // significand 2^63 the scale is 2^-63 and the value 1.
        mpfr_set_ui_2exp(value, significand, (top == 0 ? 1 : top) - 16383 - 63, MPFR_RNDN);
        length = mpfr_snprintf(text, sizeof text, "%.*Re", static_cast<int>(Below(25)), value);
        mpfr_clear(value);
    }
    // d.ddde±x into significant digits and the exponent of the first one.
    const std::string printed(text, static_cast<std::size_t>(length));
    const std::size_t e = printed.find('e');
    std::string digits = printed.substr(0, e);
    if (digits.size() > 1 && digits[1] == '.') digits.erase(1, 1);
    const std::int64_t exponent = std::stoll(printed.substr(e + 1));
    if (digits == "0") {
        number.IntegerDigits = "0";
        return;
    }
    Place(number, digits, exponent);
}

void TRealTextGenerator::HalfwayPoint(TGeneratedReal& number) {
    mpz_t value;
    mpz_init(value);
    std::int64_t binaryExponent = static_cast<std::int64_t>(Below(160)) - 120;
    const auto format = Below(6);
    const std::uint64_t random = random_() | (std::uint64_t{1} << 63);
    if (format == 0) {
        // The top bit of random is set, so all 64 bits count. binary64 keeps 53 of them and drops
        // the low 11; bit 10 alone among those is exactly half a unit. The next two branches do
        // the same with 24 and 40 bits kept.
        mpz_set_ui(value, (random & ~std::uint64_t{0x7FF}) | 0x400);  // binary64 tie
    } else if (format == 1) {
        mpz_set_ui(value, (random & ~((std::uint64_t{1} << 40) - 1)) | (std::uint64_t{1} << 39));  // binary32 tie
    } else if (format == 2) {
        mpz_set_ui(value, (random & ~((std::uint64_t{1} << 24) - 1)) | (std::uint64_t{1} << 23));  // 6-byte real half
    } else if (format == 3) {
        mpz_set_ui(value, random | 1);  // 80-bit tie: 65 significant bits, the last one set
        mpz_mul_2exp(value, value, 1);
        mpz_add_ui(value, value, 1);
    } else if (format == 4) {
        // The denormal grids: odd multiples of half the smallest binary64 or binary32 denormal.
        const bool binary64 = Chance(20);
        // Half the smallest binary64 denormal is 2^-1075. The shift by 11 leaves an odd number
        // between 2^52 and 2^53, so the value lies between 2^-1023 and 2^-1022, in the upper half
        // of the denormal range; the shift by 40 does likewise for binary32.
        mpz_set_ui(value, (random >> (binary64 ? 11 : 40)) | 1);
        binaryExponent = binary64 ? -1075 : -150;
    } else {
        // A shift of 63 leaves 1, giving 3 and so 1,5. With no shift the doubling wraps and loses
        // the top bit, but the result is still odd and so still ends in a half.
        mpz_set_ui(value, (random >> Below(64)) * 2 + 1);  // whole numbers and a half
        binaryExponent = -1;
    }
    // m × 2^e written out exactly: m × 5^-e digits with -e of them after the separator.
    std::int64_t fraction = 0;
    if (binaryExponent >= 0) {
        mpz_mul_2exp(value, value, static_cast<mp_bitcnt_t>(binaryExponent));
    } else {
        mpz_t five;
        mpz_init(five);
        mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(-binaryExponent));
        mpz_mul(value, value, five);
        mpz_clear(five);
        fraction = -binaryExponent;
    }
    std::string digits = Decimal(value);
    mpz_clear(value);
    // 3 × 2^-1 is written as 15 with fraction 1, so leading is 2 - 1 - 1 = 0, meaning 1,5. The
    // changes below leave the first digit at its place, since they cut or add at the end or raise
    // a last digit that is not 9, so this exponent stays right.
    const std::int64_t leading = static_cast<std::int64_t>(digits.size()) - 1 - fraction;
    const auto perturbation = Below(10);
    if (perturbation < 2 && digits.size() > 2)
        digits.resize(digits.size() - 1 - Below(digits.size() - 1));
    else if (perturbation < 4)
        digits += Digits(1 + Below(5));
    else if (perturbation < 5 && digits.back() != '9')
        ++digits.back();
    while (digits.size() > 1 && digits.back() == '0' && Chance(50)) digits.pop_back();
    Place(number, digits, leading);
}

void TRealTextGenerator::NearWholeNumbers(TGeneratedReal& number) {
    static constexpr std::string_view kHalves[] = {"5", "49999999999999999999", "50000000000000000001", "4", "6", "0"};
    const bool scaled = Chance(50);
    std::string whole = Chance(30) ? std::to_string(Below(20)) : std::to_string(random_() >> Below(64));
    if (Chance(20)) whole = Chance(50) ? "922337203685477" : "9223372036854775";
    number.IntegerDigits = whole;
    // The scaled form puts four digits before the half, where a value times 10000 is rounded:
    // 12,34565 becomes 123456,5.
    number.FractionDigits = (scaled ? Digits(4) : std::string()) + std::string(kHalves[Below(std::size(kHalves))]);
    number.HasSeparator = true;
    if (Chance(20)) SetExponent(number, static_cast<std::int64_t>(Below(9)) - 4);
}

void TRealTextGenerator::Oddity(TGeneratedReal& number) {
    const auto kind = Below(1000);
    if (kind < 300) {
        // Zeros in every form.
        number.IntegerDigits = std::string(Below(3), '0');
        number.FractionDigits = std::string(Below(3), '0');
        number.HasSeparator = number.IntegerDigits.empty() || !number.FractionDigits.empty() || Chance(50);
        if (Chance(50)) SetExponent(number, static_cast<std::int64_t>(Below(9999)) - 4999);
    } else if (kind < 600) {
        // Around n = -5120, with digits of every size in front.
        number.IntegerDigits = "1" + std::string(Below(400), '0');
        // 116 to 126 fraction digits under exponent -4999 put n between -5115 and -5125.
        number.FractionDigits = Digits(116 + Below(11));
        number.HasSeparator = true;
        SetExponent(number, -4999);
    } else if (kind < 900) {
        // Exponent digits past the stop at 500, and leading zeros before it.
        static constexpr std::string_view kExponents[] = {"5000", "05000", "49999", "0000000500",
                                                          "500",  "4999",  "50",    "1000"};
        number.IntegerDigits = Digits(1 + Below(3));
        // Set by hand because SetExponent clamps at 4999 and writes at most two extra zeros. 5000,
        // 05000 and 49999 leave a digit unread, while 0000000500 is read whole, as its zeros keep
        // the value below 500.
        number.HasExponent = true;
        number.ExponentNegative = Chance(50);
        number.ExponentDigits = std::string(kExponents[Below(std::size(kExponents))]);
    } else if (kind < 997) {
        // A long fraction that a large exponent brings back.
        number.FractionDigits = std::string(Below(5000), '0') + Digits(1 + Below(30));
        number.HasSeparator = true;
        SetExponent(number, static_cast<std::int64_t>(Below(5000)));
    } else {
        // Digits alone near the end of the 80-bit range.
        number.IntegerDigits = "1" + Digits(4924 + Below(12));
        if (Chance(50)) SetExponent(number, -static_cast<std::int64_t>(Below(5000)));
    }
}

// Writes the parts as they are: fraction digits without HasSeparator would run into the integer
// digits, so the strategies must set it.
std::u16string TRealTextGenerator::Render(const TGeneratedReal& number) {
    std::u16string text(number.LeadingBlanks, u' ');
    if (number.Negative)
        text += u'-';
    else if (number.Plus)
        text += u'+';
    for (const char c : number.IntegerDigits) text += static_cast<char16_t>(c);
    if (number.HasSeparator) text += number.Separator;
    for (const char c : number.FractionDigits) text += static_cast<char16_t>(c);
    if (number.HasExponent) {
        text += number.ExponentLetter;
        if (number.ExponentNegative)
            text += u'-';
        else if (number.ExponentPlus)
            text += u'+';
        for (const char c : number.ExponentDigits) text += static_cast<char16_t>(c);
    }
    text += std::u16string(number.TrailingBlanks, u' ');
    return text;
}

TGeneratedReal TRealTextGenerator::Next() {
    TGeneratedReal number;
    const auto strategy = Below(100);
    if (strategy < 25)
        RandomShape(number);
    else if (strategy < 45)
        NearALimit(number);
    else if (strategy < 60)
        PrintedBinaryValue(number);
    else if (strategy < 82)
        HalfwayPoint(number);
    else if (strategy < 95)
        NearWholeNumbers(number);
    else
        Oddity(number);
    // Sign, blanks, letter and separator are set after the strategy, so no strategy need touch
    // them; Render must come last, as later changes to the parts would not reach Text.
    number.Negative = Chance(40);
    number.Plus = !number.Negative && Chance(5);
    number.LeadingBlanks = Chance(5) ? static_cast<unsigned>(1 + Below(2)) : 0;
    number.TrailingBlanks = Chance(5) ? static_cast<unsigned>(1 + Below(2)) : 0;
    number.ExponentLetter = Chance(30) ? u'e' : u'E';
    number.Separator = Chance(70) ? u',' : u'.';
    if (number.IntegerDigits.empty() && number.FractionDigits.empty()) number.HasSeparator = true;
    number.Text = Render(number);
    return number;
}

}  // namespace bajty::testing
