#pragma once
// The rules of the main window's geometry that depend on the DPI band alone; the numbers of each band are in
// kBandGeometry (quenbartemplate.h). Where a position is known only at 96 and 192 DPI, the bands between
// take one rule, Between: the value moves in a straight line with the band's DPI, so 96 and 192 keep theirs
// and every row keeps its order. Sizes written "DpiScale(n)" follow the real DPI and are computed where used.
#include <array>

#include "mainwnd/quenbartemplate.h"
#include "platform/gfx/geometry.h"
#include "platform/res/dpi.h"
#include "res/skin/skinsizes.h"

namespace mainwnd::geo {

// A value given at 96 DPI (b1) and at 192 DPI (b5), in band `band`: b1 + (b5 - b1) x (dpi - 96) / 96, the
// division rounding to nearest.
constexpr int Between(int b1, int b5, int band) {
    const int num = (b5 - b1) * (res::kBandDpi[band] - 96);
    return b1 + (num >= 0 ? (num + 48) / 96 : -((-num + 48) / 96));
}
constexpr gfx::Point Between(gfx::Point b1, gfx::Point b5, int band) {
    return {Between(b1.x, b5.x, band), Between(b1.y, b5.y, band)};
}

// The band edits' font height at a DPI of the band.
constexpr int BandEditFontHeight(int band, int dpi) {
    const int fixed = kBandGeometry[band].bandEditFont;
    return fixed != 0 ? -fixed : -res::DpiScale(10, dpi);
}

// The master scale's labels, left and right of the slider, at the four label heights.
inline constexpr int kScaleMarks = 4;
struct ScaleLabels {
    int leftX, rightX;
    std::array<int, kScaleMarks> y;
    gfx::Size size;
};
ScaleLabels MasterScaleLabels(int band);

// The launchers: input volume, scene, delay calculator.
gfx::Point InputVolumeButton(int band);
gfx::Point SceneButton(int band);
gfx::Point DelayCalcButton(int band);

// The strips' select row: given at 96 and 192 DPI. The bands between take Between, but stand no further under
// the band buttons than 96 DPI does (DpiScale(14) under their bottom), which leaves the strips room above the
// delay caption at 168 DPI. The strip captions move with the row.
int SelectRowY(int band);

// Captions placed by the layout pass.
gfx::Point ChannelNameCaption(int band);
gfx::Point LinkCaption(int band);
gfx::Point PhaseCaption(int band);

}  // namespace mainwnd::geo
