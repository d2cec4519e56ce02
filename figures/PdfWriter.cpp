// The PDF surface of cairo, one page per TPage, text laid out by Pango.
#include "figures/PdfWriter.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <new>

#include "figures/DrawnText.h"
#include "figures/Fonts.h"
#include "figures/Hatches.h"

namespace bajty::figures {
namespace {

// Fixed, so that a document is the same file whenever it is written.
constexpr const char* kCreationDate = "2024-01-01T00:00:00Z";

// The state Append shares with PdfFile through cairo's closure pointer: the bytes received so far,
// and whether a failed write was really a lack of memory, which cairo's write error alone would
// not tell.
struct TPdfBytes {
    std::string Bytes;
    bool OutOfMemory = false;
};

void SetColor(cairo_t* cr, TColor color) {
    cairo_set_source_rgb(cr, color.R / 255.0, color.G / 255.0, color.B / 255.0);
}

// Saving and restoring the context confines the clip, colour and line width to this rectangle; a
// clip left in place would cut off whatever is drawn next.
void DrawHatch(cairo_t* cr, const TRectShape& rect, const TFill& fill) {
    if (fill.Hatch == THatch::None) return;
    cairo_save(cr);
    cairo_rectangle(cr, rect.X, rect.Y, rect.Width, rect.Height);
    cairo_clip(cr);
    SetColor(cr, fill.HatchColor);
    cairo_set_line_width(cr, kHatchWidth);
    for (const TSegment& segment : HatchSegments(fill.Hatch, rect.X, rect.Y, rect.Width, rect.Height)) {
        if (fill.Hatch == THatch::Dots) {
            // Starts the circle as a path of its own, so that no line joins it to an earlier
            // current point. A dot uses only From, as its centre.
            cairo_new_sub_path(cr);
            cairo_arc(cr, segment.From.X, segment.From.Y, kDotRadius, 0, 6.283185307179586);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, segment.From.X, segment.From.Y);
            cairo_line_to(cr, segment.To.X, segment.To.Y);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void Draw(cairo_t* cr, const TRectShape& rect) {
    if (rect.Fill) {
        SetColor(cr, rect.Fill->Color);
        // cairo_fill uses up the path, so the outline below traces the rectangle again. The
        // outline comes last and lies over the fill and hatch, half its width on each side of the
        // edge: 0.25 outside for a width of 0.5.
        cairo_rectangle(cr, rect.X, rect.Y, rect.Width, rect.Height);
        cairo_fill(cr);
        DrawHatch(cr, rect, *rect.Fill);
    }
    if (rect.Stroke) {
        SetColor(cr, *rect.Stroke);
        cairo_set_line_width(cr, rect.StrokeWidth);
        cairo_rectangle(cr, rect.X, rect.Y, rect.Width, rect.Height);
        cairo_stroke(cr);
    }
}

void Draw(cairo_t* cr, const TLineShape& line) {
    if (line.Points.empty()) return;
    SetColor(cr, line.Color);
    cairo_set_line_width(cr, line.Width);
    const double dash[] = {3, 2};
    // A count of 0 means a solid line. The dash is state of the context, not of the path, so it is
    // cleared at the end; otherwise later rectangle outlines would be dashed too.
    cairo_set_dash(cr, dash, line.Dashed ? 2 : 0, 0);
    cairo_move_to(cr, line.Points[0].X, line.Points[0].Y);
    for (std::size_t i = 1; i < line.Points.size(); ++i) cairo_line_to(cr, line.Points[i].X, line.Points[i].Y);
    if (line.Closed) cairo_close_path(cr);
    if (line.Filled)
        cairo_fill(cr);
    else
        cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void SetFont(PangoLayout* layout, const TTextShape& text) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FamilyOf(text.Face));
    pango_font_description_set_weight(font, IsBold(text.Face) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The absolute size is in page units times PANGO_SCALE (1024), so size 10 becomes 10240 and no
    // screen resolution enters into it. The layout keeps its own copy of the description, which is
    // why it can be freed here.
    pango_font_description_set_absolute_size(font, text.Size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// One run of text with its baseline at y; `middle` centres it on x, `end` ends it there.
void ShowRun(cairo_t* cr, PangoLayout* layout, const char* run, int length, double x, double y, TAnchor anchor) {
    pango_layout_set_text(layout, run, length);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Converted to double before the division, to keep fractions of a point. A logical width of
    // 40960 is 40 points: with x at 100, a middle anchor starts the run at 80 and an end anchor at
    // 60.
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    if (anchor == TAnchor::Middle) x -= width / 2;
    if (anchor == TAnchor::End) x -= width;
    // Pango places a layout by its top left corner, so the distance to the baseline is taken off
    // y.
    cairo_move_to(cr, x, y - baseline);
    pango_cairo_show_layout(cr, layout);
}

void Draw(cairo_t* cr, PangoLayout* layout, const TTextShape& text) {
    SetFont(layout, text);
    SetColor(cr, text.Color);
    const std::string drawn = DrawnText(text.Text);
    if (text.Pitch <= 0) {
        ShowRun(cr, layout, drawn.c_str(), static_cast<int>(drawn.size()), text.X, text.Y, text.Anchor);
        return;
    }
    // Each character is shown as a run of its own, centred in its cell: X 100 and Pitch 12 put the
    // centres at 106, 118, 130. The step is one UTF-8 character, not one byte, and `drawn` must
    // outlive the loop that points into it.
    double middle = text.X + text.Pitch / 2;
    for (const char* at = drawn.c_str(); *at != 0; middle += text.Pitch) {
        const char* next = g_utf8_next_char(at);
        ShowRun(cr, layout, at, static_cast<int>(next - at), middle, text.Y, TAnchor::Middle);
        at = next;
    }
}

// The file is made in memory: the writing of files, with its checks, is the caller's.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) noexcept {
    // Called from within cairo's C code, which an exception must not cross. A failed allocation is
    // therefore noted in the closure and returned as a write error, and Raise turns it back into
    // std::bad_alloc.
    auto& out = *static_cast<TPdfBytes*>(closure);
    try {
        out.Bytes.append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        out.OutOfMemory = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// Does not return: both paths throw. PdfFile calls it only after the cairo objects are destroyed,
// so the throw leaves none of them behind.
void Raise(cairo_status_t status, const TPdfBytes& out) {
    if (status == CAIRO_STATUS_NO_MEMORY || out.OutOfMemory) throw std::bad_alloc();
    throw TDrawingError(cairo_status_to_string(status));
}

void DrawPages(cairo_surface_t* surface, cairo_t* cr, const TDocument& document) {
    PangoLayout* layout = CreateTextLayout(cr);
    for (const TPage& page : document.Pages) {
        // The size has to be set before anything is drawn on the page; cairo_show_page then ends
        // that page and begins the next.
        cairo_pdf_surface_set_size(surface, page.Width, page.Height);
        for (const TShape& shape : page.Shapes) {
            // A shape holds one alternative, so one of these lines draws it. A new kind of shape
            // needs a line here, as the compiler does not report a missing one.
            if (const auto* rect = std::get_if<TRectShape>(&shape)) Draw(cr, *rect);
            if (const auto* line = std::get_if<TLineShape>(&shape)) Draw(cr, *line);
            if (const auto* text = std::get_if<TTextShape>(&shape)) Draw(cr, layout, *text);
        }
        cairo_show_page(cr);
        // An error stays in the context and turns later drawing into nothing, so the loop stops;
        // PdfFile reads the same status afterwards.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) break;
    }
    g_object_unref(layout);
}

}  // namespace

std::string PdfFile(const TDocument& document) {
    // Checked first, because the surface is created with the size of Pages[0].
    if (document.Pages.empty()) throw TDrawingError("nothing to write");
    TPdfBytes out;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(Append, &out, document.Pages[0].Width, document.Pages[0].Height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, DrawnText(document.Title).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "bajty");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, kCreationDate);
    cairo_t* cr = cairo_create(surface);
    // cairo returns an object in an error state rather than null, so the status is what to test,
    // and destroying the object is still right.
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) DrawPages(surface, cr, document);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing writes what is left of the file through Append, so errors can still arise here:
    // the surface status is read after it and before the surface is destroyed. `out` must live at
    // least until this point.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (drawn != CAIRO_STATUS_SUCCESS) Raise(drawn, out);
    if (finished != CAIRO_STATUS_SUCCESS) Raise(finished, out);
    // A member of a local is not moved on return by itself; without std::move the whole file would
    // be copied.
    return std::move(out.Bytes);
}

}  // namespace bajty::figures
