// Rendering with the Debian tools a reader would use, and reading the pixels back with cairo.
#include "tests/teaching/RenderedImage.h"

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bajty::testing {
namespace {

// Runs the command-line renderers through a shell, reads the PNG files they leave behind into
// plain RGB pixels, and measures those pixels. RenderPdf and RenderSvg write a picture beside
// their input and hand it to FromPng, so a failed command and an unreadable picture both end as an
// image of width 0. PdfWords and PdfPages parse what the tools print instead.
// BitsOutsideTheirCells joins the two: it takes a word's box in points and looks at the rendered
// page in pixels, so its `scale` must be the one the page was rendered with.
TImage FromPng(const std::string& path) {
    TImage image;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image.Width = cairo_image_surface_get_width(surface);
        image.Height = cairo_image_surface_get_height(surface);
        // Rows may be padded, so a row's start is found by the stride and not by 4 * Width.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                // ARGB32 in native order, premultiplied; the pictures are opaque or white behind.
                std::uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + 4 * x, 4);
                const std::uint32_t alpha = pixel >> 24;
                const auto channel = [&](int shift) {
                    const std::uint32_t c = (pixel >> shift) & 0xFF;
                    // The colour is already multiplied by alpha, so only the white showing through
                    // is added: c = 64 at alpha 128 gives 64 + 127 = 191.
                    return static_cast<std::uint8_t>(c + (255 - alpha));  // composed over white
                };
                image.Rgb.push_back(channel(16));
                image.Rgb.push_back(channel(8));
                image.Rgb.push_back(channel(0));
            }
    }
    // Cairo returns a surface object on failure too, so this runs on both paths.
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

TPixel TImage::At(double x, double y) const {
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    // Outside the picture the answer is the default pixel, which is black and not white.
    if (px < 0 || py < 0 || px >= Width || py >= Height) return {};
    const std::size_t i =
        3 * (static_cast<std::size_t>(py) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(px));
    return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

// Only standard output is captured. Status stays -1 when the pipe can't be opened, and is -1 too
// when the command did not exit normally.
TCommandResult RunCommand(const std::string& command) {
    TCommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Out.append(buffer, got);
    // The output is read to its end first; closing earlier could cut off a command that is still
    // writing.
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The process id keeps test processes running side by side apart; within one process the same name
// gives the same path. No file is created.
std::string TemporaryPath(const std::string& name) {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder ? folder : "/tmp") + "/bajty-teaching-" + std::to_string(getpid()) + "-" + name;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

TImage RenderPdf(const std::string& pdf, int scale, int page) {
    const std::string stem = pdf + "-page";
    const std::string pages = " -f " + std::to_string(page) + " -l " + std::to_string(page);
    // A point is 1/72 inch, so scale 4 asks for 288 dpi. With -singlefile the output is named
    // stem.png without a page number, so another page of the same PDF overwrites it.
    if (RunCommand("pdftoppm -png -singlefile" + pages + " -r " + std::to_string(72 * scale) + " '" + pdf + "' '" +
                   stem + "'")
            .Status != 0)
        return {};
    return FromPng(stem + ".png");
}

int PdfPages(const std::string& pdf) {
    const std::string info = RunCommand("pdfinfo '" + pdf + "'").Out;
    const std::size_t at = info.find("Pages:");
    // Skips the six characters of "Pages:"; atoi passes over the blanks that follow.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

namespace {

double Attribute(const std::string& element, const std::string& name) {
    const std::size_t at = element.find(name + "=\"");
    // The 2 steps over the equals sign and the opening quote; atof stops at the closing one.
    return at == std::string::npos ? 0 : std::atof(element.c_str() + at + name.size() + 2);
}

}  // namespace

std::vector<TWordBox> PdfWords(const std::string& pdf, int page) {
    const std::string pages = " -f " + std::to_string(page) + " -l " + std::to_string(page);
    const std::string html = RunCommand("pdftotext -bbox" + pages + " '" + pdf + "' -").Out;
    std::vector<TWordBox> words;
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        const std::size_t close = html.find('>', at);
        const std::size_t end = html.find("</word>", close);
        if (close == std::string::npos || end == std::string::npos) break;
        // Cut at the tag's own end, so that an attribute can't be picked up from a later word.
        const std::string element = html.substr(at, close - at);
        words.push_back({html.substr(close + 1, end - close - 1), Attribute(element, "xMin"),
                         Attribute(element, "yMin"), Attribute(element, "xMax"), Attribute(element, "yMax")});
    }
    return words;
}

namespace {

bool IsWhite(TPixel p) { return p.R > 245 && p.G > 245 && p.B > 245; }
// The digits are black, or grey on the rows the window does not show; the fills, their hatches
// and the cell lines are lighter or coloured.
bool IsInk(TPixel p) {
    // Dark and nearly colourless: (120, 120, 120) is ink, (100, 140, 100) is not, its channels
    // being 40 apart.
    return std::max({p.R, p.G, p.B}) < 145 && std::max({p.R, p.G, p.B}) - std::min({p.R, p.G, p.B}) < 14;
}

}  // namespace

std::string BitsOutsideTheirCells(const TImage& image, int scale, double left, double top, double bottom) {
    // Starts three points before the word's box, since a cell's fill begins left of its digit.
    const int x0 = static_cast<int>((left - 3) * scale);
    const int y0 = static_cast<int>(top * scale);
    const int y1 = static_cast<int>(bottom * scale);
    // The cells: the longest run of fill on a line of pixels without ink.
    int cellsFrom = 0, cellsTo = 0;
    // Ink from all the scanned lines is gathered by column, so a digit becomes one stretch of
    // columns whatever its shape.
    std::vector<bool> inkColumns(static_cast<std::size_t>(image.Width), false);
    for (int y = y0; y <= y1; ++y) {
        int x = x0;
        while (x < image.Width && IsWhite(image.At(x, y))) ++x;
        const int from = x;
        bool ink = false;
        for (; x < image.Width && !IsWhite(image.At(x, y)); ++x)
            if (IsInk(image.At(x, y))) ink = inkColumns[static_cast<std::size_t>(x)] = true;
        // A line with ink can't measure the cells: a digit sticking out would lengthen the run.
        if (!ink && x - from > cellsTo - cellsFrom) {
            cellsFrom = from;
            cellsTo = x;
        }
    }
    if (cellsTo - cellsFrom < 8 * scale) return "no cells found";
    const double pitch = (cellsTo - cellsFrom) / 8.0;
    std::vector<std::pair<int, int>> digits;
    // Looks past both ends of the cells, or a digit straying out of the first or last one would be
    // missed.
    for (int x = cellsFrom - scale * 4; x < cellsTo + scale * 4 && x < image.Width; ++x) {
        if (x < 0 || !inkColumns[static_cast<std::size_t>(x)]) continue;
        // Neighbouring columns extend the last digit and a gap starts a new one, so digits that
        // touch count as one and fail the check for eight.
        if (!digits.empty() && digits.back().second == x - 1)
            digits.back().second = x;
        else
            digits.push_back({x, x});
    }
    if (digits.size() != 8) return std::to_string(digits.size()) + " digits found, not 8";
    std::string out;
    for (std::size_t i = 0; i < 8; ++i) {
        // Digit i is held against cell i, left to right: with cells from 100 and a pitch of 40,
        // digit 2 must stay within 180 to 220.
        const double cellLeft = cellsFrom + pitch * static_cast<double>(i);
        if (digits[i].first < cellLeft || digits[i].second > cellLeft + pitch)
            out += "digit " + std::to_string(i) + " at pixels " + std::to_string(digits[i].first) + " to " +
                   std::to_string(digits[i].second) + ", its cell " + std::to_string(cellLeft) + " to " +
                   std::to_string(cellLeft + pitch) + "; ";
    }
    return out;
}

TImage RenderSvg(const std::string& svg, int scale) {
    const std::string png = svg + ".png";
    // Both resolutions, across and down, get the same value, so the picture keeps its proportions.
    if (RunCommand("rsvg-convert -d " + std::to_string(72 * scale) + " -p " + std::to_string(72 * scale) + " -o '" +
                   png + "' '" + svg + "'")
            .Status != 0)
        return {};
    return FromPng(png);
}

}  // namespace bajty::testing
