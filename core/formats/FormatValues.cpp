// One round-and-pack for every described float and one encoding for every whole-number code,
// on the analysis' exact rationals: a format adds a description, never code.
#include "core/formats/FormatValues.h"

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ExactRounding.h"
#include "core/analysis/NumberLines.h"
#include "core/analysis/RealLayouts.h"
#include "core/formats/FormatExact.h"

namespace bajty::formats {
namespace {

using analysis::PowerOfTwo;
using analysis::Quoted;

// Being noreturn matters to the callers: StoreText ends in this call with no return after it, and
// code behind a refused check may use the checked value.
[[noreturn]] void Refuse(const std::u16string& why) { throw EConvertError(why); }

bool IsSigned(TWholeCode code) { return code != TWholeCode::Unsigned; }

// For whole-number formats only; a float's sign position comes from its layout. The one is 64 bits
// wide so that the shift also works for formats wider than 32 bits.
std::uint64_t SignBit(const TNumberFormat& format) { return std::uint64_t{1} << (format.Bits - 1); }

// A finite magnitude that is a value of the layout, as its exponent and fraction fields.
std::uint64_t PackMagnitude(const TRealFormat& layout, const mpq_class& magnitude) {
    // Zero has no binary logarithm, so it must leave before FloorLog2. Its exponent and fraction
    // fields are both 0.
    if (sgn(magnitude) == 0) return 0;
    const auto fractionBits = static_cast<std::int32_t>(layout.Fraction.Bits);
    // The exponent of the smallest normalized value, the one stored as field 1: for binary16 1 -
    // 15 = -14.
    const std::int32_t lowest = 1 - layout.Bias;
    // Within the 80-bit format's exponents, as every described format's values are.
    const auto exponent = static_cast<std::int32_t>(analysis::FloorLog2(magnitude));
    if (exponent < lowest) {
        // A denormal: the fixed last place of exponent field 0.
        const mpq_class fraction = magnitude / PowerOfTwo(lowest - fractionBits);
        // The magnitude is already a multiple of the last place, so the quotient is whole and its
        // numerator is the entire fraction. In binary16 the last place is 2^(-14 - 10) = 2^-24,
        // and the value 2^-24 gives the fraction 1.
        return ToUint64(fraction.get_num());
    }
    // Scaling makes the leading 1 worth 2^fractionBits, and the subtraction removes it because it
    // is not stored. For 1.5 in binary16: 1.5 / 2^-10 = 1536, less 1024 leaves 512; with the
    // stored exponent 15 the result is 0x3E00.
    const mpq_class fraction = magnitude / PowerOfTwo(exponent - fractionBits) - PowerOfTwo(fractionBits);
    const auto stored = static_cast<std::uint64_t>(exponent + layout.Bias);
    return stored << layout.Exponent.Low | ToUint64(fraction.get_num());
}

// Rounds the magnitude and adds the sign afterwards, so both signs round alike and a negative
// number that rounds to 0 keeps its sign bit. An empty result means overflow; StoreText decides
// what becomes of it.
std::optional<std::uint64_t> NearestFloat(const TRealFormat& layout, const analysis::TTypedDecimal& number) {
    const std::uint64_t sign = number.Negative ? std::uint64_t{1} << layout.Sign.Low : 0;
    const auto nearest = analysis::NearestInLayout(layout, number.Magnitude);
    if (!nearest) return std::nullopt;
    return sign | PackMagnitude(layout, *nearest);
}

std::optional<std::uint64_t> WholePattern(const TNumberFormat& format, const analysis::TTypedDecimal& number) {
    // The value decides, not the way it is written: 1,5E1 is 15 and passes, 15E-1 is 3/2 and does
    // not.
    if (number.Magnitude.get_den() != 1) return std::nullopt;
    const mpz_class value = number.Value().get_num();
    // Has to precede ToUint64, which holds only numbers below 2^64; a typed number may be far
    // larger.
    if (value < WholeMinimum(format) || value > WholeMaximum(format)) return std::nullopt;
    const std::uint64_t magnitude = ToUint64(abs(value));
    // The typed sign is used, not the value's, so that -0 reaches the signed codes. In 4 bits it
    // becomes 1111 in one's complement, 1000 in sign-magnitude and 0000 in two's complement. In an
    // unsigned format -0 is plain 0, and other negative numbers failed the range check.
    const bool negative = number.Negative && IsSigned(format.Whole);
    if (!negative) return magnitude;
    switch (format.Whole) {
    case TWholeCode::TwosComplement:
        // The mask drops the ones that the complement sets above the width. For -5 in 4 bits the
        // result is 1011; the one's complement below gives 1010 and sign-magnitude 1101.
        return (~magnitude + 1) & format.Mask();
    case TWholeCode::OnesComplement:
        return ~magnitude & format.Mask();
    case TWholeCode::SignMagnitude:
        return magnitude | SignBit(format);
    case TWholeCode::Unsigned:
        break;
    }
    return magnitude;
}

std::u16string RangeOfWhole(const TNumberFormat& format) {
    return analysis::Widen(WholeMinimum(format).get_str()) + u" až " + analysis::Widen(WholeMaximum(format).get_str());
}

}  // namespace

mpz_class FromUint64(std::uint64_t value) {
    // GMP takes an unsigned long, which has only 32 bits on some platforms, so the number is
    // handed over in two halves.
    mpz_class high(static_cast<unsigned long>(value >> 32));
    return (high << 32) + static_cast<unsigned long>(value & 0xFFFFFFFFu);
}

// The value must be neither negative nor above 2^64 - 1. Callers with signed values pass the
// absolute value, and each 32-bit half fits get_ui on every platform.
std::uint64_t ToUint64(const mpz_class& value) {
    const mpz_class high = value >> 32;
    const mpz_class low = value - (high << 32);
    return std::uint64_t{high.get_ui()} << 32 | low.get_ui();
}

mpz_class WholeMinimum(const TNumberFormat& format) {
    // Half the count of patterns, 8 for 4 bits: two's complement then starts at -8, the other two
    // signed codes at -7.
    const mpz_class half = mpz_class(1) << (format.Bits - 1);
    switch (format.Whole) {
    case TWholeCode::Unsigned:
        return 0;
    case TWholeCode::TwosComplement:
        return -half;
    case TWholeCode::OnesComplement:
    case TWholeCode::SignMagnitude:
        return 1 - half;
    }
    return 0;
}

mpz_class WholeMaximum(const TNumberFormat& format) {
    const mpz_class half = mpz_class(1) << (format.Bits - 1);
    // With 4 bits this is 15 for unsigned and 7 for each signed code. Both branches are made
    // mpz_class because their expression types differ.
    return format.Whole == TWholeCode::Unsigned ? mpz_class(2 * half - 1) : mpz_class(half - 1);
}

bool IsNegativeZero(const TNumberFormat& format, std::uint64_t pattern) {
    if (format.IsFloat) {
        const std::uint64_t sign = std::uint64_t{1} << format.Real.Sign.Low;
        const bool zeroExponent = (pattern >> format.Real.Exponent.Low & format.Real.Exponent.AllOnes()) == 0;
        const bool zeroFraction = (pattern & format.Real.Fraction.AllOnes()) == 0;
        // In a layout without denormals exponent field 0 stands for zero whatever the fraction
        // holds, so the fraction counts only where denormals exist.
        return (pattern & sign) != 0 && zeroExponent && (zeroFraction || !format.Real.HasDenormals);
    }
    if (format.Whole == TWholeCode::OnesComplement) return pattern == format.Mask();
    return format.Whole == TWholeCode::SignMagnitude && pattern == SignBit(format);
}

std::optional<mpq_class> PatternValue(const TNumberFormat& format, std::uint64_t pattern) {
    if (format.IsFloat) {
        // The decoder reads a layout from bytes, so the pattern is first written out in the order
        // it expects.
        const std::vector<std::uint8_t> bytes = PatternBytes(format, pattern);
        const analysis::TRealFields fields = analysis::DecodeReal(format.Real, bytes.data());
        if (!analysis::HasNumericValue(fields.Class)) return std::nullopt;
        return fields.Value;
    }
    const bool negative = IsSigned(format.Whole) && (pattern & SignBit(format)) != 0;
    // With the sign bit clear all the codes agree, and the pattern is the number.
    if (!negative) return mpq_class(FromUint64(pattern));
    switch (format.Whole) {
    case TWholeCode::TwosComplement:
        // In 4 bits the pattern 1011 is 11 - 16 = -5 here; the one's complement inverts it to 0100
        // and gives -4, sign-magnitude clears the top bit and gives -3.
        return mpq_class(FromUint64(pattern) - (mpz_class(1) << format.Bits));
    case TWholeCode::OnesComplement:
        return mpq_class(-FromUint64(~pattern & format.Mask()));
    case TWholeCode::SignMagnitude:
        return mpq_class(-FromUint64(pattern & ~SignBit(format)));
    case TWholeCode::Unsigned:
        break;
    }
    return mpq_class(FromUint64(pattern));
}

std::optional<std::uint64_t> NearestPattern(const TNumberFormat& format, const analysis::TTypedDecimal& number) {
    return format.IsFloat ? NearestFloat(format.Real, number) : WholePattern(format, number);
}

std::uint64_t StoreText(const TNumberFormat& format, std::u16string_view text, char16_t separator) {
    const auto number = analysis::ReadTypedDecimal(text, separator);
    if (!number)
        Refuse(Quoted(text) + u" není číslo: číslo se píše číslicemi, s nejvýše jedním desetinným oddělovačem " +
               Quoted(std::u16string(1, separator)) + u" a případně s exponentem E, například 1" + separator + u"5E3");
    if (const auto pattern = NearestPattern(format, *number)) return *pattern;
    if (format.IsFloat) {
        // Without specials the top exponent field belongs to ordinary numbers, so there is no
        // pattern for an infinity and the overflow has to be refused.
        if (!format.Real.HasSpecials)
            Refuse(u"číslo " + analysis::TypedNumberText(*number, separator) +
                   u" je v absolutní hodnotě větší než největší hodnota formátu " + format.Name + u" (" +
                   analysis::ShortNumber(analysis::LargestFinite(format.Real), separator) +
                   u") a formát nemá nekonečno, kam by přeteklo");
        // Overflow: IEEE 754 rounds to nearest into infinity.
        const std::uint64_t sign = number->Negative ? std::uint64_t{1} << format.Real.Sign.Low : 0;
        // An infinity is the exponent field all ones with a zero fraction: in binary16 0x7C00,
        // with a minus 0xFC00.
        return sign | format.Real.Exponent.AllOnes() << format.Real.Exponent.Low;
    }
    // WholePattern returns nothing for two reasons, and this test tells them apart. A number that
    // is both fractional and out of range is reported as not whole.
    if (number->Magnitude.get_den() != 1)
        Refuse(u"formát " + format.Name + u" ukládá jen celá čísla a " + analysis::TypedNumberText(*number, separator) +
               u" celé číslo není");
    Refuse(u"číslo " + analysis::TypedNumberText(*number, separator) + u" leží mimo rozsah formátu " + format.Name +
           u" (" + RangeOfWhole(format) + u")");
}

std::vector<std::uint8_t> PatternBytes(const TNumberFormat& format, std::uint64_t pattern) {
    std::vector<std::uint8_t> bytes(format.Size());
    StoreLittleEndian(pattern, bytes.size(), bytes.data());
    return bytes;
}

std::uint64_t PatternOfBytes(const TNumberFormat& format, std::span<const std::uint8_t> bytes) {
    // The count is checked before loading, as the loader is told to read exactly as many bytes as
    // it is given.
    if (bytes.size() != format.Size())
        Refuse(u"formát " + format.Name + u" má " + analysis::Bytes(format.Size()) + u", zadáno je " +
               analysis::Bytes(bytes.size()));
    const std::uint64_t pattern = LoadLittleEndian(bytes.data(), bytes.size());
    // A 12-bit format in 2 bytes has the mask 0x0FFF, so its top byte may be at most 0x0FFF >> 8 =
    // 0x0F, the limit the message names.
    if ((pattern & ~format.Mask()) != 0)
        Refuse(u"formát " + format.Name + u" má " + analysis::Bits(format.Bits) +
               u", nejvyšší bajt ale má nastavené i bity nad nimi; smí být nejvýše " +
               analysis::HexNumber(format.Mask() >> (8 * (format.Size() - 1))));
    return pattern;
}

std::u16string PatternValueText(const TNumberFormat& format, std::uint64_t pattern, char16_t separator) {
    const bool negativeZero = IsNegativeZero(format, pattern);
    if (const auto value = PatternValue(format, pattern))
        return negativeZero ? u"-0" : analysis::ExactDecimalText(*value, separator);
    // Only a float gets here, since every whole-number pattern has a value, so the real layout may
    // be used.
    const std::vector<std::uint8_t> bytes = PatternBytes(format, pattern);
    const analysis::TRealFields fields = analysis::DecodeReal(format.Real, bytes.data());
    if (fields.Class == analysis::TRealClass::Infinity) return fields.Negative ? u"-nekonečno" : u"+nekonečno";
    return u"NaN";
}

std::u16string PatternBitsText(const TNumberFormat& format, std::uint64_t pattern) {
    if (!format.IsFloat) return analysis::Binary(pattern, format.Bits);
    const TRealFormat& layout = format.Real;
    // The fraction needs no shift because it starts at bit 0. For 1.5 in binary16 the text is 0 |
    // 01111 | 1000000000.
    return analysis::Binary(pattern >> layout.Sign.Low, 1) + u" | " +
           analysis::Binary(pattern >> layout.Exponent.Low & layout.Exponent.AllOnes(), layout.Exponent.Bits) + u" | " +
           analysis::Binary(pattern & layout.Fraction.AllOnes(), layout.Fraction.Bits);
}

}  // namespace bajty::formats
