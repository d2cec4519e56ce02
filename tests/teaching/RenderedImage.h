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

// The first page of a PDF at `scale` pixels per point; empty when pdftoppm fails.
TImage RenderPdf(const std::string& pdf, int scale);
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
