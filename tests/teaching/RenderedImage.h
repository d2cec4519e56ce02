// Pictures of rendered output for the tests to look at: a PDF page through pdftoppm, an SVG
// through rsvg-convert, read back pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bajty::testing {

struct TPixel {
    int R = 0, G = 0, B = 0;
    bool IsRed() const { return R > 180 && G < 70 && B < 70; }
    bool IsReddish() const { return R > G + 25 && R > B + 25; }
    bool IsGreenish() const { return G > R + 15 && G > B + 5; }
    bool IsBluish() const { return B > R + 15; }
};

struct TImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
    TPixel At(double x, double y) const;  // in pixels
};

// A page of a PDF (the first unless told) at `scale` pixels per point; empty when pdftoppm fails.
TImage RenderPdf(const std::string& pdf, int scale, int page = 1);
int PdfPages(const std::string& pdf);

// A word of a PDF page as pdftotext finds it, in points from the page's top left corner.
struct TWordBox {
    std::string Text;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
std::vector<TWordBox> PdfWords(const std::string& pdf, int page);

// Where the eight digits of a byte's bits stray out of their cells, read from the pixels of a
// row of the bits column: its eight cells are the run of fill from about `left` on, found in a
// line of pixels from `top` to `bottom` (points) that no digit crosses; the digits are the runs
// of dark, colourless pixels. Empty when each digit lies inside its own cell.
std::string BitsOutsideTheirCells(const TImage& image, int scale, double left, double top, double bottom);
// An SVG at `scale` pixels per point (its units are points).
TImage RenderSvg(const std::string& svg, int scale);

// What a command prints, and its exit status.
struct TCommandResult {
    int Status = -1;
    std::string Out;
};
TCommandResult RunCommand(const std::string& command);

// A fresh file name in the test's temporary folder.
std::string TemporaryPath(const std::string& name);
std::string ReadWholeFile(const std::string& path);

}  // namespace bajty::testing
