// The explanation lines and the table of all types, laid out for a terminal.
#include "cli/AnalysisOutput.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/TextTable.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/RefusalMeaning.h"
#include "core/analysis/RowFieldNames.h"
#include "core/analysis/ValueAnalysis.h"

namespace bajty::cli {
namespace {

// The bytes of a text kind's table row beyond which it is cut.
constexpr std::size_t kShownTextBytes = 16;

// An empty text is named in words, since a pair of quotes with nothing between them would be easy
// to overlook.
std::u16string Heading(const TTypeFacts& type, std::u16string_view text) {
    return u"Rozbor: " + std::u16string(type.Name) + u", " +
           (text.empty() ? u"prázdný text" : u"zadaný text " + analysis::Quoted(text));
}

// Three answers, not two: an empty optional means exactness cannot be told, which must not read as
// "ne", so it is tested before the value is.
std::u16string ExactText(const std::optional<bool>& exact) {
    if (!exact) return u"—";
    return *exact ? u"ano" : u"ne";
}

// For a short text the first stored byte is its length, so only the bytes in use count, plus the
// length byte itself: length 3 gives 4 bytes, length 200 gives 201, cut to 16. The table's legend
// speaks of 15 bytes of text, so it has to change along with kShownTextBytes.
std::size_t ShownByteCount(TVariableKind kind, const std::uint8_t* stored) {
    if (kind == vkShortText) return std::min<std::size_t>(std::size_t{1} + stored[0], kShownTextBytes);
    return KindFacts(kind).StorageSize;
}

using TRow = std::vector<std::u16string>;

// The cells follow the heading row in FormatAllTypes. They start as placeholders and are filled in
// as each step succeeds, so a type that raises an Exception still gives a full row.
TRow RowOfType(const TTypeFacts& type, std::u16string_view text, const TEncodingEnvironment& env) {
    const std::u16string size = analysis::DecimalUnsigned(KindFacts(type.Kind).StorageSize);
    TRow row{std::u16string(type.Name) + u" (" + size + u" B)", u"—", u"", u"—"};
    try {
        const auto view = ShowVariable(type.Position, text, env);
        const std::uint8_t* stored = env.Heap.Resolve(view->BlockAddress);
        const std::size_t shown = ShownByteCount(type.Kind, stored);
        row[1] = analysis::HexBytes(stored, shown);
        // Marks a cut text only: length 15 fills the 16 bytes exactly and gets no mark, length 16
        // does.
        if (type.Kind == vkShortText && shown < std::size_t{1} + stored[0]) row[1] += u" …";
        const TValueAnalysis analysis = AnalyseValue(type.Position, text, stored, env);
        row[2] = analysis.StoredValue;
        row[3] = ExactText(analysis.Exact);
    } catch (const Exception& error) {
        // If storing raised, the bytes column still holds its dash; if the analysis raised, the
        // bytes are already there. Exactness stays a dash in both cases.
        row[2] = u"hlášení " + analysis::Quoted(error.Message());
    }
    return row;
}

}  // namespace

// Works on the block the display already made instead of storing the text again, so that block
// must not have been released from the heap yet.
std::string FormatExplanation(std::int32_t position, std::u16string_view text, const TMemoryView& view,
                              const TEncodingEnvironment& env) {
    const TValueAnalysis analysis = AnalyseValue(position, text, env.Heap.Resolve(view.BlockAddress), env);
    return Utf16ToUtf8(Heading(analysis.Type, text)) + "\n" + FormatAnalysisLines(analysis.Lines) +
           FormatRowFields(position, view);
}

std::string FormatAnalysisLines(const std::vector<TAnalysisLine>& lines) {
    std::string out;
    for (const TAnalysisLine& line : lines)
        out += "  " + Utf16ToUtf8(line.Label) + ": " + Utf16ToUtf8(line.Value) + "\n";
    return out;
}

// The position must be the one the view was made for, because it decides what a row's offset
// means.
std::string FormatRowFields(std::int32_t position, const TMemoryView& view) {
    // The same words the window's rows carry as tooltips.
    std::string out = "  Co obsahují zobrazené bajty:\n";
    for (const TMemoryRow& row : view.Rows) out += "    " + Utf16ToUtf8(RowFieldNames(position, row.Offset)) + "\n";
    return out;
}

// Built from the raised error alone, so it needs neither a view nor the heap.
std::string FormatRefusal(std::int32_t position, const Exception& error, char16_t separator) {
    return Utf16ToUtf8(RefusalAnalysisLine(*TypeAt(position), error, separator)) + "\n";
}

// What the table's columns say beyond their names.
constexpr std::string_view kTableLegend =
    "Přesně: ano = uložená hodnota je přesně zadané číslo, vzor bitů nebo text; ne = program hodnotu zaokrouhlil, "
    "zkrátil nebo změnil, nebo vzal jen část textu; — = u logické hodnoty to nelze říct, nebo program text odmítl.\n"
    "Bajty: bajty proměnné v pořadí adres (u ShortString bajt délky a nejvýše 15 bajtů textu); okno u typu Char "
    "ukazuje jen bajt 0.\n";

std::string FormatAllTypes(std::u16string_view text, const TEncodingEnvironment& env) {
    std::vector<TRow> rows = {{u"Typ", u"Bajty (v pořadí adres)", u"Uložená hodnota", u"Přesně"}};
    // Positions without a type are skipped. A refusal ends inside RowOfType, so the types after it
    // still get their rows.
    for (const auto& type : TypeNames)
        if (type) rows.push_back(RowOfType(*type, text, env));
    return (text.empty() ? std::string("Prázdný text") : "Text " + Utf16ToUtf8(analysis::Quoted(text))) +
           " ve všech typech proměnných (desetinný oddělovač " +
           Utf16ToUtf8(analysis::Quoted(std::u16string(1, env.DecimalSeparator))) + ", kódová stránka " +
           std::to_string(env.Ansi.CodePage()) + "):\n" + FormatTable(rows) + std::string(kTableLegend);
}

}  // namespace bajty::cli
