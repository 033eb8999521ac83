// Buttons that show a symbol: mute speakers, the top bar, the graph overlay swatches and the link chains.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "res/skin/painters.h"
#include "res/skin/skinpalette.h"
#include "res/skin/skinshapes.h"

namespace res::painters {

using namespace res::palette;
using shapes::Box;

namespace {

// Sets Cairo's source to an opaque colour by mapping each 0..255 channel to Cairo's 0..1 range, so
// 255 becomes 1.0.
void Source(cairo_t* cr, gfx::Color c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// A loudspeaker of height g with its left edge at x, centred on cy.
void Speaker(gfx::Canvas& canvas, double x, double cy, double g, gfx::Color c) {
    cairo_t* cr = canvas.Cairo();
    const double top = cy - g / 2;
    // The outline is a box from x to x + 0.28g, 36% of g tall, that widens into a cone reaching x
    // + 0.62g and nearly the full height. For g = 20 the cone's edge runs from top + 0.8 to top +
    // 19.2. The path is filled, not stroked, so the line width plays no part.
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + g * 0.32);
    cairo_line_to(cr, x + g * 0.28, top + g * 0.32);
    cairo_line_to(cr, x + g * 0.62, top + g * 0.04);
    cairo_line_to(cr, x + g * 0.62, top + g * 0.96);
    cairo_line_to(cr, x + g * 0.28, top + g * 0.68);
    cairo_line_to(cr, x, top + g * 0.68);
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
}

// A gear of outer radius r: eight teeth and a hole.
void Gear(gfx::Canvas& canvas, double cx, double cy, double r, gfx::Color c) {
    cairo_t* cr = canvas.Cairo();
    constexpr int kTeeth = 8;
    const double inner = r * 0.74;
    cairo_new_path(cr);
    // Each tooth is four points given as radius and angle. The roots at the inner radius lie 1.3
    // half-widths either side of the tooth's centre and the tips at r only 0.8, so the flanks
    // slope. With 8 teeth the pitch is 45° and half is 11.25°, so the roots sit at ±14.625° and
    // the tips at ±9°.
    for (int i = 0; i < kTeeth; ++i) {
        const double a = 2 * M_PI * i / kTeeth;
        const double half = M_PI / kTeeth * 0.5;  // a tooth covers half of its pitch
        const double pts[4][2] = {
            {inner, a - half * 1.3}, {r, a - half * 0.8}, {r, a + half * 0.8}, {inner, a + half * 1.3}};
        for (const auto& p : pts) {
            const double px = cx + p[0] * std::cos(p[1]), py = cy + p[0] * std::sin(p[1]);
            // Only the very first point starts the path. Every later point, across all teeth,
            // joins it, so the teeth and the arcs between them form one outline.
            if (i == 0 && &p == &pts[0])
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        const double next = 2 * M_PI * (i + 1) / kTeeth;
        // The arc follows the inner radius from this tooth's trailing root to the next tooth's
        // leading root, 14.625° to 30.375° for tooth 0. For tooth 7 it ends at 345.375°, which is
        // the point the path began at.
        cairo_arc(cr, cx, cy, inner, a + half * 1.3, next - half * 1.3);
    }
    cairo_close_path(cr);
    // The hole is a separate sub-path. Under the even-odd rule, the area inside both the outline
    // and this circle is left unfilled, so the gear is hollow out to 0.32r.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Source(cr, c);
    cairo_fill(cr);
    // The fill rule stays set on the context after the fill, so it is put back to Cairo's default,
    // winding, for the fills drawn later.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Two links of a chain, g high, with the left edge at x and centred on cy.
void Chain(gfx::Canvas& canvas, double x, double cy, double g, double width, gfx::Color c) {
    cairo_t* cr = canvas.Cairo();
    // Each link is lw wide and lh tall with radius lh/2, so its ends are half circles. The second
    // link starts 0.62 lw to the right, so the whole glyph is 1.62 lw wide.
    const double lw = g * 0.95, lh = g * 0.55;
    // Save and restore keep this line width and source from carrying over into the caller's later
    // drawing.
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    Source(cr, c);
    for (int i = 0; i < 2; ++i) {
        // A fresh path for each link, so each stroke draws only that link's outline.
        cairo_new_path(cr);
        shapes::RoundedPath(canvas, {x + i * lw * 0.62, cy - lh / 2, lw, lh}, lh / 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void Mute(gfx::Canvas& canvas, gfx::Size size, bool muted) {
    shapes::Fill(canvas, size, kBack);
    const double edge = shapes::Stroke(size, 1.0 / 18);
    const Box box = shapes::Inset(shapes::Whole(size), edge);
    // The well is dark in both states; only the edge changes, to the deep accent when muted.
    shapes::FillRoundedShaded(canvas, box, box.h * 0.24, kDarkFill, kDarkFill,
                              muted ? kAccentDeep : kDarkEdge, edge);
    // The glyph is 62% of the plate's inner height, rounded: box.h = 20 gives g = 12. It is 1.2g
    // wide, the speaker plus the waves or the cross, and its left edge is rounded to a whole
    // pixel.
    const double g = std::round(box.h * 0.62);
    const double glyph_w = g * 1.2;
    const double x = std::round((size.cx - glyph_w) / 2), cy = size.cy / 2.0;
    // The stroke is g/9 but never below one pixel, so g = 12 gives 1.33.
    const double line = std::max(1.0, g / 9);
    const gfx::Color c = muted ? kAccent : kGlyph;
    Speaker(canvas, x, cy, g, c);
    const double ax = x + g * 0.78;  // where the waves or the cross begin
    if (muted) {
        // The cross fills a square of side 0.36g, drawn as its two diagonals.
        const double s = g * 0.36;
        shapes::StrokeLine(canvas, ax, cy - s / 2, ax + s, cy + s / 2, line, c);
        shapes::StrokeLine(canvas, ax, cy + s / 2, ax + s, cy - s / 2, line, c);
    } else {
        cairo_t* cr = canvas.Cairo();
        cairo_set_line_width(cr, line);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Source(cr, c);
        // Two arcs of radius 0.2g and 0.42g, centred slightly left of ax, each spanning ±56.25°
        // about the rightward axis so that they open away from the cone.
        for (double r : {g * 0.2, g * 0.42}) {
            cairo_new_path(cr);
            cairo_arc(cr, ax - g * 0.08, cy, r, -M_PI / 3.2, M_PI / 3.2);
            cairo_stroke(cr);
        }
    }
}

void TopButton(gfx::Canvas& canvas, gfx::Size size, TopGlyph glyph, bool pressed) {
    shapes::Fill(canvas, size, kTopBar);
    if (pressed) {
        // A pressed button gets a rounded highlight inset by a tenth of its size. A released one
        // is bar colour only.
        const Box box = shapes::Inset(shapes::Whole(size), shapes::Stroke(size, 1.0 / 10));
        shapes::FillRounded(canvas, box, box.h * 0.2, kTopBarPressed);
    }
    gfx::Color c = kWhite;
    // While pressed, close turns red and minimise and settings turn accent. Released, every glyph
    // is white.
    if (pressed) c = glyph == TopGlyph::kClose ? kRed : kAccent;
    // The glyph size is 34% of the height, rounded, and the stroke is height/15 rounded but at
    // least one pixel. Height 36 gives s = 12 and a 2-pixel line.
    const double s = std::round(size.cy * 0.34);
    const double cx = size.cx / 2.0, cy = size.cy / 2.0;
    const double line = std::max(1.0, std::round(size.cy / 15.0));
    switch (glyph) {
        case TopGlyph::kMinimise:
            // The minimise bar sits s/3 below the centre, so it reads as a low dash.
            shapes::StrokeLine(canvas, cx - s / 2, cy + s / 3, cx + s / 2, cy + s / 3, line, c);
            break;
        case TopGlyph::kClose:
            shapes::StrokeLine(canvas, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, line, c);
            shapes::StrokeLine(canvas, cx - s / 2, cy + s / 2, cx + s / 2, cy - s / 2, line, c);
            break;
        case TopGlyph::kSettings:
            // The gear's outer radius is 0.62s, so it spans about 1.24s across.
            Gear(canvas, cx, cy, s * 0.62, c);
            break;
    }
}

void Overlay(gfx::Canvas& canvas, gfx::Size size, gfx::Color channel, bool on) {
    shapes::Fill(canvas, size, kBack);
    const double edge = shapes::Stroke(size, 1.0 / 12);
    const Box box = shapes::Inset(shapes::Whole(size), edge);
    const double radius = std::min(box.w, box.h) * 0.22;
    // When on, the swatch is the full channel colour, edged with a mix of white and that colour,
    // with a white tick about a seventh of the box's width thick and at least one pixel.
    if (on) {
        shapes::FillRoundedShaded(canvas, box, radius, channel, channel, shapes::Mix(kWhite, channel, 0.35),
                                  edge);
        shapes::Tick(canvas, shapes::Inset(box, box.w * 0.2), std::max(1.0, box.w / 7), kWhite);
    } else {
        // Off: the colour stays readable, dimmed, so each channel can still be found by its colour.
        shapes::FillRoundedShaded(canvas, box, radius, shapes::Mix(channel, kBack, 0.35),
                                  shapes::Mix(channel, kBack, 0.35), channel, edge);
    }
}

gfx::Color LinkGroupColour(int group) {
    // Clamping maps any int into 0..11, so -1 reads entry 0 and 20 reads entry 11.
    return kLinkGroups[std::clamp(group, 0, 11)];
}

void Link(gfx::Canvas& canvas, gfx::Size size, int group) {
    shapes::Fill(canvas, size, kBack);
    const double edge = shapes::Stroke(size, 1.0 / 18);
    const Box box = shapes::Inset(shapes::Whole(size), edge);
    const double radius = box.h * 0.24;
    const double g = box.h * 0.5;
    const double line = std::max(1.0, std::round(size.cy / 16.0));
    // Any group outside 0..11, -1 included, draws the plain button: a dark plate with a grey chain
    // centred across it. chain_w is 0.95g for one link plus the 0.62 offset of the second, as
    // Chain lays them out.
    if (group < 0 || group > 11) {
        shapes::FillRoundedShaded(canvas, box, radius, kDarkFill, kDarkFill, kDarkEdge, edge);
        const double chain_w = g * 0.95 * 1.62;
        Chain(canvas, std::round((size.cx - chain_w) / 2), size.cy / 2.0, g, line, kGlyph);
        return;
    }
    // With a group, the plate is shaded from the group colour mixed into the dark fill and edged
    // in the full colour. A white chain at 76% height sits at the left, and the number fills the
    // right 55%.
    const gfx::Color c = LinkGroupColour(group);
    shapes::FillRoundedShaded(canvas, box, radius, shapes::Mix(c, kDarkFill, 0.55),
                              shapes::Mix(c, kDarkFill, 0.4), c, edge);
    Chain(canvas, box.x + box.w * 0.08, size.cy / 2.0, g * 0.76, line, kWhite);
    // Groups are shown from one: group 0 reads "1" and group 11 reads "12".
    const std::string number = std::to_string(group + 1);
    const Box text{box.x + box.w * 0.45, box.y, box.w * 0.55, box.h};
    shapes::CentredText(canvas, number.c_str(), text, static_cast<int>(std::round(box.h * 0.62)), 700,
                        kWhite);
}

}  // namespace res::painters
