// SVG by hand: a handful of elements, numbers with two decimals, so that a page always
// gives the same file.
#include "figures/SvgWriter.h"

#include <cstdio>

#include "figures/DrawnText.h"
#include "figures/Fonts.h"
#include "figures/Hatches.h"

namespace bajty::figures {
namespace {

// Two decimals with trailing zeros dropped: 12.50 gives 12.5 and 100.00 gives 100, the point
// ending the stripping before the zeros of the whole part. A tiny negative value prints as -0.00,
// shrinks to -0 and is written as 0.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string Color(TColor color) {
    // Room for exactly the hash sign, six hex digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.R, color.G, color.B);
    return text;
}

std::string RectAttributes(double x, double y, double w, double h) {
    return "x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) + "\" height=\"" + Number(h) + "\"";
}

// Appends elements to a string owned by the caller, which must outlive this object. One object
// serves one <svg> element, and its counter gives each hatched rectangle a clip path id of its
// own: c0, c1 and so on for the prefix c.
class TSvg {
public:
    TSvg(std::string& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

    void Draw(const TRectShape& rect) {
        const std::string box = RectAttributes(rect.X, rect.Y, rect.Width, rect.Height);
        if (rect.Fill) {
            // Elements are painted in file order, so fill, hatch and outline are written in that
            // order and the outline ends on top.
            out_ += "<rect " + box + " fill=\"" + Color(rect.Fill->Color) + "\"/>\n";
            Hatch(rect, *rect.Fill);
        }
        if (rect.Stroke)
            out_ += "<rect " + box + " fill=\"none\" stroke=\"" + Color(*rect.Stroke) + "\" stroke-width=\"" +
                    Number(rect.StrokeWidth) + "\"/>\n";
    }

    void Draw(const TLineShape& line) {
        std::string points;
        for (const TPoint& p : line.Points) points += (points.empty() ? "" : " ") + Number(p.X) + "," + Number(p.Y);
        // A polygon joins its last point to the first by itself, so the first point is not
        // repeated.
        const char* element = line.Closed ? "polygon" : "polyline";
        out_ += std::string("<") + element + " points=\"" + points + "\"";
        // A filled shape gets no stroke, so its Width and Dashed have no effect, as in the PDF.
        if (line.Filled)
            out_ += " fill=\"" + Color(line.Color) + "\"/>\n";
        else
            out_ += " fill=\"none\" stroke=\"" + Color(line.Color) + "\" stroke-width=\"" + Number(line.Width) + "\"" +
                    (line.Dashed ? " stroke-dasharray=\"3 2\"" : "") + "/>\n";
    }

    void Draw(const TTextShape& text) {
        // With a pitch the Anchor of the shape is ignored: the <text> carries no x, each <tspan>
        // from Cells has its own, and all of them inherit the middle anchor. A start anchor is the
        // SVG default and is left out. The preserved space keeps runs of blanks as typed.
        const TAnchor anchorAt = text.Pitch > 0 ? TAnchor::Middle : text.Anchor;
        const char* anchor = anchorAt == TAnchor::Middle ? "middle" : anchorAt == TAnchor::End ? "end" : "start";
        out_ += "<text" + (text.Pitch > 0 ? std::string() : " x=\"" + Number(text.X) + "\"") + " y=\"" +
                Number(text.Y) + "\" font-family=\"" + FamilyOf(text.Face) + ", sans-serif\" font-size=\"" +
                Number(text.Size) + "\"" + (IsBold(text.Face) ? " font-weight=\"bold\"" : "") + " fill=\"" +
                Color(text.Color) + "\"" +
                (anchorAt == TAnchor::Start ? "" : std::string(" text-anchor=\"") + anchor + "\"") +
                " xml:space=\"preserve\">" + (text.Pitch > 0 ? Cells(text) : Escaped(text.Text)) + "</text>\n";
    }

private:
    // A character to each cell, every one a chunk of its own centred there: the text reads as one
    // word, and a reader's font of another advance still puts each character in its cell.
    static std::string Cells(const TTextShape& text) {
        std::string out;
        double middle = text.X + text.Pitch / 2;
        for (std::size_t i = 0; i < text.Text.size(); middle += text.Pitch) {
            std::size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with the byte
            // before them: C3 A9 is one cell, not two. Cutting between them would put broken UTF-8
            // in the file.
            while (i + length < text.Text.size() && (static_cast<unsigned char>(text.Text[i + length]) & 0xC0) == 0x80)
                ++length;
            out += "<tspan x=\"" + Number(middle) + "\">" + Escaped(text.Text.substr(i, length)) + "</tspan>";
            i += length;
        }
        return out;
    }

    void Hatch(const TRectShape& rect, const TFill& fill) {
        if (fill.Hatch == THatch::None) return;
        // Ids are shared by a whole HTML document, so the prefix must differ between figures
        // placed in one; a repeated id could clip a hatch by another figure's rectangle.
        const std::string id = prefix_ + std::to_string(clips_++);
        out_ += "<clipPath id=\"" + id + "\"><rect " + RectAttributes(rect.X, rect.Y, rect.Width, rect.Height) +
                "/></clipPath>\n<g clip-path=\"url(#" + id + ")\" stroke=\"" + Color(fill.HatchColor) +
                "\" stroke-width=\"" + Number(kHatchWidth) + "\" fill=\"" + Color(fill.HatchColor) + "\">";
        for (const TSegment& s : HatchSegments(fill.Hatch, rect.X, rect.Y, rect.Width, rect.Height)) {
            // The group sets both stroke and fill for lines and dots alike; a dot switches the
            // stroke off, which would otherwise enlarge it beyond kDotRadius.
            if (fill.Hatch == THatch::Dots)
                out_ += "<circle cx=\"" + Number(s.From.X) + "\" cy=\"" + Number(s.From.Y) + "\" r=\"" +
                        Number(kDotRadius) + "\" stroke=\"none\"/>";
            else
                out_ += "<line x1=\"" + Number(s.From.X) + "\" y1=\"" + Number(s.From.Y) + "\" x2=\"" + Number(s.To.X) +
                        "\" y2=\"" + Number(s.To.Y) + "\"/>";
        }
        out_ += "</g>\n";
    }

    std::string& out_;
    std::string prefix_;
    int clips_ = 0;
};

}  // namespace

// XML 1.0 has no place for most control characters and for U+FFFE and U+FFFF, not even as
// references, and a reader refuses the whole file for one of them: a control character stands
// in the file as its picture (U+241B for ESC), a noncharacter by its number, as the PDF has it.
std::string Escaped(const std::string& typed) {
    const std::string text = DrawnText(typed);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Compared as unsigned, since where char is signed the bytes of non-ASCII characters are
        // negative and would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
            out += {'\xE2', '\x90', static_cast<char>(0x80 + byte)};
        else
            out += c;
    }
    return out;
}

std::string SvgElement(const TPage& page, const std::string& title, const std::string& idPrefix) {
    // The viewBox repeats the page size without the unit, which makes one user unit one point, so
    // shapes keep their coordinates unchanged.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(page.Width) + "pt\" height=\"" +
                      Number(page.Height) + "pt\" viewBox=\"0 0 " + Number(page.Width) + " " + Number(page.Height) +
                      "\">\n<title>" + Escaped(title) + "</title>\n";
    TSvg svg(out, idPrefix);
    // The visit picks the Draw overload by the type of the shape; a new kind of shape does not
    // compile until TSvg can draw it.
    for (const TShape& shape : page.Shapes) std::visit([&svg](const auto& s) { svg.Draw(s); }, shape);
    return out + "</svg>\n";
}

std::string SvgFile(const TPage& page, const std::string& title) {
    // The XML declaration is added only here, because SvgElement is also meant for use inside
    // HTML, where it has no place.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SvgElement(page, title);
}

}  // namespace bajty::figures
