// Dispatch of the analysis to the family of each kind, and the Czech naming of the types.
#include "core/analysis/ValueAnalysis.h"

#include <array>
#include <cassert>

#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/CzechText.h"
#include "core/real/RealNumber.h"

namespace bajty {
namespace {

// The memory image of the 80-bit value the text reads as, which every real kind stores from.
std::array<std::uint8_t, 10> ExtendedValueOf(std::u16string_view text, const TEncodingEnvironment& env) {
    return Float80Bytes(ReadRealNumber(text, env.DecimalSeparator));
}

// Switches on the storage kind and hands the unchanged text and bytes to one family. Only the real
// and text families get anything from env.
TValueAnalysis AnalyseType(const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
                           const TEncodingEnvironment& env) {
    switch (type.Kind) {
    case vkBoolean:
        return analysis::AnalyseBoolean(type, text, stored);
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return analysis::AnalyseWholeNumber(type, text, stored);
    case vkChar16:
        return analysis::AnalyseChar16(type, text, stored);
    case vkFloat32:
    case vkFloat48:
    case vkFloat64: {
        // The 80-bit value is computed again from the text, since the stored bytes hold only the
        // narrowed result. The array is a named local because the call takes a bare pointer into
        // it.
        const auto extended = ExtendedValueOf(text, env);
        return analysis::AnalyseBinaryReal(type, text, stored, env.DecimalSeparator, extended.data());
    }
    case vkFloat80:
        // No separate 80-bit image is passed, as this kind's own bytes already have that width.
        return analysis::AnalyseBinaryReal(type, text, stored, env.DecimalSeparator);
    case vkRounded64:
    case vkScaled64: {
        const auto extended = ExtendedValueOf(text, env);
        // Here the 80-bit bytes come before the stored ones, the reverse of the binary real call.
        return analysis::AnalyseRoundedInteger(type, text, extended.data(), stored, env.DecimalSeparator);
    }
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        return analysis::AnalyseText(type, text, stored, env);
    }
    // Reached only by a kind without a case above; the result has no lines and an empty Exact.
    return {};
}

}  // namespace

TValueAnalysis AnalyseValue(std::int32_t position, std::u16string_view text, const std::uint8_t* stored,
                            const TEncodingEnvironment& env) {
    const auto type = TypeAt(position);
    assert(type.has_value());
    return AnalyseType(*type, text, stored, env);
}

std::u16string_view LayoutName(TVariableKind kind) { return KindFacts(kind).LayoutName; }

std::u16string TypeDescription(const TTypeFacts& type) {
    // Signedness belongs to the type and not to its kind, so the kind's layout name cannot tell
    // it.
    if (KindFacts(type.Kind).Family == TKindFamily::WholeNumber)
        return type.Unsigned() ? u"celé číslo bez znaménka" : u"celé číslo se znaménkem";
    return std::u16string(LayoutName(type.Kind));
}

std::u16string TypeLine(const TTypeFacts& type) {
    const std::uint32_t size = KindFacts(type.Kind).StorageSize;
    std::u16string sizeText = analysis::Bytes(size);
    // A 2-byte whole number also shows 8 * 2 = 16 bits; other families show bytes alone.
    if (KindFacts(type.Kind).Family == TKindFamily::WholeNumber) sizeText += u", " + analysis::Bits(8 * size);
    return std::u16string(type.Name) + u" (" + sizeText + u"), " + TypeDescription(type);
}

// Labels must match exactly and the first match wins. Some depend on the input: for "$FFFFFFFF" a
// search for "Zadané číslo" finds nothing, because that line is then labelled "Zadaný vzor bitů".
std::optional<std::u16string> FindLine(const TValueAnalysis& analysis, std::u16string_view label) {
    for (const TAnalysisLine& line : analysis.Lines)
        if (line.Label == label) return line.Value;
    return std::nullopt;
}

}  // namespace bajty
