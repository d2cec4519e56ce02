// The table of all kinds as a landscape A4 page.
#include "figures/AllKinds.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/MemoryView.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"
#include "figures/Diagram.h"
#include "figures/TextWrap.h"
#include "figures/ValueLines.h"

namespace bajty::figures {
namespace {

// Draws one text stored in each listed type as a table on a fixed landscape page, by adding shapes
// to a TPage from the title down. AllKindsPage walks the type list and gives each type a row; the
// row stores the text through ShowVariable, reads the bytes back from env.Heap and draws them as
// boxes. The rows share one legend, which collects the field roles they meet, so it is drawn after
// the last row. A text that a type refuses becomes a message in that row and the page goes on.
constexpr double kPageWidth = 842;
constexpr double kPageHeight = 595;
constexpr double kMargin = 28;
// Rows begin at 28 + 34 + 10 = 72, so 20 of them end at 532; a second legend line then starts at
// 532 + 4 + 15 = 551 and ends at 561, just inside the bottom margin at 567. A larger pitch or one
// more row breaks this.
constexpr double kRowPitch = 23;  // 20 rows and a legend of two lines above the bottom margin
constexpr double kBoxWidth = 25;
constexpr double kBoxHeight = 21;
constexpr double kSliverTop = 11;  // the bits' slivers below the hex digits
constexpr double kKindX = kMargin;
constexpr double kLayoutX = kMargin + 106;
constexpr double kBytesX = kMargin + 258;
constexpr double kValueX = kBytesX + 10 * kBoxWidth + 12;
constexpr const char* kExactHeading = "Přesně";
constexpr double kSize = 8.5;
constexpr TColor kGrey{110, 110, 110};

std::string U8(std::u16string_view text) { return Utf16ToUtf8(text); }

// The last column ends at the right margin with its heading, the widest of its words.
double ExactX(const TTextMeasure& measure) {
    return kPageWidth - kMargin - measure.Width(kExactHeading, TFace::SansBold, kSize);
}

// A byte as a box: its hex digits above, its eight bits below as slivers in their fields' fills.
void DrawByteBox(TPage& page, double x, double y, std::uint8_t value, std::size_t offset,
                 const std::vector<TDiagramField>& fields) {
    const double sliver = kBoxWidth / 8;
    // Bit 7 goes first and leftmost, so the slivers read like a written binary number.
    for (int bit = 7; bit >= 0; --bit) {
        // Fields number their bits through the whole variable, from bit 0 of the byte at the
        // lowest address: bit 3 of byte 2 is 19.
        const unsigned number = static_cast<unsigned>(offset * 8 + static_cast<std::size_t>(bit));
        TFill fill;
        // The search runs on after a match, so the later of two overlapping fields would win; a
        // bit in no field keeps the default fill.
        for (const TDiagramField& field : fields)
            if (number >= field.Low && number <= field.High) fill = FillOf(field.Role);
        page.Add(TRectShape{x + (7 - bit) * sliver, y + kSliverTop, sliver, kBoxHeight - kSliverTop, fill});
    }
    // The frame has no fill, which leaves the slivers visible inside it.
    page.Add(TRectShape{x, y, kBoxWidth, kBoxHeight, std::nullopt, kGrey});
    page.Add(TTextShape{x + kBoxWidth / 2, y + 8.5, U8(HexText(value).substr(2)), TFace::Mono, kSize, kBlack,
                        TAnchor::Middle});
}

struct TLegendItem {
    TFieldRole Role;
    std::string Name;
};

// Keeps one entry per role, named by the first field that brings it. The label is cut before " (",
// because the details there differ by type: "znaky (5 bajtů)" is remembered as "znaky". A label
// without a bracket stays whole, as find then returns npos.
void Remember(std::vector<TLegendItem>& legend, const TDiagramField& field) {
    for (const TLegendItem& item : legend)
        if (item.Role == field.Role) return;
    legend.push_back({field.Role, field.Label.substr(0, field.Label.find(" ("))});
}

// A short text shows its length byte and the characters in use, up to MaxRowCount: a stored length
// of 3 gives 4 bytes. Other kinds show their full storage size, without that cap.
std::size_t ShownBytes(TVariableKind kind, const std::uint8_t* stored) {
    if (kind == vkShortText) return std::min<std::size_t>(std::size_t{1} + stored[0], MaxRowCount);
    return KindFacts(kind).StorageSize;
}

// The name and layout are drawn before the text is stored, so they appear for a refused text too.
// The try block only fills value and exact, and both outcomes share the drawing after it.
void DrawTypeRow(TPage& page, double y, const TTypeFacts& type, std::u16string_view text,
                 const TEncodingEnvironment& env, const TTextMeasure& measure, std::vector<TLegendItem>& legend) {
    const std::u16string size = analysis::DecimalUnsigned(KindFacts(type.Kind).StorageSize);
    page.Add(TTextShape{kKindX, y + 10, U8(std::u16string(type.Name) + u" (" + size + u" B)"), TFace::SansBold, kSize});
    const double layoutWidth = kBytesX - kLayoutX - 8;
    std::vector<std::string> layout =
        WrapText(U8(TypeDescription(type)), TFace::Sans, kSize - 1, layoutWidth, layoutWidth, measure);
    // Baselines lie at y + 10 and y + 19.5; a third line at y + 29 would fall into the next row,
    // which starts at y + 23.
    if (layout.size() > 2) {
        layout.resize(2);
        layout[1] += " …";
    }
    for (std::size_t i = 0; i < layout.size(); ++i)
        page.Add(TTextShape{kLayoutX, y + 10 + 9.5 * static_cast<double>(i), layout[i], TFace::Sans, kSize - 1});
    std::string value;
    std::string exact = "—";
    try {
        const auto view = ShowVariable(type.Position, text, env);
        const std::uint8_t* stored = env.Heap.Resolve(view->BlockAddress);
        const std::size_t shown = ShownBytes(type.Kind, stored);
        const std::vector<TDiagramField> fields = FieldsOfVariable(type, stored, static_cast<std::uint32_t>(shown));
        for (const TDiagramField& field : fields) Remember(legend, field);
        // A text longer than the boxes: the last box's room says that more bytes follow.
        const bool more = type.Kind == vkShortText && shown < std::size_t{1} + stored[0];
        // One slot is given up for the "…", so the row never grows wider than MaxRowCount boxes.
        const std::size_t boxes = more ? shown - 1 : shown;
        for (std::size_t i = 0; i < boxes; ++i)
            DrawByteBox(page, kBytesX + kBoxWidth * static_cast<double>(i), y, stored[i], i, fields);
        if (more)
            page.Add(TTextShape{kBytesX + kBoxWidth * (static_cast<double>(boxes) + 0.5), y + 10, "…", TFace::Sans,
                                kSize, kBlack, TAnchor::Middle});
        const TValueAnalysis analysis = AnalyseValue(type.Position, text, stored, env);
        value = U8(analysis::VisibleText(analysis.StoredValue));
        // Exact may be absent, and then the dash set above stays; a present false gives "ne".
        if (analysis.Exact) exact = *analysis.Exact ? "ano" : "ne";
    } catch (const Exception& error) {
        // The refusal text takes the place of the stored value. Exceptions of other types pass
        // through and end the page.
        value = "hlášení " + U8(analysis::Quoted(analysis::VisibleText(error.Message())));
        page.Add(TTextShape{kBytesX, y + 10, "—", TFace::Sans, kSize, kGrey});
    }
    const double exactX = ExactX(measure);
    const double width = exactX - kValueX - 10;
    // At most two lines are asked for: the second baseline, y + 20, is the last that fits the row
    // pitch of 23.
    const std::vector<std::string> lines =
        ValueLines("", value, env.DecimalSeparator, TFace::Mono, kSize - 0.5, width, width, measure, 2);
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.Add(TTextShape{kValueX, y + 10 + 10 * static_cast<double>(i), lines[i], TFace::Mono, kSize - 0.5});
    page.Add(TTextShape{exactX, y + 10, exact, TFace::Sans, kSize});
}

void DrawLegend(TPage& page, double y, const std::vector<TLegendItem>& legend, const TTextMeasure& measure) {
    double x = kMargin;
    for (const TLegendItem& item : legend) {
        const double width = measure.Width(item.Name, TFace::Sans, kSize);
        // The break is decided before drawing: 16 is the swatch of 12 and a gap of 4, and the name
        // must end by the right margin.
        if (x + 16 + width > kPageWidth - kMargin) {
            x = kMargin;
            y += 15;
        }
        page.Add(TRectShape{x, y, 12, 10, FillOf(item.Role), InkOf(item.Role)});
        page.Add(TTextShape{x + 16, y + 8.5, item.Name, TFace::Sans, kSize, kBlack});
        x += 16 + width + 18;
    }
}

// The title between the margins: smaller for a long text, and the text shortened with "…" where
// even that does not make room.
TTextShape Title(std::u16string_view text, const TEncodingEnvironment& env, const TTextMeasure& measure) {
    constexpr double kSizes[] = {13, 10};
    const double room = kPageWidth - 2 * kMargin;
    const auto title = [&](std::u16string_view shown, bool cut) {
        const std::u16string quoted = analysis::Quoted(std::u16string(shown) + (cut ? u"…" : u""));
        // The test is on the whole text, not on the shortened one, so a text cut down to nothing
        // is still not announced as empty.
        return U8((text.empty() ? u"Prázdný text" : u"Text " + quoted) +
                  u" ve všech typech proměnných (desetinný oddělovač " +
                  analysis::Quoted(std::u16string(1, env.DecimalSeparator)) + u", kódová stránka " +
                  analysis::DecimalUnsigned(env.Ansi.CodePage()) + u")");
    };
    // The room is 786: a title 1000 wide at size 13 gets 13 × 0.786, about 10.2, while one 1572
    // wide would need 6.5 and is held at 10. A short title gives a ratio above 1 and is held at
    // 13.
    const double fitting = room / measure.Width(title(text, false), TFace::SansBold, kSizes[0]);
    const double size = std::clamp(kSizes[0] * fitting, kSizes[1], kSizes[0]);
    std::u16string_view shown = text;
    bool cut = false;
    // Each pass measures the title with the "…" already in it, so the final one fits with its
    // mark. An empty text skips the loop.
    while (!shown.empty() && measure.Width(title(shown, cut), TFace::SansBold, size) > room) {
        // The size test keeps the removal of two units within the view when a lone low surrogate
        // is all that is left.
        const bool pairEnds = shown.size() > 1 && shown.back() >= 0xDC00 && shown.back() <= 0xDFFF;  // keep pairs whole
        shown.remove_suffix(pairEnds ? 2 : 1);
        cut = true;
    }
    return TTextShape{kMargin, kMargin + 12, title(shown, cut), TFace::SansBold, size, kBlack};
}

}  // namespace

TPage AllKindsPage(std::u16string_view text, const TEncodingEnvironment& env, const TTextMeasure& measure) {
    TPage page{kPageWidth, kPageHeight, {}};
    page.Add(Title(text, env, measure));
    const double headingY = kMargin + 34;
    for (const auto& [x, heading] : {std::pair{kKindX, "Typ"},
                                     {kLayoutX, "Formát"},
                                     {kBytesX, "Bajty (v pořadí adres)"},
                                     {kValueX, "Uložená hodnota"},
                                     {ExactX(measure), kExactHeading}})
        page.Add(TTextShape{x, headingY, heading, TFace::SansBold, kSize, kBlack});
    page.Add(TLineShape{{{kMargin, headingY + 4}, {kPageWidth - kMargin, headingY + 4}}, kGrey, 0.5});
    std::vector<TLegendItem> legend;
    double y = headingY + 10;
    for (const auto& type : TypeNames) {
        // A list position without a type is passed over before y moves, so it leaves no gap in the
        // table.
        if (!type) continue;
        DrawTypeRow(page, y, *type, text, env, measure, legend);
        y += kRowPitch;
    }
    DrawLegend(page, y + 4, legend, measure);
    return page;
}

}  // namespace bajty::figures
