// The hatch patterns as line segments in a rectangle: one drawing of them for SVG and PDF alike.
#pragma once

#include <vector>

#include "figures/Scene.h"

namespace bajty::figures {

inline constexpr double kHatchStep = 4;     // points between lines
inline constexpr double kHatchWidth = 0.6;  // line width
inline constexpr double kDotRadius = 0.7;

struct TSegment {
    TPoint From;
    TPoint To;
};

// The lines of a hatch over the rectangle, to be clipped to it; for Dots, the dots' centres
// as segments of no length. Anchored to the page, so that neighbouring cells join up.
std::vector<TSegment> HatchSegments(THatch hatch, double x, double y, double width, double height);

}  // namespace bajty::figures
