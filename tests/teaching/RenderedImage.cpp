// Rendering with the Debian tools a reader would use, and reading the pixels back with cairo.
#include "tests/teaching/RenderedImage.h"

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bajty::testing {
namespace {

// Turns a PDF or SVG into pixels that tests can probe, by running an external renderer that writes
// a PNG next to the source and loading that PNG into a packed RGB array. The shell runner,
// temporary paths and whole-file reading are also used by tests directly. Failures are not thrown:
// a renderer that fails or a PNG that cannot be read yields a default image, so callers must check
// its size first.
TImage FromPng(const std::string& path) {
    TImage image;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns an error surface rather than null, so the destroy call below is
    // right on both paths.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image.Width = cairo_image_surface_get_width(surface);
        image.Height = cairo_image_surface_get_height(surface);
        // Rows may be padded, so they are stepped by the stride and not by 4 * Width.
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
                    // A premultiplied channel is at most alpha, so the sum stays within 255:
                    // half-transparent red with alpha 128 gives 128 + 127 = 255 in red and 127 in
                    // the others.
                    return static_cast<std::uint8_t>(c + (255 - alpha));  // composed over white
                };
                image.Rgb.push_back(channel(16));
                image.Rgb.push_back(channel(8));
                image.Rgb.push_back(channel(0));
            }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

// Fractions are cut off, so 10.9 reads column 10; a point outside the picture gives a default
// pixel.
TPixel TImage::At(double x, double y) const {
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (px < 0 || py < 0 || px >= Width || py >= Height) return {};
    // Widened before multiplying so that a large picture cannot overflow int. With Width 100, the
    // point (2, 3) starts at 3 * 302 = 906.
    const std::size_t i =
        3 * (static_cast<std::size_t>(py) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(px));
    return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

TCommandResult RunCommand(const std::string& command) {
    TCommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Out.append(buffer, got);
    // Called after the output is read to its end, so the command can't block on a full pipe.
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The process id keeps test processes running side by side apart; within one process the same name
// gives the same path.
std::string TemporaryPath(const std::string& name) {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder ? folder : "/tmp") + "/bajty-teaching-" + std::to_string(getpid()) + "-" + name;
}

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

TImage RenderPdf(const std::string& pdf, int scale) {
    const std::string stem = pdf + "-page";
    // A point is 1/72 inch, so 72 * scale dpi gives scale pixels per point. With -singlefile the
    // output name carries no page number, which the path below relies on.
    if (RunCommand("pdftoppm -png -singlefile -r " + std::to_string(72 * scale) + " '" + pdf + "' '" + stem + "'")
            .Status != 0)
        return {};
    return FromPng(stem + ".png");
}

TImage RenderSvg(const std::string& svg, int scale) {
    const std::string png = svg + ".png";
    if (RunCommand("rsvg-convert -d " + std::to_string(72 * scale) + " -p " + std::to_string(72 * scale) + " -o '" +
                   png + "' '" + svg + "'")
            .Status != 0)
        return {};
    return FromPng(png);
}

}  // namespace bajty::testing
