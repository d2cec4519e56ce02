// Measuring text with Pango on a cairo context at 1 unit per point, as the PDF writer sets it.
#include "figures/Fonts.h"

#include <pango/pangocairo.h>

#include "figures/DrawnText.h"

namespace bajty::figures {

const char* FamilyOf(TFace face) {
    return face == TFace::Mono || face == TFace::MonoBold ? "DejaVu Sans Mono" : "DejaVu Sans";
}

bool IsBold(TFace face) { return face == TFace::SansBold || face == TFace::MonoBold; }

PangoLayout* CreateTextLayout(cairo_t* cairo) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
    pango_layout_context_changed(layout);
    return layout;
}

// Not FcFini: it asserts, and so ends the program with SIGABRT, whenever cairo still holds a
// font from fontconfig's caches at the end, which it does in some runs and not in others.
void ReleaseFontCaches() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace bajty::figures

#if defined(__SANITIZE_ADDRESS__)
// fontconfig's caches live as long as the process (see ReleaseFontCaches): the leak checker of
// the sanitizer build reads them as fontconfig's own, not as leaks of the program.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The count of suppressed leaks would otherwise follow the program's own messages on standard error.
extern "C" __attribute__((used)) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace bajty::figures {

struct TPangoMeasure::TState {
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cairo = nullptr;
    PangoLayout* Layout = nullptr;
};

TPangoMeasure::TPangoMeasure() : state_(new TState) {
    state_->Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    state_->Cairo = cairo_create(state_->Surface);
    state_->Layout = CreateTextLayout(state_->Cairo);
}

TPangoMeasure::~TPangoMeasure() {
    g_object_unref(state_->Layout);
    cairo_destroy(state_->Cairo);
    cairo_surface_destroy(state_->Surface);
    delete state_;
}

double TPangoMeasure::Width(const std::string& text, TFace face, double size) const {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FamilyOf(face));
    pango_font_description_set_weight(font, IsBold(face) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(state_->Layout, font);
    pango_font_description_free(font);
    const std::string drawn = DrawnText(text);
    pango_layout_set_text(state_->Layout, drawn.c_str(), static_cast<int>(drawn.size()));
    PangoRectangle logical;
    pango_layout_get_extents(state_->Layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace bajty::figures
