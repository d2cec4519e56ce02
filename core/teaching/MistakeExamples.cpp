// The sentences that work a mistake's rule out on the pupil's own value.
#include "core/teaching/MistakeExamples.h"

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RealLayouts.h"
#include "core/whole/WholeNumber.h"

namespace bajty::teaching::example {
namespace {

using analysis::Decimal;
using analysis::HexNumber;

std::u16string HexBytesOf(const TBytes& bytes) { return analysis::HexBytes(bytes.data(), bytes.size()); }

// The number the bytes hold for the type: with its sign where the type has one.
std::int64_t ValueOf(const TBytes& bytes, const TTypeFacts& type) {
    const std::uint64_t pattern = LoadLittleEndian(bytes.data(), bytes.size());
    const unsigned bits = static_cast<unsigned>(bytes.size() * 8);
    if (type.Unsigned() || bits == 64 || ((pattern >> (bits - 1)) & 1u) == 0) return static_cast<std::int64_t>(pattern);
    return static_cast<std::int64_t>(pattern) - (std::int64_t{1} << bits);
}

// "-$81", "$12C": a number as one hexadecimal number with its sign.
std::u16string SignedHex(std::int64_t value) {
    return value < 0 ? u"-" + HexNumber(0 - static_cast<std::uint64_t>(value))
                     : HexNumber(static_cast<std::uint64_t>(value));
}

std::u16string NumberAndHex(std::int64_t value) { return Decimal(value) + u" = " + SignedHex(value); }

// "bajty $0 $10 $0 $0 jsou", "bajt $EE je".
std::u16string TheBytesAre(const TBytes& bytes) {
    return (bytes.size() == 1 ? u"bajt " : u"bajty ") + HexBytesOf(bytes) + (bytes.size() == 1 ? u" je" : u" jsou");
}

std::u16string StoredAs(const TBytes& right, const TMistakeContext& context) {
    return u"v typu " + std::u16string(context.Type.Name) + u" se uloží jako " + HexBytesOf(right);
}

char16_t CodeUnitOf(const TBytes& right) { return static_cast<char16_t>(right[0] | right[1] << 8); }

std::u16string CharacterAndCode(const TBytes& right) {
    const char16_t unit = CodeUnitOf(right);
    return analysis::ShownCharacter(unit) + u" = " + HexNumber(unit);
}

}  // namespace

std::u16string DecimalDigitsAsHex(const TBytes& right, const TBytes& made, const TMistakeContext& context) {
    const std::int64_t meant = ValueOf(made, context.Type);
    return u"Tady: " + NumberAndHex(ReadWholeNumber(context.Text)) + u", " + StoredAs(right, context) + u"; " +
           TheBytesAre(made) + u" číslo " + SignedHex(meant) + u" = " + Decimal(meant) + u".";
}

std::u16string SignExtended(const TBytes& right, const TBytes& made, const TMistakeContext& context) {
    // The complement's own bytes end with a byte whose highest bit is 1: the zeros follow it.
    std::size_t own = made.size();
    while (own > 0 && made[own - 1] == 0) --own;
    const TBytes complement(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(own));
    // "v 1 bajtu", "ve 2 bajtech", "ve 4 bajtech": the complement's width, in the locative.
    const std::u16string width =
        own == 1 ? std::u16string(u"v 1 bajtu") : u"ve " + Decimal(static_cast<std::int64_t>(own)) + u" bajtech";
    return u"Tady: dvojkový doplněk " + width + u" je " + HexBytesOf(complement) + u", " + StoredAs(right, context) +
           u".";
}

std::u16string NotCutToWidth(const TBytes& right, const TBytes& made, const TMistakeContext& context) {
    const std::u16string width =
        right.size() == 1 ? u"1 bajtu" : Decimal(static_cast<std::int64_t>(right.size())) + u" bajtů";
    return u"Tady: " + NumberAndHex(ReadWholeNumber(context.Text)) + u" zabírá " + analysis::Bytes(made.size()) +
           u", " + HexBytesOf(made) + u"; do " + width + u" typu " + std::u16string(context.Type.Name) +
           u" se uloží jen " + HexBytesOf(right) + u", tedy " + Decimal(ValueOf(right, context.Type)) + u".";
}

std::u16string HexDigitsFromTheLeft(const TBytes& right, const TBytes&, const TMistakeContext& context) {
    return u"Tady: " + NumberAndHex(ValueOf(right, context.Type)) + u", " + StoredAs(right, context) + u".";
}

std::u16string TrueExponent(const TBytes& right, const TBytes& made, const TMistakeContext& context) {
    const TRealFormat& layout = *KindFacts(context.Type.Kind).RealFormat;
    const auto exponent = [&](const TBytes& bytes) {
        return static_cast<std::int64_t>(analysis::FieldOf(bytes.data(), layout.Exponent));
    };
    const std::int64_t stored = exponent(right);
    const std::int64_t bias = static_cast<std::int64_t>(layout.Bias);
    return u"Tady: skutečný exponent je " + Decimal(stored - bias) + u", uložený exponent " + Decimal(stored - bias) +
           u" + " + Decimal(bias) + u" = " + Decimal(stored) + u" (" +
           analysis::Binary(static_cast<std::uint64_t>(stored), layout.Exponent.Bits) + u"), v odpovědi je " +
           Decimal(exponent(made)) + u".";
}

std::u16string CurrencyScaled(const TBytes& right, const TBytes&, const TMistakeContext& context) {
    const std::int64_t scaled = ValueOf(right, context.Type);
    return u"Tady: " + std::u16string(context.Text) + u" se uloží jako " + NumberAndHex(scaled) + u", tedy bajty " +
           HexBytesOf(right) + u".";
}

std::u16string CharInSystemCodePage(const TBytes& right, const TBytes& made, const TMistakeContext& context) {
    // A single-byte code page's byte has the zero after it; a double-byte one's two bytes have none.
    const bool oneByte = made.size() == 2 && made[1] == 0;
    const TBytes inCodePage = oneByte ? TBytes{made[0]} : made;
    return u"Tady: " + CharacterAndCode(right) + u" se uloží jako " + HexBytesOf(right) +
           u", i když v kódové stránce " + analysis::DecimalUnsigned(context.CodePage) + u" má " +
           analysis::ShownCharacter(CodeUnitOf(right)) + (oneByte ? u" bajt " : u" bajty ") + HexBytesOf(inCodePage) +
           u".";
}

std::u16string CharInUtf8(const TBytes& right, const TBytes& made, const TMistakeContext&) {
    return u"Tady: " + CharacterAndCode(right) + u" se uloží jako " + HexBytesOf(right) + u"; " + HexBytesOf(made) +
           u" je " + analysis::ShownCharacter(CodeUnitOf(right)) + u" v UTF-8.";
}

// "znak 7" and "číslo 7": a digit's character and its value would read alike.
std::u16string CharCode(const TBytes& right, const TBytes& made, const TMistakeContext&) {
    return u"Tady: znak " + CharacterAndCode(right) + u" se uloží jako " + HexBytesOf(right) + u", číslo " +
           Decimal(made[0]) + u" je " + HexNumber(made[0]) + u".";
}

std::u16string SystemCodePage(const TBytes&, const TBytes&, const TMistakeContext& context) {
    return u"Kódovou stránkou systému je tady " + analysis::DecimalUnsigned(context.CodePage) + u".";
}

}  // namespace bajty::teaching::example
