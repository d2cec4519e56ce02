// Laying out a worksheet and its key on A4 pages, and writing both as HTML.
#include "figures/WorksheetDocuments.h"

#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"
#include "figures/Diagram.h"
#include "figures/SvgWriter.h"
#include "figures/TextWrap.h"
#include "figures/ValueLines.h"

namespace bajty::figures {
namespace {

// Sizes are in points, 72 to the inch, in which an A4 page is 595 by 842. In all the layout below
// y grows down the page.
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 50;
// 595 less two margins of 50 leaves 495, the width that text, rules and the key's scaled diagrams
// share.
constexpr double kWidth = kPageWidth - 2 * kMargin;
// Blocks end at 842 - 50 - 14 = 778 at the latest, while the page number stands at y 802, so the
// two do not meet.
constexpr double kFooterRoom = 14;         // between the last line and the page number
// Holds for KeyDocument alone; KeyHtml writes the values whole, since a browser page has no fixed
// height.
constexpr std::size_t kAnalysisLines = 3;  // a value of the analysis is cut after these
constexpr std::size_t kCaptionLines = 4;
constexpr double kAnalysisSize = 7.5;  // the key's lines under each figure
constexpr double kKeyScale = 0.72;     // the key's diagrams, smaller than a figure of their own
constexpr TColor kGrey{90, 90, 90};
constexpr TColor kRule{170, 170, 170};

std::string U8(std::u16string_view text) { return Utf16ToUtf8(text); }

std::string SheetTitle(const TWorksheet& sheet) {
    return "Pracovní list: bajty v paměti, zadání " + std::to_string(sheet.Seed);
}
std::string KeyTitle(const TWorksheet& sheet) {
    return "Klíč k pracovnímu listu, zadání " + std::to_string(sheet.Seed);
}

// Goes into the pages and the HTML alike, so it is plain UTF-8 text; the HTML callers escape it
// themselves.
std::string Conditions(const TWorksheet& sheet) {
    return U8(analysis::Counted(sheet.Items.size(), u"úloha", u"úlohy", u"úloh") + u" · desetinný oddělovač " +
              analysis::Quoted(std::u16string(1, sheet.Separator)) + u" · kódová stránka " +
              analysis::DecimalUnsigned(sheet.CodePage) + u" · bajty se píší jako v okně programu: $0 $0 $C0 $3F");
}

// The variant holds one kind of shape at a time, so at most one branch acts. A new kind of shape
// would need a branch here and in AddScaled, or it would stay where its block was drawn.
void Shift(TShape& shape, double dy) {
    if (auto* rect = std::get_if<TRectShape>(&shape)) rect->Y += dy;
    if (auto* text = std::get_if<TTextShape>(&shape)) text->Y += dy;
    if (auto* line = std::get_if<TLineShape>(&shape))
        for (TPoint& point : line->Points) point.Y += dy;
}

// The shapes of a figure drawn at the origin, made smaller and put at (x, y) of a page.
void AddScaled(TPage& page, const TPage& figure, double scale, double x, double y) {
    // With scale 0.72, x 50 and y 100, the figure's point (100, 50) lands at (122, 136).
    const auto at = [&](TPoint p) { return TPoint{x + scale * p.X, y + scale * p.Y}; };
    // Each shape is copied, so the figure stays as it was and the copy can be moved into the page.
    // The order is kept, so what was drawn over something else still is.
    for (TShape shape : figure.Shapes) {
        if (auto* rect = std::get_if<TRectShape>(&shape)) {
            const TPoint corner = at({rect->X, rect->Y});
            *rect = TRectShape{corner.X,   corner.Y,     scale * rect->Width,      scale * rect->Height,
                               rect->Fill, rect->Stroke, scale * rect->StrokeWidth};
        }
        if (auto* text = std::get_if<TTextShape>(&shape)) {
            const TPoint origin = at({text->X, text->Y});
            text->X = origin.X;
            text->Y = origin.Y;
            // Size and pitch shrink with the positions; otherwise letters set to line up with the
            // diagram's cells would drift away from them.
            text->Size *= scale;
            text->Pitch *= scale;
        }
        if (auto* line = std::get_if<TLineShape>(&shape)) {
            for (TPoint& point : line->Points) point = at(point);
            line->Width *= scale;
        }
        page.Shapes.push_back(std::move(shape));
    }
}

// Blocks laid one under another, a new page where the next one would not fit.
class TFlow {
public:
    // The first page is made at once, so Place has a last page to add to.
    explicit TFlow(TDocument& document) : document_(document) { NewPage(); }

    // On a fresh page y_ is 50, which leaves 728 for blocks.
    bool Fits(double height) const { return y_ + height <= kPageHeight - kMargin - kFooterRoom; }

    // A block is drawn as if the page began at y 0, with its x already final, and moved down here.
    // The caller gives the height, because the shapes are not measured.
    void Place(TPage block, double height, double gap = 10) {
        // The second test keeps a block taller than a page from leaving an empty page before it:
        // on a fresh page it is placed as it is.
        if (!Fits(height) && y_ > kMargin) NewPage();
        for (TShape& shape : block.Shapes) {
            Shift(shape, y_);
            document_.Pages.back().Shapes.push_back(std::move(shape));
        }
        // The gap may carry y_ past the limit; then the next block simply begins a new page.
        y_ += height + gap;
    }

    // To be called once, after the last Place: the footer names the total of pages, which is not
    // known earlier.
    void Finish(const std::string& title) {
        const std::size_t count = document_.Pages.size();
        for (std::size_t i = 0; i < count; ++i)
            document_.Pages[i].Add(
                TTextShape{kPageWidth / 2, kPageHeight - kMargin + 10,
                           title + " · strana " + std::to_string(i + 1) + " z " + std::to_string(count), TFace::Sans,
                           7.5, kGrey, TAnchor::Middle});
    }

private:
    void NewPage() {
        document_.Pages.push_back(TPage{kPageWidth, kPageHeight, {}});
        y_ = kMargin;
    }

    // Held by reference, so the document must outlive the flow; both callers declare it first.
    TDocument& document_;
    double y_ = 0;
};

// Lines set from y on; returns the y below them.
double AddLines(TPage& page, double x, double y, const std::vector<std::string>& lines, TFace face, double size,
                TColor color) {
    for (const std::string& line : lines) {
        // The step comes before the line, so the y passed in is the top of the block and the y
        // returned is that of the last line. Two lines of size 10 from 0 stand at 13 and 26, and
        // 26 is returned. No lines give y back unchanged.
        y += size * 1.3;
        page.Add(TTextShape{x, y, line, face, size, color});
    }
    return y;
}

// A text wrapped to the page's width, from y on.
double AddLines(TPage& page, double x, double y, const std::string& text, TFace face, double size, TColor color,
                const TTextMeasure& measure) {
    return AddLines(page, x, y, WrapText(text, face, size, kWidth, kWidth, measure), face, size, color);
}

// Gives the block and, through height, the room it takes, for TFlow::Place. With title and
// conditions on one line each, the pupils' header is 19.5 + 2 + 11.05 + 24 + 8 = 64.55 high; the
// key's lacks the 24 of the name line.
TPage Header(const std::string& title, const std::string& conditions, bool forPupil, const TTextMeasure& measure,
             double& height) {
    TPage block;
    double y = AddLines(block, kMargin, 0, title, TFace::SansBold, 15, kBlack, measure);
    y = AddLines(block, kMargin, y + 2, conditions, TFace::Sans, 8.5, kGrey, measure);
    if (forPupil) {
        y += 24;
        block.Add(TTextShape{kMargin, y, "Jméno:", TFace::Sans, 10});
        block.Add(TLineShape{{{kMargin + 40, y + 2}, {kMargin + 300, y + 2}}, kRule, 0.6});
        block.Add(TTextShape{kMargin + 320, y, "Třída:", TFace::Sans, 10});
        block.Add(TLineShape{{{kMargin + 355, y + 2}, {kMargin + kWidth, y + 2}}, kRule, 0.6});
    }
    height = y + 8;
    return block;
}

std::string Numbered(std::size_t i, const std::u16string& question) {
    return std::to_string(i + 1) + ". " + U8(question);
}

}  // namespace

// Each task is one block, so a question is never parted from its writing lines. A question of one
// line takes 13.65 + 2 × 22 + 4 = 61.65.
TDocument SheetDocument(const TWorksheet& sheet, const TTextMeasure& measure) {
    TDocument document{SheetTitle(sheet), {}};
    TFlow flow(document);
    double height = 0;
    TPage header = Header(SheetTitle(sheet), Conditions(sheet), true, measure, height);
    flow.Place(std::move(header), height, 18);
    for (std::size_t i = 0; i < sheet.Items.size(); ++i) {
        TPage block;
        double y = AddLines(block, kMargin, 0, Numbered(i, sheet.Items[i].Answer.Question), TFace::Sans, 10.5, kBlack,
                            measure);
        for (int line = 0; line < 2; ++line) {
            y += 22;
            block.Add(TLineShape{{{kMargin + 14, y}, {kMargin + kWidth, y}}, kRule, 0.6});
        }
        flow.Place(std::move(block), y + 4, 14);
    }
    flow.Finish(SheetTitle(sheet));
    return document;
}

namespace {

struct TExplained {
    TDiagramContent Content;
    std::vector<TAnalysisLine> Lines;  // the analysis besides what the diagram's caption says
};

// Shows the answer's text as a variable in the engine's heap, then analyses the bytes at the
// address the view gives, so ShowVariable has to run first. The position must belong to a
// catalogue entry with a kind, and the text must give a view. Both key writers take their content
// from here, so they explain a task alike.
TExplained Explain(const TWorksheetItem& item, const teaching::TWorksheetEngine& engine) {
    const std::int32_t position = item.Answer.DiagramPosition;
    const TVariableKind kind = *CatalogueEntryAt(position).Kind;
    const auto view = ShowVariable(position, item.Answer.DiagramText, engine.Env);
    TExplained explained{DiagramContentOf(kind, position, item.Answer.DiagramText, *view, engine.Env), {}};
    const TValueAnalysis analysis =
        AnalyseValue(position, item.Answer.DiagramText, engine.Env.Heap.Resolve(view->BlockAddress), engine.Env);
    // Lines are matched by label alone: a caption line with the same label hides the analysis line
    // even if the values are worded differently.
    const auto inCaption = [&](const TAnalysisLine& line) {
        for (const TAnalysisLine& shown : explained.Content.Caption)
            if (shown.Label == line.Label) return true;
        return false;
    };
    for (const TAnalysisLine& line : analysis.Lines)
        if (line.Role == TLineRole::Other && !inCaption(line)) explained.Lines.push_back(line);
    return explained;
}

constexpr std::size_t kLinesKeptWithFigure = 3;  // a task breaks to the next page only below these
constexpr std::size_t kLinesContinued = 2;       // and never leaves fewer than these for it

// The same 1.3 step as in AddLines, 9.75 a line; if the two differed, the breaks would be reckoned
// for heights other than those drawn.
double AnalysisHeight(const std::vector<std::string>& lines) {
    return kAnalysisSize * 1.3 * static_cast<double>(lines.size());
}

// How many of the analysis' lines fit on the page under a head of height y, so that a break
// keeps enough on either side; 0 where the task had better begin a new page.
std::size_t LinesBeforeBreak(const TFlow& flow, double y, const std::vector<std::vector<std::string>>& analysis) {
    std::size_t fit = 0;
    // Counts whole entries, each of one to three wrapped lines, so a break never falls inside a
    // value.
    for (double height = y; fit < analysis.size() && flow.Fits(height + AnalysisHeight(analysis[fit])); ++fit)
        height += AnalysisHeight(analysis[fit]);
    // The inner min keeps the unsigned subtraction from wrapping: one entry gives 1 - 1 = 0. With
    // six entries of which five fit, fit becomes 4 and two go on.
    fit = std::min(fit, analysis.size() - std::min(analysis.size(), kLinesContinued));
    // Since three must stay and two must follow, an analysis of fewer than five entries is not
    // broken.
    return fit >= kLinesKeptWithFigure ? fit : 0;
}

// A task of the key: its question, answer and figure (head, height y) and its analysis. Where
// the whole task does not fit on the page, the analysis breaks to the next page, under the
// task's number; a task with too little room for the break begins a new page.
void PlaceTask(TFlow& flow, TPage head, double y, const std::vector<std::vector<std::string>>& analysis,
               std::size_t index) {
    // The 8 is the room down to the closing rule, the same as is added where the task is placed.
    double whole = y + 8;
    for (const auto& lines : analysis) whole += AnalysisHeight(lines);
    const std::size_t kept = flow.Fits(whole) ? analysis.size() : LinesBeforeBreak(flow, y, analysis);
    // Draws the entries from `from` up to but not including `to`, then the closing rule 8 below.
    // The y returned is that above the rule, so callers add the 8 to the height.
    const auto addLines = [&](TPage& page, double at, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            at = AddLines(page, kMargin, at, analysis[i], TFace::Sans, kAnalysisSize, kGrey);
        page.Add(TLineShape{{{kMargin, at + 8}, {kMargin + kWidth, at + 8}}, kRule, 0.5});
        return at;
    };
    // With kept 0 the whole task does not fit here, so Place itself turns the page. An empty
    // analysis comes here too, and gets just the rule.
    if (kept == 0 || kept == analysis.size()) {
        y = addLines(head, y, 0, analysis.size());
        flow.Place(std::move(head), y + 8, 12);
        return;
    }
    for (std::size_t i = 0; i < kept; ++i)
        y = AddLines(head, kMargin, y, analysis[i], TFace::Sans, kAnalysisSize, kGrey);
    // No rule and no gap: the task goes on over the page.
    flow.Place(std::move(head), y, 0);
    TPage rest;
    double at = AddLines(rest, kMargin, 0, {"Úloha " + std::to_string(index + 1) + " (pokračování)"}, TFace::SansBold,
                         9, kGrey) +
                2;
    at = addLines(rest, at, kept, analysis.size());
    // No page is asked for by name. The rest, with its heading of 13.7, is higher than what was
    // already too much for this page, so Place begins a new one.
    flow.Place(std::move(rest), at + 8, 12);
}

}  // namespace

// Each task is built as one head block, of question, answer and diagram, whose y grows as parts
// are added; PlaceTask then adds the analysis and decides on the page break.
TDocument KeyDocument(const TWorksheet& sheet, const teaching::TWorksheetEngine& engine, const TTextMeasure& measure) {
    TDocument document{KeyTitle(sheet), {}};
    TFlow flow(document);
    double height = 0;
    TPage header = Header(KeyTitle(sheet), Conditions(sheet), false, measure, height);
    flow.Place(std::move(header), height, 14);
    for (std::size_t i = 0; i < sheet.Items.size(); ++i) {
        const TWorksheetItem& item = sheet.Items[i];
        TPage block;
        double y = AddLines(block, kMargin, 0, Numbered(i, item.Answer.Question), TFace::Sans, 9, kGrey, measure);
        y = AddLines(block, kMargin, y + 2, "Odpověď: " + U8(item.Answer.Answer), TFace::SansBold, 10.5, kBlack,
                     measure);
        const TExplained explained = Explain(item, engine);
        // The diagram is drawn on a page of its own at the origin, up to 495 / 0.72 = 687.5 wide,
        // so that it is at most 495 wide once scaled.
        TPage figure;
        const TPlaced placed =
            DrawDiagram(figure, 0, 0, explained.Content, measure, false, kWidth / kKeyScale, kCaptionLines);
        AddScaled(block, figure, kKeyScale, kMargin, y + 6);
        // Has to match the 6 and the scale given to AddScaled, or the analysis would overlap the
        // diagram.
        y += 6 + kKeyScale * placed.Height;
        std::vector<std::vector<std::string>> analysis;
        for (const TAnalysisLine& line : explained.Lines)
            analysis.push_back(ValueLines(U8(line.Label + u": "), U8(line.Value), sheet.Separator, TFace::Sans,
                                          kAnalysisSize, kWidth, kWidth, measure, kAnalysisLines));
        PlaceTask(flow, std::move(block), y, analysis, i);
    }
    flow.Finish(KeyTitle(sheet));
    return document;
}

namespace {

// Written into the page itself, so the HTML needs no other file. In print a task is kept whole
// where it can be, and the rule after each dd puts every label and value on a line of their own.
constexpr const char* kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;max-width:50em;margin:2em auto;color:#000}"
    "h1{font-size:1.4em}.conditions{color:#555;font-size:.85em}"
    "ol li{margin-bottom:1.4em}.blank{border-bottom:1px solid #aaa;height:1.6em}"
    ".question{color:#444;font-size:.9em}.answer{font-weight:bold}"
    ".analysis{color:#444;font-size:.8em;margin:.3em 0}.analysis dt{font-weight:bold;display:inline}"
    ".analysis dd{display:inline;margin:0}.analysis dd::after{content:'';display:block}"
    "@media print{body{margin:0}li{break-inside:avoid}}";

// The title is escaped here but the body goes in as it is, so callers must escape each text they
// put into it.
std::string Html(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(title) +
           "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + Escaped(title) + "</h1>\n" + body +
           "</body>\n</html>\n";
}

}  // namespace

// The ordered list numbers the tasks, so Numbered is not used here.
std::string SheetHtml(const TWorksheet& sheet) {
    std::string body = "<p class=\"conditions\">" + Escaped(Conditions(sheet)) +
                       "</p>\n<p>Jméno: ______________________ Třída: ________</p>\n<ol>\n";
    for (const TWorksheetItem& item : sheet.Items)
        body +=
            "<li><p>" + Escaped(U8(item.Answer.Question)) + "</p><p class=\"blank\"></p><p class=\"blank\"></p></li>\n";
    return Html(SheetTitle(sheet), body + "</ol>\n");
}

std::string KeyHtml(const TWorksheet& sheet, const teaching::TWorksheetEngine& engine, const TTextMeasure& measure) {
    std::string body = "<p class=\"conditions\">" + Escaped(Conditions(sheet)) + "</p>\n<ol>\n";
    for (std::size_t i = 0; i < sheet.Items.size(); ++i) {
        const TWorksheetItem& item = sheet.Items[i];
        const TExplained explained = Explain(item, engine);
        TPage figure;
        // Drawn 4 in from the corner; the 8 added to both sizes below leaves the same edge on the
        // far sides, so outer strokes are not clipped.
        const TPlaced placed = DrawDiagram(figure, 4, 4, explained.Content, measure, false, 0, kCaptionLines);
        figure.Width = placed.Width + 8;
        figure.Height = placed.Height + 8;
        body += "<li><p class=\"question\">" + Escaped(U8(item.Answer.Question)) +
                "</p>\n<p class=\"answer\">Odpověď: " + Escaped(U8(item.Answer.Answer)) + "</p>\n" +
                SvgElement(figure, DiagramTitle(explained.Content), "f" + std::to_string(i + 1) + "c") +
                "<dl class=\"analysis\">";
        // The label's colon is added here, as KeyDocument adds it before wrapping.
        for (const TAnalysisLine& line : explained.Lines)
            body += "<dt>" + Escaped(U8(line.Label)) + ":</dt> <dd>" + Escaped(U8(line.Value)) + "</dd>";
        body += "</dl></li>\n";
    }
    return Html(KeyTitle(sheet), body + "</ol>\n");
}

}  // namespace bajty::figures
