// Dispatch of the decoding to the family of each kind, and the classes as scripts name them.
#include "core/analysis/Decoding.h"

#include <algorithm>

#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/DecodingFamilies.h"

namespace bajty {

namespace {

// Kinds of one family share a decoder. Only the short text receives the whole span, since its
// length varies; the others get a bare pointer and rely on the caller for the size. Only the
// binary reals take the detail, so the other kinds do their full work even for a batch.
TDecodedValue DecodeOfKind(const TTypeFacts& type, std::span<const std::uint8_t> bytes, char16_t separator,
                           const TAnsiConversion& ansi, TDecodeDetail detail) {
    const TVariableKind kind = type.Kind;
    switch (kind) {
    case vkBoolean:
        return analysis::DecodeBoolean(type, bytes.data());
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return analysis::DecodeWholeNumber(type, bytes.data());
    case vkFloat32:
    case vkFloat48:
    case vkFloat64:
    case vkFloat80:
        return analysis::DecodeBinaryReal(type, bytes.data(), separator, detail);
    case vkRounded64:
    case vkScaled64:
        return analysis::DecodeRoundedInteger(type, bytes.data(), separator);
    case vkChar16:
        return analysis::DecodeChar16(type, bytes.data());
    case vkAnsiRef:
    case vkWideRef:
        return analysis::DecodeReference(type, bytes.data());
    case vkShortText:
        return analysis::DecodeShortText(type, bytes, ansi);
    }
    // Reached only by a kind that no case names. As the switch has no default, a compiler that
    // warns about unhandled enumerators can point to a newly added kind.
    return {};
}

// "1, 2, 4, 6, 8 nebo 10": the sizes of the kinds of one size.
std::u16string FixedSizes() {
    std::vector<std::uint32_t> sizes;
    for (const TKindFacts& facts : kKindTable)
        if (facts.Kind != vkShortText) sizes.push_back(facts.StorageSize);
    // Sorting must come first, since std::unique drops only neighbouring duplicates and several
    // kinds share a size.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::u16string out;
    // No separator stands before the first size and "nebo" stands before the last: 1, 2 and 4 give
    // "1, 2 nebo 4".
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out += (i == 0 ? u"" : i + 1 == sizes.size() ? u" nebo " : u", ") + analysis::DecimalUnsigned(sizes[i]);
    return out;
}

// The analysis's own line of the kind of number, where it has one.
constexpr std::u16string_view kNumberKindLabel = u"Druh čísla";

}  // namespace

TDecodedValue DecodeStoredBytes(const TTypeFacts& type, std::span<const std::uint8_t> bytes, char16_t separator,
                                const TAnsiConversion& ansi, TDecodeDetail detail) {
    // The family decoders leave Type and Kind unset, so both are filled in here. ShownReadBackText
    // and DecodedLines depend on them, which makes this the entry point for values meant to be
    // shown.
    TDecodedValue decoded = DecodeOfKind(type, bytes, separator, ansi, detail);
    decoded.Type = type;
    decoded.Kind = type.Kind;
    return decoded;
}

std::u16string ShownReadBackText(const TDecodedValue& value) {
    if (!value.ReadBackText) return u"žádný";
    const std::u16string& text = *value.ReadBackText;
    if (value.Kind == vkChar16 && text == u" ") return u"jedna mezera";
    // Catches a character that ShownCharacter writes as something else, such as its code. Typing
    // that code would store only its first letter, so the answer says both. The size test leaves
    // out the surrogate pair offered for a high unit.
    if (value.Kind == vkChar16 && text.size() == 1 && analysis::ShownCharacter(text[0]) != text) {
        const std::u16string code = analysis::ShownCharacter(text[0]);
        return u"text z jediného znaku " + code + u" (napsaný text " + analysis::Quoted(code) + u" uloží jen " +
               code.substr(0, 1) + u" = " + analysis::HexNumber(code[0]) + u")";
    }
    if (value.Kind == vkChar16 || KindFacts(value.Kind).Family == TKindFamily::Text)
        return text.empty() ? u"prázdný text" : analysis::Quoted(text);
    return text;
}

// Infinity alone carries its sign in the token; for a number or a NaN the caller has to read
// Negative.
std::string_view DecodedClassToken(const TDecodedValue& value) {
    switch (value.Class) {
    case TDecodedClass::Value:
        return "value";
    case TDecodedClass::Infinity:
        return value.Negative ? "-infinity" : "+infinity";
    case TDecodedClass::QuietNaN:
        return "quiet NaN";
    case TDecodedClass::SignallingNaN:
        return "signalling NaN";
    case TDecodedClass::PseudoDenormal:
        return "pseudo-denormal";
    case TDecodedClass::Unnormal:
        return "unnormal";
    case TDecodedClass::PseudoInfinity:
        return "pseudo-infinity";
    case TDecodedClass::PseudoNaN:
        return "pseudo-NaN";
    case TDecodedClass::ControlCharacter:
        return "control character";
    case TDecodedClass::SurrogateHalf:
        return "surrogate half";
    case TDecodedClass::Reference:
        return "reference";
    }
    return "value";
}

std::vector<TTypeFacts> TypesFilledBy(const std::vector<std::uint8_t>& bytes) {
    std::vector<TTypeFacts> types;
    for (const auto& type : TypeNames) {
        if (!type) continue;
        // The check reports a mismatch by raising, so EConvertError simply means that this type is
        // left out; other exceptions pass through. The type is added after the check, and empty
        // entries of the list are skipped before it.
        try {
            CheckStoredBytes(*type, bytes);
            types.push_back(*type);
        } catch (const EConvertError&) {}
    }
    if (types.empty())
        throw EConvertError(analysis::Bytes(bytes.size()) + u" nejsou bajty žádného typu: typy mají " + FixedSizes() +
                            u" bajtů, ShortString bajt délky a aspoň tolik bajtů znaků");
    return types;
}

// The exact value of a number that no text gives is among the analysis's lines.
std::vector<TAnalysisLine> DecodedLines(const TDecodedValue& d) {
    std::vector<TAnalysisLine> lines = {{u"Hodnota", d.Value}};
    // ClassName is added only when the analysis has no line under kNumberKindLabel, so the kind of
    // a number is not told twice.
    if (!FindLine({d.Type, d.Kind, d.Lines, {}, {}}, kNumberKindLabel)) lines.push_back({u"Druh hodnoty", d.ClassName});
    lines.push_back({u"Text, který uloží tytéž bajty", ShownReadBackText(d)});
    if (!d.ReadBackText) lines.push_back({u"Proč žádný", d.Unreachable});
    lines.insert(lines.end(), d.Lines.begin(), d.Lines.end());
    return lines;
}

}  // namespace bajty
