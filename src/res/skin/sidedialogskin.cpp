#include "res/skin/sidedialogskin.h"

#include <algorithm>
#include <cmath>

#include "res/skin/painters.h"
#include "res/skin/skinpalette.h"
#include "res/skin/skinshapes.h"

namespace res {

namespace {

using namespace sideskin;
using shapes::Box;

// A panel: the window's colour with a title strip and a thin frame. The strip is `strip` of the height: it
// holds the dialog's title static and its close button (both drawn on the strip's colour) with a margin, in
// every band, since the dialog's dialog units and the stretched picture scale alike.
void Panel(gfx::Canvas& canvas, gfx::Size size, double strip) {
    shapes::Fill(canvas, size, palette::kBack);
    const double edge = std::max(1.0, size.cy / 120.0);
    const Box whole = shapes::Whole(size);
    const Box band{0, 0, whole.w, std::round(whole.h * strip)};
    shapes::FillRounded(canvas, band, 0, palette::kTopBar);
    shapes::StrokeLine(canvas, 0, band.h, whole.w, band.h, edge, palette::kFrame);
    const Box frame = shapes::Inset(whole, edge / 2);
    shapes::StrokeLine(canvas, frame.x, frame.y, frame.x + frame.w, frame.y, edge, palette::kFrame);
    shapes::StrokeLine(canvas, frame.x, frame.y + frame.h, frame.x + frame.w, frame.y + frame.h, edge,
                       palette::kFrame);
    shapes::StrokeLine(canvas, frame.x, frame.y, frame.x, frame.y + frame.h, edge, palette::kFrame);
    shapes::StrokeLine(canvas, frame.x + frame.w, frame.y, frame.x + frame.w, frame.y + frame.h, edge,
                       palette::kFrame);
}

// The strips, from the pictures' sizes at 96 DPI: the large panel's titles stand at 10..23 pixels and its
// close button at 5..27; the small panel's titles at 10..23; the chooser's close button at 3..25.
constexpr double kPanelStrip = 31.0 / 244, kSmallStrip = 29.0 / 169, kChooserStrip = 28.0 / 156;

// The chooser: a panel with the wordmark in the room above its two choices (which start at 75 % of its
// height).
void Chooser(gfx::Canvas& canvas, gfx::Size size) {
    Panel(canvas, size, kChooserStrip);
    const int top = static_cast<int>(std::round(size.cy * 0.27));
    const int height = static_cast<int>(std::round(size.cy * 0.28));
    painters::Wordmark(canvas, {0, top, size.cx, top + height});
}

// A chooser mark: a ring, filled when chosen.
void Mark(gfx::Canvas& canvas, gfx::Size size, bool chosen) {
    shapes::Fill(canvas, size, palette::kBack);
    const double r = std::min(size.cx, size.cy) / 2.0;
    const double edge = shapes::Stroke(size, 1.0 / 10);
    shapes::StrokeCircle(canvas, size.cx / 2.0, size.cy / 2.0, r - edge, edge, palette::kGlyph);
    if (chosen) shapes::FillCircle(canvas, size.cx / 2.0, size.cy / 2.0, r * 0.5, palette::kAccentLight);
}

struct BandSet {
    const Bands& ids;
    std::array<gfx::Size, kDpiBands> sizes;
    SkinPainter paint;
};

}  // namespace

void RegisterSideDialogSkin(Skin& skin) {
    auto add = [&skin](int id, gfx::Size size, SkinPainter paint) {
        if (!skin.Contains(id)) skin.Add(id, size, std::move(paint));
    };
    auto plate = [](bool pressed) {
        return [pressed](gfx::Canvas& c, gfx::Size s) { painters::Plate(c, s, pressed); };
    };
    auto close = [](bool pressed) {
        return [pressed](gfx::Canvas& c, gfx::Size s) {
            painters::TopButton(c, s, painters::TopGlyph::kClose, pressed);
        };
    };
    auto mix = [](painters::MixState st) {
        return [st](gfx::Canvas& c, gfx::Size s) { painters::MixButton(c, s, st); };
    };
    add(kPanelBackground, {420, 244}, [](gfx::Canvas& c, gfx::Size s) { Panel(c, s, kPanelStrip); });
    add(kSmallBackground, {368, 169}, [](gfx::Canvas& c, gfx::Size s) { Panel(c, s, kSmallStrip); });
    add(kTextButtonPressed, {84, 18}, plate(true));
    add(kTextButton, {84, 18}, plate(false));
    add(kSourceButtonPressed, {76, 23}, plate(true));
    add(kSourceButton, {76, 23}, plate(false));
    add(kSwitchUnavailable, {12, 12}, mix(painters::MixState::kUnavailable));
    add(kSwitchOn, {12, 12}, mix(painters::MixState::kOn));
    add(kSwitchOff, {12, 12}, mix(painters::MixState::kOff));

    const std::array<gfx::Size, kDpiBands> closeSizes{{{40, 22}, {52, 27}, {60, 30}, {73, 38}, {82, 44}}};
    const std::array<gfx::Size, kDpiBands> markSizes{{{12, 12}, {15, 15}, {18, 18}, {21, 21}, {24, 24}}};
    const std::array<gfx::Size, kDpiBands> enterSizes{{{42, 22}, {52, 27}, {60, 30}, {70, 36}, {78, 40}}};
    const BandSet sets[] = {
        {kClosePressed, closeSizes, close(true)},
        {kClose, closeSizes, close(false)},
        {kChooserBackground, {{{300, 156}, {375, 195}, {450, 234}, {524, 272}, {600, 312}}}, &Chooser},
        {kMarkChosen, markSizes, [](gfx::Canvas& c, gfx::Size s) { Mark(c, s, true); }},
        {kMarkNotChosen, markSizes, [](gfx::Canvas& c, gfx::Size s) { Mark(c, s, false); }},
        {kEnterPressed, enterSizes, plate(true)},
        {kEnter, enterSizes, plate(false)},
    };
    for (const BandSet& set : sets) {
        for (int b = 0; b < kDpiBands; ++b) add(set.ids[b], set.sizes[b], set.paint);
    }
}

}  // namespace res
