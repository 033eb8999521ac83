/*
 * A Canvas unshares its target Bitmap, keeps a reference to its pixels counted in
 * Pixels::canvases, and draws through one cairo_t made on them. A null target leaves cr_ null,
 * which the calls here check before touching Cairo. The selected pen, brush, font, colours,
 * background mode and position live in state_, with saved_ kept in step with Cairo's save stack.
 * Cosmetic pen lines become LineRaster runs filled as rectangles, wider pens and round rectangles
 * are stroked without anti-aliasing, and every blit goes through CopyPixels.
 */
#include "platform/gfx/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/lineraster.h"

namespace gfx {

namespace {

// Drops c's alpha: the GDI-like calls draw opaque colours.
void SetOpaque(cairo_t* cr, Color c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// A path of whole-pixel centres for a pen of the given width, closed or not.
void PixelPath(cairo_t* cr, const std::vector<Point>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, path[i].x + 0.5, path[i].y + 0.5);
        else
            cairo_line_to(cr, path[i].x + 0.5, path[i].y + 0.5);
    }
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target) {
    // Unsharing before taking the pixels keeps drawing out of earlier copies; the counter then
    // makes copies taken while we draw clone at once.
    target_.Unshare();
    pixels_ = target_.pixels_;
    if (!pixels_) return;
    ++pixels_->canvases;
    cr_ = cairo_create(pixels_->surface);
}

Canvas::~Canvas() {
    // Cairo holds its own reference to the surface, so this is safe even if the Bitmap was moved meanwhile.
    if (cr_) {
        cairo_surface_flush(cairo_get_target(cr_));
        cairo_destroy(cr_);
    }
    // Decremented through our own reference, so it lands on the block we counted even if the
    // target Bitmap was moved or reassigned meanwhile.
    if (pixels_) --pixels_->canvases;
}

void Canvas::Save() {
    saved_.push_back(state_);
    if (cr_) cairo_save(cr_);
}

void Canvas::Restore() {
    // An unmatched Restore is ignored rather than unbalancing Cairo's own stack.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    if (cr_) cairo_restore(cr_);
}

void Canvas::Translate(int dx, int dy) {
    if (cr_) cairo_translate(cr_, dx, dy);
}

void Canvas::ClipRect(const Rect& r) {
    if (!cr_) return;
    // A rectangle with right < left gets zero width and clips everything away instead of a
    // mirrored area.
    cairo_rectangle(cr_, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
    cairo_clip(cr_);
}

void Canvas::ClipRects(std::span<const Rect> rects) {
    if (!cr_) return;
    // Clears any leftover path so only these rectangles form the clip; empty ones add nothing to
    // the union.
    cairo_new_path(cr_);
    for (const Rect& r : rects)
        if (!r.IsEmpty()) cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr_);
}

void Canvas::FillRect(const Rect& r, Color c) {
    if (!cr_ || r.IsEmpty()) return;
    cairo_save(cr_);
    cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    // SOURCE replaces pixels, alpha included, so an opaque fill leaves the area fully opaque;
    // translucent colours blend. The save and restore keep the operator from leaking.
    cairo_set_operator(cr_, c.a == 255 ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::FillRect(const Rect& r, const Brush& brush) {
    if (!brush.null) FillRect(r, Rgb(brush.color.r, brush.color.g, brush.color.b));
}

// Each setter swaps the value in and returns the old one, which the caller can pass back to
// restore it.
Pen Canvas::SetPen(const Pen& pen) {
    return std::exchange(state_.pen, pen);
}
Brush Canvas::SetBrush(const Brush& brush) {
    return std::exchange(state_.brush, brush);
}
Font Canvas::SetFont(const Font& font) {
    return std::exchange(state_.font, font);
}
Color Canvas::SetTextColor(Color c) {
    return std::exchange(state_.text_color, c);
}
Color Canvas::SetBkColor(Color c) {
    return std::exchange(state_.bk_color, c);
}
BkMode Canvas::SetBkMode(BkMode mode) {
    return std::exchange(state_.bk_mode, mode);
}

// Maps the target's device corners into user space, ignoring the clip. Example: after
// Translate(10, 5) on a 100 x 50 target it gives {-10, -5, 90, 45}.
Rect Canvas::VisibleArea() {
    cairo_surface_t* surface = cairo_get_target(cr_);
    double x0 = 0, y0 = 0, x1 = cairo_image_surface_get_width(surface),
           y1 = cairo_image_surface_get_height(surface);
    cairo_device_to_user(cr_, &x0, &y0);
    cairo_device_to_user(cr_, &x1, &y1);
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

void Canvas::FillRuns(const std::vector<Rect>& runs, Color c) {
    if (runs.empty()) return;
    cairo_save(cr_);
    for (const Rect& r : runs) cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    SetOpaque(cr_, c);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// Draws a polyline with a pen: a cosmetic pen pixel by pixel, a wide pen as a stroke with round ends and
// joins.
void Canvas::PenLine(const std::vector<Point>& path, const Pen& pen) {
    if (!cr_ || pen.style == PenStyle::kNull || path.size() < 2) return;
    // Widths 0 and 1: LineRaster turns each segment into runs bounded by the visible area; in
    // opaque background mode the gaps between dots are filled with the background colour before
    // the runs.
    if (pen.width <= 1) {
        LineRaster raster(pen.style == PenStyle::kDot, VisibleArea());
        for (size_t i = 1; i < path.size(); ++i) raster.Add(path[i - 1], path[i]);
        if (state_.bk_mode == BkMode::kOpaque) FillRuns(raster.Gaps(), state_.bk_color);
        FillRuns(raster.Runs(), pen.color);
        return;
    }
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, pen.width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // Even widths straddle the pixel edge, odd ones the pixel centre, so both stay on whole pixels.
    const double shift = pen.width % 2 == 0 ? -0.5 : 0.0;
    // Example: width 2 through pixel (3, 3) strokes about x = 3.0, covering pixels 2 and 3; width
    // 3 strokes about 3.5, covering pixels 2 to 4.
    cairo_translate(cr_, shift, shift);
    PixelPath(cr_, path);
    SetOpaque(cr_, pen.color);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Canvas::MoveTo(Point p) {
    state_.position = p;
}

void Canvas::LineTo(Point p) {
    // The position moves to p even when the null pen draws nothing.
    PenLine({state_.position, p}, state_.pen);
    state_.position = p;
}

void Canvas::Line(Point a, Point b) {
    MoveTo(a);
    LineTo(b);
}

void Canvas::Line(Point a, Point b, const Pen& pen) {
    PenLine({a, b}, pen);
}

void Canvas::Rectangle(const Rect& r) {
    if (!cr_ || r.IsEmpty()) return;
    const Pen& pen = state_.pen;
    if (!state_.brush.null) {
        // With the null pen the fill stops one pixel short right and bottom: {0, 0, 10, 10} fills
        // 9 x 9 pixels.
        const Rect fill = pen.style == PenStyle::kNull ? Rect{r.left, r.top, r.right - 1, r.bottom - 1} : r;
        if (!fill.IsEmpty())
            FillRect(fill, Rgb(state_.brush.color.r, state_.brush.color.g, state_.brush.color.b));
    }
    const int x1 = r.right - 1, y1 = r.bottom - 1;
    // The outline runs through the outermost pixels, right - 1 and bottom - 1, and returns to its
    // start, which the first segment already drew.
    PenLine({{r.left, r.top}, {x1, r.top}, {x1, y1}, {r.left, y1}, {r.left, r.top}}, pen);
    if (pen.style != PenStyle::kNull && pen.width <= 1 && (x1 == r.left || y1 == r.top)) {
        // A one-pixel-wide frame closes on its own start point, which the excluded end point would leave out.
        PenLine({{x1, y1}, {x1 + 1, y1}}, pen);
    }
}

void Canvas::RoundRect(const Rect& r, int corner_w, int corner_h) {
    if (!cr_ || r.IsEmpty()) return;
    // Corners sit on pixel centres and radii are half the corner size, clamped to half the box.
    // Example: {0, 0, 20, 10} with 8 x 8 corners gives x0 = 0.5, x1 = 19.5, y1 = 9.5 and rx = ry =
    // 4, under the cap of 4.5.
    const double x0 = r.left + 0.5, y0 = r.top + 0.5, x1 = r.right - 0.5, y1 = r.bottom - 0.5;
    const double rx = std::clamp(corner_w / 2.0, 0.0, (x1 - x0) / 2),
                 ry = std::clamp(corner_h / 2.0, 0.0, (y1 - y0) / 2);
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr_);
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr_);
        cairo_translate(cr_, cx, cy);
        // A zero scale would make the matrix singular, so a tiny one is used and the corner
        // shrinks to a point.
        cairo_scale(cr_, rx > 0 ? rx : 1e-9, ry > 0 ? ry : 1e-9);
        cairo_arc(cr_, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr_);
    };
    // Quarter arcs go clockwise from the top-right; cairo_arc joins each to the previous one with
    // a straight edge.
    corner(x1 - rx, y0 + ry, -M_PI / 2);
    corner(x1 - rx, y1 - ry, 0);
    corner(x0 + rx, y1 - ry, M_PI / 2);
    corner(x0 + rx, y0 + ry, M_PI);
    cairo_close_path(cr_);
    if (!state_.brush.null) {
        SetOpaque(cr_, state_.brush.color);
        cairo_fill_preserve(cr_);
    }
    const Pen& pen = state_.pen;
    if (pen.style != PenStyle::kNull) {
        cairo_set_line_width(cr_, std::max(1, pen.width));
        if (pen.style == PenStyle::kDot && pen.width <= 1) {
            const double dash[] = {3.0, 3.0};
            cairo_set_dash(cr_, dash, 2, 0);
        }
        SetOpaque(cr_, pen.color);
        cairo_stroke(cr_);
    }
    // Cairo's save does not keep the path, so it is cleared before the restore.
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

// --- Bitmaps.

void Canvas::CopyPixels(const Rect& dst, const Bitmap& src, const Rect& src_rect, bool blend, bool smooth) {
    if (!cr_ || src.IsNull() || dst.IsEmpty() || src_rect.IsEmpty()) return;
    const Rect bounds{0, 0, src.Width(), src.Height()};
    const Rect s{std::max(src_rect.left, 0), std::max(src_rect.top, 0),
                 std::min(src_rect.right, bounds.right), std::min(src_rect.bottom, bounds.bottom)};
    if (s.IsEmpty()) return;
    // The destination shrinks with the source rectangle where that reached outside the bitmap.
    const double kx = static_cast<double>(dst.Width()) / src_rect.Width();
    const double ky = static_cast<double>(dst.Height()) / src_rect.Height();
    // Example: dst {0, 0, 20, 20}, src_rect {-5, 0, 10, 10} on a 10 x 10 bitmap gives kx = 20 /
    // 15, ky = 2, s = {0, 0, 10, 10} and d = {7, 0, 20, 20}, since lround(5 * 1.33) = 7.
    const Rect d{dst.left + static_cast<int>(std::lround((s.left - src_rect.left) * kx)),
                 dst.top + static_cast<int>(std::lround((s.top - src_rect.top) * ky)),
                 dst.left + static_cast<int>(std::lround((s.right - src_rect.left) * kx)),
                 dst.top + static_cast<int>(std::lround((s.bottom - src_rect.top) * ky))};
    if (d.IsEmpty()) return;
    // Copying a bitmap onto itself goes through a copy, so overlapping areas read the old pixels.
    Bitmap copy;
    const Bitmap* from = &src;
    if (src.Surface() == cairo_get_target(cr_)) {
        copy = Bitmap::Clone(src);
        from = &copy;
    }
    cairo_save(cr_);
    // The clip keeps samples from spilling past d; the scale maps s onto d exactly.
    cairo_rectangle(cr_, d.left, d.top, d.Width(), d.Height());
    cairo_clip(cr_);
    cairo_translate(cr_, d.left, d.top);
    cairo_scale(cr_, static_cast<double>(d.Width()) / s.Width(),
                static_cast<double>(d.Height()) / s.Height());
    cairo_set_source_surface(cr_, from->Surface(), -s.left, -s.top);
    cairo_pattern_t* pattern = cairo_get_source(cr_);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // PAD repeats edge pixels, so smooth filtering at the borders of s doesn't fade toward
    // transparent.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr_, blend ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::BitBlt(Point dst, const Bitmap& src) {
    // The whole source at its own size, top-left at dst.
    CopyPixels(RectFromSize(dst.x, dst.y, src.Width(), src.Height()), src, {0, 0, src.Width(), src.Height()},
               false, false);
}

void Canvas::BitBlt(const Rect& dst, const Bitmap& src, Point src_top_left) {
    // A source rectangle the size of dst, so nothing is scaled.
    CopyPixels(dst, src, RectFromSize(src_top_left.x, src_top_left.y, dst.Width(), dst.Height()), false,
               false);
}

void Canvas::StretchBlt(const Rect& dst, const Bitmap& src, const Rect& src_rect) {
    CopyPixels(dst, src, src_rect, false, false);
}

void Canvas::DrawImage(const Rect& dst, const Bitmap& src, const Rect& src_rect) {
    CopyPixels(dst, src, src_rect, true, true);
}

}  // namespace gfx
