// The explanation lines and the table of all kinds, laid out for a terminal.
#include "cli/AnalysisOutput.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/TextTable.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RowFieldNames.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::cli {
namespace {

// The bytes of a text kind's table row beyond which it is cut.
constexpr std::size_t kShownTextBytes = 16;

std::u16string Heading(TVariableKind kind, std::u16string_view text) {
    const std::uint32_t size = KindFacts(kind).StorageSize;
    return u"Rozbor: " + analysis::Widen(KindName(kind)) + u" (" + std::u16string(LayoutName(kind)) + u", " +
           analysis::Bytes(size) + u"), " + (text.empty() ? u"prázdný text" : u"text " + analysis::Quoted(text));
}

std::u16string ExactText(const std::optional<bool>& exact) {
    if (!exact) return u"—";
    return *exact ? u"ano" : u"ne";
}

std::size_t ShownByteCount(TVariableKind kind, const std::uint8_t* stored) {
    if (kind == vkShortText) return std::min<std::size_t>(std::size_t{1} + stored[0], kShownTextBytes);
    return KindFacts(kind).StorageSize;
}

using TRow = std::vector<std::u16string>;

TRow RowOfKind(TVariableKind kind, std::u16string_view text, const TEncodingEnvironment& env) {
    TRow row{analysis::Widen(KindName(kind)), std::u16string(LayoutName(kind)), u"—", u"", u"—"};
    const std::int32_t position = FirstPositionOf(kind);
    try {
        const auto view = ShowVariable(position, text, env);
        const std::uint8_t* stored = env.Heap.Resolve(view->BlockAddress);
        const std::size_t shown = ShownByteCount(kind, stored);
        row[2] = analysis::HexBytes(stored, shown);
        if (kind == vkShortText && shown < std::size_t{1} + stored[0]) row[2] += u" …";
        const TValueAnalysis analysis = AnalyseValue(kind, text, stored, env);
        row[3] = analysis.StoredValue;
        row[4] = ExactText(analysis.Exact);
    } catch (const Exception& error) {
        row[3] = u"chyba: " + ExceptionReportText(error.Message());
    }
    return row;
}

}  // namespace

std::string FormatExplanation(TVariableKind kind, std::u16string_view text, const TMemoryView& view,
                              const TEncodingEnvironment& env) {
    const TValueAnalysis analysis = AnalyseValue(kind, text, env.Heap.Resolve(view.BlockAddress), env);
    return Utf16ToUtf8(Heading(kind, text)) + "\n" + FormatAnalysisLines(analysis.Lines) + FormatRowFields(kind, view);
}

std::string FormatAnalysisLines(const std::vector<TAnalysisLine>& lines) {
    std::string out;
    for (const TAnalysisLine& line : lines)
        out += "  " + Utf16ToUtf8(line.Label) + ": " + Utf16ToUtf8(line.Value) + "\n";
    return out;
}

std::string FormatRowFields(TVariableKind kind, const TMemoryView& view) {
    // The same words the window's rows carry as tooltips.
    std::string out = "  Bity zobrazených bajtů:\n";
    for (const TMemoryRow& row : view.Rows) out += "    " + Utf16ToUtf8(RowFieldNames(kind, row.Offset)) + "\n";
    return out;
}

std::string FormatAllKinds(std::u16string_view text, const TEncodingEnvironment& env) {
    std::vector<TRow> rows = {{u"Druh", u"Formát", u"Bajty (v pořadí adres)", u"Uložená hodnota", u"Přesně"}};
    for (int kind = 0; kind < KindCount; ++kind) rows.push_back(RowOfKind(static_cast<TVariableKind>(kind), text, env));
    return "Text " + Utf16ToUtf8(analysis::Quoted(text)) + " ve všech druzích proměnných (desetinný oddělovač " +
           Utf16ToUtf8(analysis::Quoted(std::u16string(1, env.DecimalSeparator))) + "):\n" + FormatTable(rows);
}

}  // namespace bajty::cli
