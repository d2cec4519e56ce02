// The figures as a reader sees them: the real bajty-cli writes a PDF and an SVG, Debian's
// renderers draw them, and the test looks where a fault would show, then reads the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <tuple>

#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/TypeNames.h"
#include "figures/Diagram.h"
#include "figures/Fonts.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TestHeap.h"
#include "tests/teaching/RenderedImage.h"

namespace bajty::testing {
namespace {

constexpr int kScale = 2;  // pixels per point

// The layouts measured here keep fontconfig's caches; they are given back at the end, so that
// the leak checker of the sanitizer build sees only real leaks.
class TFontCaches : public ::testing::Environment {
public:
    void TearDown() override { figures::ReleaseFontCaches(); }
};
const ::testing::Environment* const kFontCaches = ::testing::AddGlobalTestEnvironment(new TFontCaches);

// Where the parts of the figure of (position, text) lie: the same layout the program draws.
figures::TDiagramGeometry GeometryOf(std::int32_t position, std::u16string_view text) {
    TTestHeap heap;
    const rtl::TCodePageConversion ansi(1250);
    const TEncodingEnvironment env{heap, ansi, u','};
    const auto view = ShowVariable(position, text, env);
    const auto content = figures::DiagramContentOf(*CatalogueEntryAt(position).Kind, position, text, *view, env);
    figures::TDiagramGeometry geometry;
    figures::DiagramPage(content, figures::TPangoMeasure(), &geometry);
    return geometry;
}

double RowMiddle(const figures::TDiagramGeometry& g, int row) { return g.RowsTop + g.RowHeight * (row + 0.5); }

// The share of the points on a horizontal run that pass a test.
template <typename Test>
double Share(const TImage& image, double x0, double x1, double y, Test test) {
    int hits = 0, all = 0;
    for (double x = x0; x <= x1; x += 1.0 / kScale, ++all) hits += test(image.At(x * kScale, y * kScale)) ? 1 : 0;
    return all == 0 ? 0 : static_cast<double>(hits) / all;
}

void ExpectFloat32Figure(const TImage& image, const figures::TDiagramGeometry& g) {
    ASSERT_GT(image.Width, 0);
    const auto red = [](TPixel p) { return p.IsRed(); };
    // The red arrow runs from the label to the first row, and only there.
    EXPECT_GT(Share(image, g.Left + 50, g.AddressX - 14, RowMiddle(g, 0), red), 0.9);
    EXPECT_EQ(Share(image, g.Left + 50, g.AddressX - 14, RowMiddle(g, 1), red), 0);
    // Its tip is just before the address column.
    EXPECT_TRUE(image.At((g.AddressX - 5) * kScale, RowMiddle(g, 0) * kScale).IsRed());
    // The sign's bracket stands in the first lane over the last byte (row 3, the highest
    // address), the fraction's in the same lane over the first bytes.
    const double lane = g.BracketsX + 1.5;
    EXPECT_GT(Share(image, lane, lane + 3, RowMiddle(g, 3), [](TPixel p) { return p.IsReddish(); }), 0.5);
    for (int row : {0, 1})
        EXPECT_GT(Share(image, lane, lane + 3, RowMiddle(g, row), [](TPixel p) { return p.IsGreenish(); }), 0.5)
            << "row " << row;
    // In the bits: the top bit of the last byte is the sign's, the next one the exponent's.
    const double band = g.RowsTop + 3 * g.RowHeight + g.RowHeight - 4.5;
    EXPECT_TRUE(image.At((g.BitsX + g.BitWidth / 2) * kScale, band * kScale).IsReddish());
    EXPECT_TRUE(image.At((g.BitsX + 1.5 * g.BitWidth) * kScale, band * kScale).IsBluish());
}

// The characters of each <text> of an SVG, its tspans joined, in the file's order.
std::vector<std::string> SvgTexts(const std::string& svg) {
    std::vector<std::string> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t end = svg.find("</text>", at);
        std::string text;
        bool inTag = false;
        for (std::size_t i = svg.find('>', at) + 1; i < end; ++i) {
            if (svg[i] == '<' || svg[i] == '>')
                inTag = svg[i] == '<';
            else if (!inTag)
                text += svg[i];
        }
        texts.push_back(text);
    }
    return texts;
}

class FigureTest : public ::testing::Test {
protected:
    TCliResult Draw(const std::string& option, const std::string& path, const std::string& position,
                    const std::string& text) {
        return RunCli({"--separator", ",", option, path, position, text});
    }
};

TEST_F(FigureTest, PdfShowsTheArrowTheBracketsAndTheWords) {
    const std::string pdf = TemporaryPath("single.pdf");
    const TCliResult run = Draw("--pdf", pdf, "13", "1,5");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    ExpectFloat32Figure(RenderPdf(pdf, kScale), GeometryOf(13, u"1,5"));

    const std::string words = RunCommand("pdftotext '" + pdf + "' -").Out;
    for (const char* word :
         {"Ukazatel", "Adresa", "00111111", "11000000", "$C0", "$3F", "znaménkový bit", "posun 127", "„1,5“", "Single"})
        EXPECT_NE(words.find(word), std::string::npos) << word << " in:\n" << words;
    // The analysis's own words for what was typed and stored.
    TTestHeap heap;
    const rtl::TCodePageConversion ansi(1250);
    const TEncodingEnvironment env{heap, ansi, u','};
    const auto view = ShowVariable(13, u"1,5", env);
    for (const TAnalysisLine& line : AnalyseValue(13, u"1,5", heap.Resolve(view->BlockAddress), env).Lines)
        if (line.Role != TLineRole::Other) {
            EXPECT_NE(words.find(Utf16ToUtf8(line.Label)), std::string::npos);
        }

    const std::string fonts = RunCommand("pdffonts '" + pdf + "'").Out;
    const auto lines = LinesOf(fonts);
    ASSERT_GT(lines.size(), 2u) << fonts;
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(" yes yes yes "), std::string::npos) << "not embedded: " << lines[i];
}

TEST_F(FigureTest, SvgShowsTheSameAndKeepsItsTextAsText) {
    const std::string svg = TemporaryPath("single.svg");
    const TCliResult run = Draw("--svg", svg, "13", "1,5");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    ExpectFloat32Figure(RenderSvg(svg, kScale), GeometryOf(13, u"1,5"));
    const std::string file = ReadWholeFile(svg);
    EXPECT_NE(file.find(">Ukazatel</text>"), std::string::npos);
    EXPECT_NE(file.find(">znaménkový bit</text>"), std::string::npos);
    // The bits are one text, each digit placed in its cell.
    const std::vector<std::string> texts = SvgTexts(file);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "00111111"), texts.end()) << file;
}

// A text may hold characters an XML file cannot (ESC, U+0001, U+FFFE): the picture is still one
// that every reader opens; the controls and the noncharacter are shown by their numbers, as
// bajty-cli shows them.
TEST_F(FigureTest, SvgOfATextWithControlCharactersIsStillWellFormed) {
    const std::string svg = TemporaryPath("controls.svg");
    const TCliResult run = Draw("--svg", svg, "22", "A\x1B[1m\x01\xEF\xBF\xBE");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_GT(RenderSvg(svg, 1).Width, 0) << "rsvg-convert refused the file";
    const std::string file = ReadWholeFile(svg);
    for (const char* forbidden : {"\x1B", "\x01", "\xEF\xBF\xBE"}) EXPECT_EQ(file.find(forbidden), std::string::npos);
    EXPECT_NE(file.find("A\u2039U+001B\u203A[1m\u2039U+0001\u203A\u2039U+FFFE\u203A"), std::string::npos) << file;
}

// Noncharacters are valid text, which the display stores: the figure takes them too, in PDF and
// in SVG, each shown by its number, and over an older figure it replaces it whole.
TEST_F(FigureTest, NoncharactersAreDrawnByTheirNumbers) {
    const std::string pdf = TemporaryPath("nonchar.pdf");
    const std::string svg = TemporaryPath("nonchar.svg");
    ASSERT_EQ(Draw("--pdf", pdf, "13", "1,5").ExitCode, 0);
    const std::string text = "A\xEF\xBF\xBF\xEF\xBF\xBE\xEF\xB7\x90\xF0\x9F\xBF\xBE";  // U+FFFF U+FFFE U+FDD0 U+1FFFE
    const TCliResult run = RunCli({"--separator", ",", "--pdf", pdf, "--svg", svg, "21", text});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string shown = "A‹U+FFFF›‹U+FFFE›‹U+FDD0›‹U+1FFFE›";
    const std::string words = RunCommand("pdftotext '" + pdf + "' -").Out;
    EXPECT_NE(words.find(shown), std::string::npos) << words;
    EXPECT_NE(RunCommand("pdfinfo '" + pdf + "'").Out.find(shown), std::string::npos);
    EXPECT_NE(ReadWholeFile(svg).find(shown), std::string::npos);
    EXPECT_GT(RenderSvg(svg, 1).Width, 0) << "rsvg-convert refused the file";
}

// The captions quote the text as typed: a run of blanks is stored byte for byte and shown so.
TEST_F(FigureTest, CaptionsKeepRunsOfBlanks) {
    const std::string svg = TemporaryPath("blanks.svg");
    const TCliResult run = Draw("--svg", svg, "22", "A  B");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string file = ReadWholeFile(svg);
    EXPECT_EQ(file.find("\u201EA B\u201C"), std::string::npos) << file;
    std::size_t quoted = 0;
    for (std::size_t at = file.find(">\u201EA  B\u201C</text>"); at != std::string::npos;
         at = file.find(">\u201EA  B\u201C</text>", at + 1))
        ++quoted;
    EXPECT_EQ(quoted, 2u) << file;  // what was typed, and what was stored
}

// Tab, CR and LF would draw as blanks or break the captions over one another in the PDF: the
// picture names them by their numbers, on one line.
TEST_F(FigureTest, ControlCharactersAreShownByTheirNumbers) {
    const std::string pdf = TemporaryPath("controls.pdf");
    const TCliResult run = Draw("--pdf", pdf, "22", "A\tB\r\nC");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string words = RunCommand("pdftotext '" + pdf + "' -").Out;
    const std::string shown = "\u201EA\u2039U+0009\u203AB\u2039U+000D\u203A\u2039U+000A\u203AC\u201C";
    std::size_t count = 0;
    for (std::size_t at = words.find(shown); at != std::string::npos; at = words.find(shown, at + 1)) ++count;
    EXPECT_EQ(count, 3u) << words;  // the title, what was typed and what was stored
}

// The value after a caption's label begins a blank after it as rsvg-convert draws them: a value
// laid out from a width the font does not really have ran into its label ("přesně:0,2999…").
TEST_F(FigureTest, EveryCaptionLabelStandsApartFromItsValue) {
    constexpr int kFine = 4;
    for (const auto& [position, text] : std::vector<std::pair<std::string, std::string>>{
             {"14", "-0,3"}, {"13", "0,1"}, {"15", "-1E4000"}, {"2", "-5"}, {"19", "č"}, {"20", "Ahoj"}}) {
        SCOPED_TRACE(position + " " + text);
        const std::string svg = TemporaryPath("caption.svg");
        ASSERT_EQ(Draw("--svg", svg, position, text).ExitCode, 0);
        // Each label with the value on its line: drawn once without the values, once without the labels.
        std::vector<std::string> lines = LinesOf(ReadWholeFile(svg));
        std::string labelsOnly, valuesOnly;
        std::vector<double> baselines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const bool label = line.find("font-weight=\"bold\"") != std::string::npos &&
                               line.find(":</text>") != std::string::npos && i + 1 < lines.size();
            const std::size_t yAt = line.find(" y=\"");
            const std::string y = label ? line.substr(yAt, line.find('"', yAt + 4) + 1 - yAt) : "";
            if (label && lines[i + 1].find(y) != std::string::npos) {
                baselines.push_back(std::atof(y.c_str() + 4));
                labelsOnly += line + "\n";
                valuesOnly += lines[++i] + "\n";
                continue;
            }
            labelsOnly += line + "\n";
            valuesOnly += line + "\n";
        }
        ASSERT_GE(baselines.size(), 2u) << ReadWholeFile(svg);
        std::ofstream(svg + "-labels.svg") << labelsOnly;
        std::ofstream(svg + "-values.svg") << valuesOnly;
        const TImage labels = RenderSvg(svg + "-labels.svg", kFine);
        const TImage values = RenderSvg(svg + "-values.svg", kFine);
        ASSERT_GT(labels.Width, 0);
        const auto dark = [](TPixel p) { return p.R < 160 && p.G < 160 && p.B < 160; };
        for (const double baseline : baselines) {
            double labelEnd = 0, valueStart = labels.Width;
            for (double y = baseline - 7; y <= baseline + 2; y += 0.25)
                for (int x = 0; x < labels.Width; ++x) {
                    if (dark(labels.At(x, y * kFine))) labelEnd = std::max(labelEnd, x / double(kFine));
                    if (dark(values.At(x, y * kFine))) valueStart = std::min(valueStart, x / double(kFine));
                }
            EXPECT_GT(valueStart - labelEnd, 1.5) << "the caption line at y " << baseline;
        }
    }
}

// Each digit of the bits lies in its own cell, in the PDF as in the SVG.
TEST_F(FigureTest, EachBitsDigitLiesInItsCell) {
    constexpr int kFine = 4;
    for (const auto& [position, text] : std::vector<std::pair<std::int32_t, std::string>>{
             {13, "-0,3"}, {15, "1E4000"}, {6, "-3"}, {19, "č"}, {22, "Ahoj"}}) {
        SCOPED_TRACE(std::to_string(position) + " " + text);
        const figures::TDiagramGeometry g = GeometryOf(position, *Utf8ToUtf16(text));
        const std::string pdf = TemporaryPath("bits.pdf");
        const std::string svg = TemporaryPath("bits.svg");
        ASSERT_EQ(Draw("--pdf", pdf, std::to_string(position), text).ExitCode, 0);
        ASSERT_EQ(Draw("--svg", svg, std::to_string(position), text).ExitCode, 0);
        const std::size_t rows = std::min<std::size_t>(KindFacts(*CatalogueEntryAt(position).Kind).StorageSize, 10);
        for (const TImage& image : {RenderPdf(pdf, kFine), RenderSvg(svg, kFine)}) {
            ASSERT_GT(image.Width, 0);
            for (std::size_t row = 0; row < rows; ++row) {
                const double top = g.RowsTop + g.RowHeight * static_cast<double>(row);
                EXPECT_EQ(BitsOutsideTheirCells(image, kFine, g.BitsX, top + 1, top + g.RowHeight - 7), "")
                    << "row " << row;
            }
        }
    }
}

TEST_F(FigureTest, AReferenceShowsItsHeapStringWithAnArrowToTheFirstCharacter) {
    const std::string pdf = TemporaryPath("reference.pdf");
    const TCliResult run = Draw("--pdf", pdf, "20", "čau");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string words = RunCommand("pdftotext '" + pdf + "' -").Out;
    for (const char* word : {"hlavička řetězce: velikost znaku (1 bajt)", "hlavička řetězce: délka (3 bajty)",
                             "ukončovací nula", "11101000", "$E8", "zbytek bloku"})
        EXPECT_NE(words.find(word), std::string::npos) << word << " in:\n" << words;
    const figures::TDiagramGeometry g = GeometryOf(20, u"čau");
    const TImage image = RenderPdf(pdf, kScale);
    // The arrow of the reference comes in on the row of the first character, which lies below
    // the ten rows of the block, a heading and the string's 8-byte header.
    const auto bluish = [](TPixel p) { return p.IsBluish() && p.B > 120; };
    double arrowY = 0;
    for (double y = RowMiddle(g, 10); y < image.Height / kScale && arrowY == 0; y += 0.5)
        if (Share(image, g.Left + 30, g.AddressX - 14, y, bluish) > 0.9) arrowY = y;
    ASSERT_GT(arrowY, 0) << "no arrow into the heap string";
    const TPixel firstCharacterBit = image.At((g.BitsX + g.BitWidth / 2) * kScale, (arrowY + 6) * kScale);
    EXPECT_TRUE(firstCharacterBit.IsGreenish())
        << firstCharacterBit.R << " " << firstCharacterBit.G << " " << firstCharacterBit.B;
}

// The label of the arrow from a reference to its string stands clear of the arrow: drawn once
// without the label and once with nothing else, no inked point of one is near the other's.
TEST_F(FigureTest, TheReferenceArrowsLabelStandsClearOfTheArrow) {
    constexpr int kFine = 4;
    for (const auto& [position, text] :
         std::vector<std::pair<std::string, std::string>>{{"20", "Łódź"}, {"21", "ab"}}) {
        SCOPED_TRACE(position + " " + text);
        const std::string svg = TemporaryPath("arrow.svg");
        ASSERT_EQ(Draw("--svg", svg, position, text).ExitCode, 0);
        std::string arrow, label;
        bool labelled = false;
        for (const std::string& line : LinesOf(ReadWholeFile(svg))) {
            const bool isLabel = line.find(">odkaz</text>") != std::string::npos;
            labelled = labelled || isLabel;
            if (!isLabel) arrow += line + "\n";
            if (isLabel || line.find("<text") == std::string::npos) label += line + "\n";
        }
        ASSERT_TRUE(labelled);
        std::ofstream(svg + "-arrow.svg") << arrow;
        std::ofstream(svg + "-label.svg") << label;
        const TImage withArrow = RenderSvg(svg + "-arrow.svg", kFine);
        const TImage withLabel = RenderSvg(svg + "-label.svg", kFine);
        ASSERT_GT(withArrow.Width, 0);
        // The label's own ink: dark blue in its picture, white in the other.
        const auto ink = [](TPixel p) { return p.IsBluish() && p.R < 120; };
        std::size_t labelPoints = 0;
        for (int y = kFine; y + kFine < withLabel.Height; ++y)
            for (int x = kFine; x + kFine < withLabel.Width; ++x) {
                if (!ink(withLabel.At(x, y)) || ink(withArrow.At(x, y))) continue;
                ++labelPoints;
                for (int dy = -kFine; dy <= kFine; ++dy)
                    for (int dx = -kFine; dx <= kFine; ++dx)
                        ASSERT_FALSE(ink(withArrow.At(x + dx, y + dy)))
                            << "the label touches the arrow at " << x / kFine << ", " << y / kFine;
            }
        EXPECT_GT(labelPoints, 50u);
    }
}

// A figure of a long text keeps a page that prints: its title takes more lines, each word kept,
// and a short text's title keeps one line.
TEST_F(FigureTest, ALongTextsTitleTakesMoreLinesNotAWiderPage) {
    const std::string text = "Příliš žluťoučký kůň úpěl ďábelské ódy a ještě mnohem víc textu, než se vejde na řádek";
    const std::string pdf = TemporaryPath("long.pdf");
    ASSERT_EQ(Draw("--pdf", pdf, "22", text).ExitCode, 0);
    const std::string info = RunCommand("pdfinfo '" + pdf + "'").Out;
    const std::size_t at = info.find("Page size:");
    ASSERT_NE(at, std::string::npos) << info;
    const double width = std::atof(info.c_str() + at + std::string("Page size:").size());
    const TCliResult shortOne = Draw("--pdf", pdf + "-short.pdf", "22", "Ahoj");
    ASSERT_EQ(shortOne.ExitCode, 0);
    const std::string shortInfo = RunCommand("pdfinfo '" + pdf + "-short.pdf'").Out;
    const double shortWidth =
        std::atof(shortInfo.c_str() + shortInfo.find("Page size:") + std::string("Page size:").size());
    EXPECT_LT(width, 1.3 * shortWidth) << info;
    std::string words;
    for (const TWordBox& word : PdfWords(pdf, 1)) words += word.Text + " ";
    EXPECT_NE(words.find("„" + text + "“ v proměnné typu ShortString"), std::string::npos) << words;
    // A short text's title stays on one line, its position too.
    for (const auto& [position, value] :
         std::vector<std::pair<std::string, std::string>>{{"12", "1E-40"}, {"17", "922337203685477,5807"}}) {
        ASSERT_EQ(Draw("--pdf", pdf, position, value).ExitCode, 0);
        const std::vector<TWordBox> title = PdfWords(pdf, 1);
        const auto last =
            std::find_if(title.begin(), title.end(), [](const TWordBox& w) { return w.Text == "pozice"; });
        ASSERT_TRUE(last != title.end() && last + 1 != title.end());
        EXPECT_EQ((last + 1)->Text, position);
        EXPECT_NEAR((last + 1)->Top, title.front().Top, 1) << value;
    }
}

// Byte, Word and Cardinal store the plain number; only the signed types store a two's complement.
TEST_F(FigureTest, TheBracketOfAWholeNumberSaysWhetherItIsSigned) {
    for (const auto& [position, text, label] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"3", "-5", "číslo (dvojkový doplněk)"},
                                                                        {"2", "-5", "číslo (dvojkový doplněk)"},
                                                                        {"7", "200", "číslo (bez znaménka)"},
                                                                        {"8", "65535", "číslo (bez znaménka)"},
                                                                        {"9", "$FFFFFFFE", "číslo (bez znaménka)"}}) {
        SCOPED_TRACE(position + " " + text);
        const std::string svg = TemporaryPath("whole.svg");
        ASSERT_EQ(Draw("--svg", svg, position, text).ExitCode, 0);
        const std::vector<std::string> texts = SvgTexts(ReadWholeFile(svg));
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end());
        const bool twosComplement = label.find("doplněk") != std::string::npos;
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "číslo (dvojkový doplněk)") != texts.end(), twosComplement);
    }
}

// ShortString's bytes past its text belong to the variable: never "the rest of the block".
TEST_F(FigureTest, AShortStringsUnusedBytesAreTheVariables) {
    const std::string svg = TemporaryPath("short.svg");
    const TCliResult run = Draw("--svg", svg, "22", "ñÅæ");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string file = ReadWholeFile(svg);
    EXPECT_NE(file.find(">nevyužité bajty proměnné (nezapsáno)</text>"), std::string::npos) << file;
    EXPECT_EQ(file.find("zbytek bloku"), std::string::npos);
}

TEST_F(FigureTest, TheAllKindsPageNamesEveryKind) {
    const std::string pdf = TemporaryPath("all.pdf");
    const TCliResult run = RunCli({"--separator", ",", "--all", "--pdf", pdf, "0,1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string words = RunCommand("pdftotext -layout '" + pdf + "' -").Out;
    for (const auto& type : TypeNames)
        if (type) {
            EXPECT_NE(words.find(Utf16ToUtf8(type->Name) + " ("), std::string::npos) << Utf16ToUtf8(type->Name);
        }
    EXPECT_NE(words.find("0,100000001490116119384765625"), std::string::npos) << words;
    // The column of the types is headed as in the terminal's table.
    const std::string heading = LinesOf(RunCli({"--separator", ",", "--all", "0,1"}).Out).at(1);
    EXPECT_EQ(heading.substr(0, heading.find(' ')), "Typ");
    EXPECT_NE(words.find("\nTyp "), std::string::npos) << words;
    EXPECT_EQ(words.find("Druh "), std::string::npos) << words;
    // The empty text in a reference is the null reference, in the glossary's words.
    for (const std::string& line : LinesOf(RunCli({"--all", ""}).Out))
        if (line.rfind("AnsiString ", 0) == 0 || line.rfind("UnicodeString ", 0) == 0) {
            EXPECT_NE(line.find(" nulový odkaz (nil) "), std::string::npos) << line;
        }
    EXPECT_NE(words.find("is not a valid integer"), std::string::npos);
}

// Every word of the all-kinds page lies inside its margins, the legend's last line and a long
// text's title too; its legend names only the fields of bytes it draws (a reference shows its
// four bytes there, not the rest of its block), and a ShortString longer than its boxes says
// that more bytes follow.
TEST_F(FigureTest, TheAllKindsPageKeepsItsMarginsAndNamesWhatItDraws) {
    constexpr double kWidth = 842, kHeight = 595, kMargin = 28;
    for (const auto& [text, longer] : std::vector<std::pair<std::string, bool>>{
             {"-0,3", false},
             {"-3", false},
             {"Žluťoučký kůň", true},
             {"922337203685477,5807", true},
             {"Příliš žluťoučký kůň úpěl ďábelské ódy a ještě mnohem víc textu", true}}) {
        SCOPED_TRACE(text);
        const std::string pdf = TemporaryPath("all-margins.pdf");
        ASSERT_EQ(RunCli({"--separator", ",", "--all", "--pdf", pdf, text}).ExitCode, 0);
        const std::vector<TWordBox> words = PdfWords(pdf, 1);
        ASSERT_FALSE(words.empty());
        bool reference = false;
        const TWordBox* shortString = nullptr;
        double valueColumn = kWidth;  // where the heading "Uložená hodnota" begins
        for (const TWordBox& word : words) {
            EXPECT_GE(word.Left, kMargin - 0.5) << word.Text;
            EXPECT_LE(word.Right, kWidth - kMargin + 0.5) << word.Text;
            EXPECT_LE(word.Bottom, kHeight - kMargin + 0.5) << word.Text;
            EXPECT_NE(word.Text, "zbytek");
            reference = reference || word.Text == "odkaz:";
            if (word.Text == "ShortString") shortString = &word;
            if (word.Text == "Uložená") valueColumn = std::min(valueColumn, word.Left);
        }
        EXPECT_TRUE(reference) << "the legend names the reference's field";
        ASSERT_NE(shortString, nullptr);
        // The row's own "…" stands in the bytes' column, before the value's.
        const auto ellipsis = std::find_if(words.begin(), words.end(), [&](const TWordBox& w) {
            return w.Text == "…" && std::abs(w.Top - shortString->Top) < 3 && w.Right < valueColumn;
        });
        EXPECT_EQ(ellipsis != words.end(), longer);
    }
    // The file's title and the help say what the page's heading says.
    const std::string kinds = "ve všech typech proměnných";
    EXPECT_NE(RunCommand("pdftotext '" + TemporaryPath("all-margins.pdf") + "' -").Out.find(kinds), std::string::npos);
    EXPECT_NE(RunCommand("pdfinfo '" + TemporaryPath("all-margins.pdf") + "'").Out.find(kinds), std::string::npos);
    EXPECT_NE(RunCli({"--help"}).Out.find("S --all: jedna stránka s TEXTEM " + kinds), std::string::npos);
}

TEST_F(FigureTest, RefusalsAndBadCommandLines) {
    const std::string pdf = TemporaryPath("refused.pdf");
    const TCliResult refused = Draw("--pdf", pdf, "2", "abc");
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Err, "''abc'' is not a valid integer value.\n");
    EXPECT_EQ(Draw("--pdf", pdf, "1", "x").ExitCode, 2);  // a position without a type
    EXPECT_EQ(RunCli({"--pdf", pdf, "13"}).ExitCode, 2);  // no TEXT
    EXPECT_EQ(RunCli({"--pdf", pdf, "--explain", "13", "1"}).ExitCode, 2);
    EXPECT_EQ(RunCli({"--html", pdf, "13", "1"}).ExitCode, 2);  // --html belongs to worksheets
    const TCliResult unwritable = Draw("--pdf", "/nonexistent/folder/x.pdf", "13", "1,5");
    EXPECT_EQ(unwritable.ExitCode, 1);
    EXPECT_EQ(unwritable.Err,
              "bajty-cli: soubor „/nonexistent/folder/x.pdf“ nelze zapsat: No such file or directory\n");
}

// The teacher's usage errors speak Czech as the rest of bajty-cli does, and point to --help.
TEST(TeachingUsage, EachRefusalSaysWhatIsWrongInCzech) {
    const std::string pdf = TemporaryPath("usage.pdf");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--worksheet"}, "bajty-cli: --worksheet potřebuje i --seed N"},
        {{"--worksheet", "--seed", "1", "--html", pdf},
         "bajty-cli: --worksheet potřebuje i --key KLÍČ, soubor s řešením"},
        {{"--check", "2", "1"}, "bajty-cli: --check potřebuje POZICE, TEXT a BAJTY"},
        {{"--svg"}, "bajty-cli: za --svg chybí hodnota"},
        {{"--worksheet", "--seed", "1", "--tasks", "99"}, "bajty-cli: počet úloh za --tasks musí být 1 až 60, ne „99“"},
        {{"--worksheet", "--seed", "1", "--positions", "1"},
         "bajty-cli: za --positions musí být pozice seznamu s typem oddělené čárkami, ne „1“"},
        {{"--pdf", pdf, "1", "x"}, "bajty-cli: na pozici 1 není v seznamu typů žádný typ"},
        {{"--check", "1", "x", "00"}, "bajty-cli: na pozici 1 není v seznamu typů žádný typ"},
        {{"--html", pdf, "13", "1"}, "bajty-cli: --html patří k --worksheet"},
        {{"--codepage", "9999", "--check", "20", "x", "00"},
         "bajty-cli: kódová stránka 9999 není v tomto systému k dispozici (k dispozici jsou například 1250, 1252 a 932)"},
    };
    for (const auto& [arguments, first] : cases) {
        SCOPED_TRACE(first);
        const TCliResult run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(LinesOf(run.Err), (std::vector<std::string>{first, "(nápověda: bajty-cli --help)"}));
    }
    const TCliResult badBytes = RunCli({"--check", "2", "1", "GG"});
    EXPECT_EQ(LinesOf(badBytes.Err).back(), "(nápověda: bajty-cli --help)");
    EXPECT_EQ(LinesOf(badBytes.Err).front().rfind("bajty-cli: BAJTY: „GG“", 0), 0u) << badBytes.Err;
    const TCliResult refused = RunCli({"--check", "2", "abc", "00"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(LinesOf(refused.Err).back(), "(--check potřebuje TEXT, který typ uloží)");
}

// The font libraries' state at the end differs from run to run: a run that asserted in them on its
// way out ended with SIGABRT after the page was written, about one in twenty.
TEST_F(FigureTest, EveryRunEndsAsItsPageDoes) {
    const std::string pdf = TemporaryPath("again.pdf");
    for (int run = 0; run < 40; ++run) {
        const TCliResult drawn = Draw("--pdf", pdf, "13", "1,5");
        ASSERT_EQ(drawn.ExitCode, 0) << "run " << run << ", signal " << drawn.Signal << ": " << drawn.Err;
        const TCliResult refused = Draw("--pdf", "/nonexistent/folder/x.pdf", "13", "1,5");
        ASSERT_EQ(refused.ExitCode, 1) << "run " << run << ", signal " << refused.Signal << ": " << refused.Err;
    }
}

}  // namespace
}  // namespace bajty::testing
