// Hatch lines laid on a grid of the page, so that a pattern runs on across adjacent cells.
#include "figures/Hatches.h"

#include <cmath>

namespace bajty::figures {
namespace {

void Diagonals(std::vector<TSegment>& out, double x, double y, double w, double h, bool rising) {
    // Lines x + y = c (rising) or x - y = c, for c on the grid, crossing the rectangle.
    const double first = rising ? x + y : x - (y + h);
    const double last = rising ? x + w + y + h : x + w - y;
    for (double c = std::floor(first / kHatchStep) * kHatchStep; c <= last; c += kHatchStep) {
        if (rising)
            out.push_back({{c - y, y}, {c - (y + h), y + h}});
        else
            out.push_back({{c + y, y}, {c + y + h, y + h}});
    }
}

}  // namespace

std::vector<TSegment> HatchSegments(THatch hatch, double x, double y, double w, double h) {
    std::vector<TSegment> out;
    switch (hatch) {
    case THatch::None:
        break;
    case THatch::Diagonal:
        Diagonals(out, x, y, w, h, true);
        break;
    case THatch::BackDiagonal:
        Diagonals(out, x, y, w, h, false);
        break;
    case THatch::Cross:
        Diagonals(out, x, y, w, h, true);
        Diagonals(out, x, y, w, h, false);
        break;
    case THatch::Horizontal:
        for (double v = std::ceil(y / kHatchStep) * kHatchStep; v <= y + h; v += kHatchStep)
            out.push_back({{x, v}, {x + w, v}});
        break;
    case THatch::Vertical:
        for (double v = std::ceil(x / kHatchStep) * kHatchStep; v <= x + w; v += kHatchStep)
            out.push_back({{v, y}, {v, y + h}});
        break;
    case THatch::Dots:
        for (double v = std::ceil(y / kHatchStep) * kHatchStep + kHatchStep / 2; v < y + h; v += kHatchStep)
            for (double u = std::ceil(x / kHatchStep) * kHatchStep + kHatchStep / 2; u < x + w; u += kHatchStep)
                out.push_back({{u, v}, {u, v}});
        break;
    }
    return out;
}

}  // namespace bajty::figures
