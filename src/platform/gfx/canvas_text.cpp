// Canvas text: kept Pango layouts (textlayouts.h) placed the way DrawText and TextOut place their text.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/drawntext.h"

namespace gfx {

namespace {

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

}  // namespace

void Canvas::LayoutText(const std::string& utf8, const Rect& r, const Font& font, Color color, unsigned flags,
                        bool opaque, Color bk) {
    if (!cr_ || utf8.empty() || r.IsEmpty()) return;
    LayoutFit fit;
    if (flags & kTextSingleLine) {
        fit.ellipsis = (flags & kTextEndEllipsis) != 0;
        if (fit.ellipsis) fit.width = r.Width();
    } else {
        // Several lines: each is aligned inside the rectangle's width.
        fit.single_line = false;
        fit.width = r.Width();
        fit.align = (flags & kTextRight) ? 2 : (flags & kTextCenter) ? 1 : 0;
    }
    ShowLayout(TextLayouts::ForThisThread().Get(utf8, font, fit), r, color, flags, opaque, bk);
}

void Canvas::ShowLayout(const TextLayouts::Laid& laid, const Rect& r, Color color, unsigned flags,
                        bool opaque, Color bk) {
    const bool single = flags & kTextSingleLine;
    int w = laid.width;
    const int h = laid.height;
    double condense = 1.0;
    if (single && (flags & kTextCondense) && w > r.Width()) {
        condense = static_cast<double>(r.Width()) / w;
        w = r.Width();
    }
    int x = r.left, y = r.top;
    if (single && (flags & kTextCenter)) x = r.left + (r.Width() - w) / 2;
    if (single && (flags & kTextRight)) x = r.right - w;
    if (!single) w = r.Width();
    if (flags & kTextVCenter) y = r.top + (r.Height() - h) / 2;
    cairo_save(cr_);
    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr_);
    if (opaque) {
        cairo_rectangle(cr_, x, y, w, h);
        SetColor(cr_, Rgb(bk.r, bk.g, bk.b));
        cairo_fill(cr_);
    }
    SetColor(cr_, color);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, condense, 1.0);
    DrawnTextLog::Add(cr_, laid.layout, {target_.Width(), target_.Height()}, condense);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_show_layout(cr_, laid.layout);
    cairo_restore(cr_);
}

void Canvas::DrawText(const std::string& utf8, const Rect& r, const Font& font, Color color, unsigned flags) {
    LayoutText(utf8, r, font, color, flags, false, Color{});
}

void Canvas::DrawText(const std::string& utf8, const Rect& r, unsigned flags) {
    LayoutText(utf8, r, state_.font, state_.text_color, flags, state_.bk_mode == BkMode::kOpaque,
               state_.bk_color);
}

void Canvas::TextOut(Point p, const std::string& utf8) {
    if (!cr_ || utf8.empty()) return;
    // One layout both measures the text and draws it in the rectangle it measured.
    const TextLayouts::Laid& laid = TextLayouts::ForThisThread().Get(utf8, state_.font, LayoutFit{});
    const Rect r = RectFromSize(p.x, p.y, laid.width, laid.height);
    if (!r.IsEmpty())
        ShowLayout(laid, r, state_.text_color, kTextSingleLine, state_.bk_mode == BkMode::kOpaque,
                   state_.bk_color);
}

Size Canvas::MeasureText(const std::string& utf8, const Font& font) {
    if (!cr_) return {};
    return gfx::MeasureText(utf8, font);
}

Size Canvas::MeasureText(const std::string& utf8, const Font& font, int wrap_width) {
    if (!cr_) return {};
    return gfx::MeasureText(utf8, font, wrap_width);
}

Size MeasureText(const std::string& utf8, const Font& font) {
    const TextLayouts::Laid& laid = TextLayouts::ForThisThread().Get(utf8, font, LayoutFit{});
    return {laid.width, laid.height};
}

Size MeasureText(const std::string& utf8, const Font& font, int wrap_width) {
    LayoutFit fit;
    fit.single_line = false;
    fit.width = wrap_width;
    const TextLayouts::Laid& laid = TextLayouts::ForThisThread().Get(utf8, font, fit);
    return {laid.width, laid.height};
}

int LineHeight(const Font& font) {
    return MeasureText("Ag", font).cy;
}

int Baseline(const std::string& utf8, const Font& font) {
    const TextLayouts::Laid& laid =
        TextLayouts::ForThisThread().Get(utf8.empty() ? "Ag" : utf8, font, LayoutFit{});
    return PANGO_PIXELS(pango_layout_get_baseline(laid.layout));
}

}  // namespace gfx
