// The procedure and the short analysis, laid out for a terminal.
#include "cli/StepsOutput.h"

#include "cli/AnalysisOutput.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/steps/Steps.h"

namespace bajty::cli {
namespace {

// The lines a test asks for: the type, the number typed, the bits, the value stored and its
// error, without the exact digits that follow a rounded value.
bool IsShortLine(const TAnalysisLine& line) {
    if (line.Label.ends_with(u"přesně")) return false;
    if (line.Role != TLineRole::Other) return true;
    return line.Label == u"Typ" || line.Label.starts_with(u"Pole") || line.Label.starts_with(u"Dvojkově") ||
           line.Label.starts_with(u"Uloží se");
}

}  // namespace

std::string FormatSteps(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                        const TEncodingEnvironment& env) {
    const THandProcedure procedure = HandProcedure(position, text, env.Heap.Resolve(view.BlockAddress), env);
    std::string out;
    for (const std::u16string& line : procedure.Lines) out += Utf16ToUtf8(line) + "\n";
    return out;
}

std::string FormatShortExplanation(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                                   const TEncodingEnvironment& env) {
    const TValueAnalysis analysis = AnalyseValue(position, text, env.Heap.Resolve(view.BlockAddress), env);
    std::vector<TAnalysisLine> lines;
    for (const TAnalysisLine& line : analysis.Lines)
        if (IsShortLine(line)) lines.push_back(line);
    if (lines.size() <= 1) lines.push_back({u"Uložená hodnota", analysis.StoredValue});
    return Utf16ToUtf8(u"Stručný rozbor: " + std::u16string(analysis.Type.Name) + u", " +
                       (text.empty() ? u"prázdný text" : u"zadaný text " + analysis::Quoted(text))) +
           "\n" + FormatAnalysisLines(lines) + "  Celý rozbor vypíše --explain bez --short.\n";
}

}  // namespace bajty::cli
