#include "platform/gfx/drawntext.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

thread_local DrawnTextLog* t_log = nullptr;

// The user-space rectangle (x0, y0)-(x1, y1) in the target's pixels: rounded outwards, or to the nearest
// (a clip, whose edges are whole pixels, comes back from a narrowed space a hair off).
Rect InTarget(cairo_t* cr, double x0, double y0, double x1, double y1, bool outwards) {
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const auto low = [&](double v) { return static_cast<int>(outwards ? std::floor(v) : std::lround(v)); };
    const auto high = [&](double v) { return static_cast<int>(outwards ? std::ceil(v) : std::lround(v)); };
    return {low(std::min(x0, x1)), low(std::min(y0, y1)), high(std::max(x0, x1)), high(std::max(y0, y1))};
}

// The pixels the layout covers, drawn as cr would draw it but unclipped, into a scratch image over the
// area its ink extents give.
Rect CoveredPixels(cairo_t* cr, PangoLayout* layout) {
    PangoRectangle extents;
    pango_layout_get_pixel_extents(layout, &extents, nullptr);
    if (extents.width <= 0 || extents.height <= 0) return {};
    Rect area =
        InTarget(cr, extents.x, extents.y, extents.x + extents.width, extents.y + extents.height, true);
    area = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height());
    cairo_t* s = cairo_create(scratch);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    m.x0 -= area.left;
    m.y0 -= area.top;
    cairo_set_matrix(s, &m);
    cairo_set_source_rgb(s, 1, 1, 1);
    pango_cairo_show_layout(s, layout);
    cairo_destroy(s);
    cairo_surface_flush(scratch);
    const unsigned char* data = cairo_image_surface_get_data(scratch);
    const int stride = cairo_image_surface_get_stride(scratch);
    Rect ink{area.right, area.bottom, area.left, area.top};
    for (int y = 0; y < area.Height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < area.Width(); ++x) {
            if (static_cast<int>(row[x] >> 24) < DrawnTextLog::kInkCoverage) continue;
            ink = {std::min(ink.left, area.left + x), std::min(ink.top, area.top + y),
                   std::max(ink.right, area.left + x + 1), std::max(ink.bottom, area.top + y + 1)};
        }
    }
    cairo_surface_destroy(scratch);
    return ink.IsEmpty() ? Rect{} : ink;
}

}  // namespace

DrawnTextLog::DrawnTextLog() : previous_(t_log) {
    t_log = this;
}

DrawnTextLog::~DrawnTextLog() {
    t_log = previous_;
}

DrawnTextLog* DrawnTextLog::OfThisThread() {
    return t_log;
}

void DrawnTextLog::Add(cairo_t* cr, PangoLayout* layout, Size target, double condense) {
    if (!t_log) return;
    DrawnText drawn;
    drawn.text = pango_layout_get_text(layout);
    drawn.ink = CoveredPixels(cr, layout);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const Rect clip = InTarget(cr, x0, y0, x1, y1, false);
    drawn.clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target.cx),
                  std::min(clip.bottom, target.cy)};
    drawn.target = target;
    drawn.condense = condense;
    drawn.ellipsized = pango_layout_is_ellipsized(layout);
    t_log->texts_.push_back(std::move(drawn));
}

}  // namespace gfx
