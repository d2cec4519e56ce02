// The faces the material is set in, as Pango and SVG name them, and Pango's measure of them.
#pragma once

#include <string>

#include "figures/Scene.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace bajty::figures {

// "DejaVu Sans", "DejaVu Sans Mono": fonts with every Czech letter, from fonts-dejavu-core.
const char* FamilyOf(TFace face);
bool IsBold(TFace face);

// A layout on the context that places glyphs where the font puts them, not rounded to whole
// points: rounded, a 9-point label came out 5 points narrower than a reader draws it, and the
// eight digits of a byte at the key's size 3 points narrower than their cells. The measure and
// the PDF writer both lay out text so.
PangoLayout* CreateTextLayout(cairo_t* cairo);

// Gives back Pango's font map, so that a leak checker sees only what is really lost; fontconfig's
// caches stay for the life of the process. Called once, at the end.
void ReleaseFontCaches();

class TPangoMeasure final : public TTextMeasure {
public:
    TPangoMeasure();
    ~TPangoMeasure() override;
    TPangoMeasure(const TPangoMeasure&) = delete;
    TPangoMeasure& operator=(const TPangoMeasure&) = delete;
    double Width(const std::string& text, TFace face, double size) const override;

private:
    struct TState;
    TState* state_;
};

}  // namespace bajty::figures
