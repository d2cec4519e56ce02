// A page of the teacher's material as shapes with real text, measured in points: what the
// diagrams and worksheets are built as, and what the SVG and PDF writers draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bajty::figures {

struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    bool operator==(const TColor&) const = default;
};

inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kPointerRed{220, 0, 0};

// Patterns that tell fields apart where colour is lost (black-and-white print).
enum class THatch { None, Diagonal, BackDiagonal, Cross, Horizontal, Vertical, Dots };

struct TFill {
    TColor Color = kWhite;
    THatch Hatch = THatch::None;
    TColor HatchColor = kBlack;
    bool operator==(const TFill&) const = default;
};

struct TPoint {
    double X = 0;
    double Y = 0;
};

struct TRectShape {
    TRectShape(double x, double y, double width, double height, std::optional<TFill> fill = std::nullopt,
               std::optional<TColor> stroke = std::nullopt, double strokeWidth = 0.5)
        : X(x), Y(y), Width(width), Height(height), Fill(fill), Stroke(stroke), StrokeWidth(strokeWidth) {}
    double X, Y, Width, Height;
    std::optional<TFill> Fill;
    std::optional<TColor> Stroke;
    double StrokeWidth;
};

// A polyline; Closed and Filled make it a polygon (an arrowhead).
struct TLineShape {
    TLineShape(std::vector<TPoint> points, TColor color, double width, bool dashed = false, bool closed = false,
               bool filled = false)
        : Points(std::move(points)), Color(color), Width(width), Dashed(dashed), Closed(closed), Filled(filled) {}
    std::vector<TPoint> Points;
    TColor Color;
    double Width;
    bool Dashed;
    bool Closed;
    bool Filled;
};

enum class TFace { Sans, SansBold, Mono, MonoBold };
enum class TAnchor { Start, Middle, End };

// One line of text; Y is its baseline.
struct TTextShape {
    TTextShape(double x, double y, std::string text, TFace face = TFace::Sans, double size = 10, TColor color = kBlack,
               TAnchor anchor = TAnchor::Start)
        : X(x), Y(y), Text(std::move(text)), Face(face), Size(size), Color(color), Anchor(anchor) {}
    double X, Y;
    std::string Text;  // UTF-8
    TFace Face;
    double Size;
    TColor Color;
    TAnchor Anchor;
    // Above 0: each character centred in a cell of this width, the first from X on, whatever the
    // reader's font advances (the bits of a byte, one to a cell of its field). Anchor is not used.
    double Pitch = 0;
};

using TShape = std::variant<TRectShape, TLineShape, TTextShape>;

struct TPage {
    double Width = 0;
    double Height = 0;
    std::vector<TShape> Shapes;

    template <typename T>
    void Add(T&& shape) {
        Shapes.emplace_back(std::in_place_type<std::decay_t<T>>, std::forward<T>(shape));
    }
};

// A document: its title (kept in the PDF's metadata and the SVG's title) and its pages.
struct TDocument {
    std::string Title;
    std::vector<TPage> Pages;
};

// How wide a text is in a face and size, in points: what the layout needs of a font.
class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;
    virtual double Width(const std::string& text, TFace face, double size) const = 0;
};

}  // namespace bajty::figures
