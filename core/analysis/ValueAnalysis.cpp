// Dispatch of the analysis to the family of each kind.
#include "core/analysis/ValueAnalysis.h"

#include <array>

#include "core/analysis/AnalysisFamilies.h"
#include "core/real/RealNumber.h"

namespace bajty {
namespace {

// The memory image of the 80-bit value the text reads as, which every real kind stores from.
std::array<std::uint8_t, 10> ExtendedValueOf(std::u16string_view text, const TEncodingEnvironment& env) {
    return Float80Bytes(ReadRealNumber(text, env.DecimalSeparator));
}

}  // namespace

TValueAnalysis AnalyseValue(TVariableKind kind, std::u16string_view text, const std::uint8_t* stored,
                            const TEncodingEnvironment& env) {
    switch (kind) {
    case vkBoolean:
        return analysis::AnalyseBoolean(text, stored);
    case vkInt8:
    case vkInt16:
    case vkInt32:
    case vkInt64:
        return analysis::AnalyseWholeNumber(kind, text, stored);
    case vkChar16:
        return analysis::AnalyseChar16(text, stored);
    case vkFloat32:
    case vkFloat48:
    case vkFloat64: {
        const auto extended = ExtendedValueOf(text, env);
        return analysis::AnalyseBinaryReal(kind, text, stored, env.DecimalSeparator, extended.data());
    }
    case vkFloat80:
        return analysis::AnalyseBinaryReal(kind, text, stored, env.DecimalSeparator);
    case vkRounded64:
    case vkScaled64: {
        const auto extended = ExtendedValueOf(text, env);
        return analysis::AnalyseRoundedInteger(kind, text, extended.data(), stored, env.DecimalSeparator);
    }
    case vkAnsiRef:
    case vkWideRef:
    case vkShortText:
        return analysis::AnalyseText(kind, text, stored, env);
    }
    return {};
}

std::u16string_view LayoutName(TVariableKind kind) { return KindFacts(kind).LayoutName; }

std::optional<std::u16string> FindLine(const TValueAnalysis& analysis, std::u16string_view label) {
    for (const TAnalysisLine& line : analysis.Lines)
        if (line.Label == label) return line.Value;
    return std::nullopt;
}

}  // namespace bajty
