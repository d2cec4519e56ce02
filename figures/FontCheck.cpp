// Loading the four faces once before drawing: fontconfig must know them (an empty font
// configuration knows none), and cairo must open their files (it cannot without a free descriptor).
#include "figures/FontCheck.h"

#include <fcntl.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>
#include <string_view>

#include "core/Text.h"
#include "figures/Fonts.h"
#include "platform/rtl/SystemText.h"

namespace bajty::figures {
namespace {

template <class T, void (*Free)(T*)>
struct TFreer {
    void operator()(T* object) const { Free(object); }
};
void Unref(void* object) { g_object_unref(object); }
using TContext = std::unique_ptr<PangoContext, TFreer<void, Unref>>;
using TFont = std::unique_ptr<PangoFont, TFreer<void, Unref>>;
using TDescription = std::unique_ptr<PangoFontDescription, TFreer<PangoFontDescription, pango_font_description_free>>;

std::string Named(TFace face) { return std::string("písmo „") + FamilyOf(face) + "“" + (IsBold(face) ? " tučné" : ""); }

constexpr std::string_view kWithout =
    ", bez něj by v souboru chyběl text (písma DejaVu dodává balíček fonts-dejavu-core)";

// Why cairo could not make the font: its error is "out of memory" also when the file could not be
// opened, so a descriptor tells the two apart.
std::string WhyNotLoaded(TFace face, cairo_status_t status) {
    const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        return Named(face) +
               " nelze otevřít: " + Utf16ToUtf8(rtl::TrimmedDescription(rtl::SystemErrorDescription(errno))) +
               std::string(kWithout);
    close(probe);
    if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    return Named(face) + " nelze načíst: " + cairo_status_to_string(status) + std::string(kWithout);
}

}  // namespace

std::optional<std::string> MissingFont() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (map == nullptr) throw std::bad_alloc();
    const TContext context(pango_font_map_create_context(map));
    for (const TFace face : {TFace::Sans, TFace::SansBold, TFace::Mono, TFace::MonoBold}) {
        const TDescription wanted(pango_font_description_new());
        pango_font_description_set_family(wanted.get(), FamilyOf(face));
        pango_font_description_set_weight(wanted.get(), IsBold(face) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(wanted.get(), 10 * PANGO_SCALE);
        const TFont font(pango_font_map_load_font(map, context.get(), wanted.get()));
        const TDescription found(font ? pango_font_describe(font.get()) : nullptr);
        const char* family = found ? pango_font_description_get_family(found.get()) : nullptr;
        // fontconfig puts another font in the place of one it lacks: a figure in it would not be ours.
        if (family == nullptr || g_ascii_strcasecmp(family, FamilyOf(face)) != 0)
            return Named(face) + " se nenašlo" + std::string(kWithout);
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get()));
        const cairo_status_t status = scaled ? cairo_scaled_font_status(scaled) : CAIRO_STATUS_NO_MEMORY;
        if (status != CAIRO_STATUS_SUCCESS) return WhyNotLoaded(face, status);
    }
    return std::nullopt;
}

}  // namespace bajty::figures
