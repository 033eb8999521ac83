/*
 * Turns the graph's values into pixels. The x axis is logarithmic from 20 Hz to 20 kHz. The y axis
 * is linear over six rows, with zero three rows up from the bottom. The file also builds the seven
 * control points of a band hump, the four of each filter segment, and the Q handles' boxes and
 * shape, scaled by DPI. Each double-to-int conversion goes through TruncToInt, so extreme inputs
 * saturate.
 */
#include "controls/graphgeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/res/dpi.h"

namespace controls {

namespace {

// Truncation toward zero that saturates instead of overflowing: unchecked inputs (a Q near zero, a filter
// frequency of 0) must give far-away pixels, not undefined behaviour.
int TruncToInt(double v) {
    // Values beyond ±1e9 are clamped; NaN, as log10 gives for a negative input, becomes 0.
    constexpr double kLimit = 1e9;
    if (std::isnan(v)) return 0;
    if (v > kLimit) return static_cast<int>(kLimit);
    if (v < -kLimit) return static_cast<int>(-kLimit);
    return static_cast<int>(v);
}

const double kLog20 = std::log10(20.0);

// The Q handle at 96 DPI.
constexpr int kQHandleWidth = 18, kQHandleHeight = 12, kQHandleGap = 20, kQOffsetMax = 99;

}  // namespace

int PixelsPerDecade(int dpi) {
    // Pixels per frequency decade, one entry per DPI band.
    static constexpr int kPixels[res::kDpiBands] = {318, 360, 450, 546, 590};
    return kPixels[res::DpiBand(dpi)];
}

GraphLayout CalcGraphLayout(const gfx::Rect& c, int dpi) {
    GraphLayout g;
    g.ppd = PixelsPerDecade(dpi);
    // A control too low for the frame has no rows; drags are ignored then.
    int h = c.bottom - c.top - 32;
    if (h < 0) h = 0;
    int m = (h % 6) / 2;
    g.bottom = c.bottom - 22 - m;
    g.top = m + 10;
    g.rowHeight = h / 6;
    // About three decades times ppd, truncated, so roughly 954 pixels at 318.
    int span = TruncToInt((std::log10(20000.0) - kLog20) * g.ppd);
    int w = c.right - c.left;
    // The axis is centred when it fits with 40 pixels to spare; otherwise it starts 30 in and may
    // run past the right edge.
    if (span + 40 < w)
        g.left = c.left + (w - span - 40) / 2 + 30;
    else
        g.left = c.left + 30;
    g.right = g.left + span;
    g.zeroY = g.bottom - 3 * g.rowHeight;
    return g;
}

int GraphLayout::FreqToX(double freq) const {
    return left + TruncToInt((std::log10(freq) - kLog20) * ppd);
}

int GraphLayout::MarkerX(double freq) const {
    // The same point as FreqToX minus 5, but truncated once over the whole sum, so it can differ
    // by a pixel.
    return TruncToInt((std::log10(freq) - kLog20) * ppd + left - 5.0);
}

int GraphLayout::XToFreq(int x) const {
    // The inverse of FreqToX, truncated to whole hertz.
    return TruncToInt(std::pow(10.0, static_cast<double>(x - left) / ppd + kLog20));
}

int GraphLayout::GainToY(double gainDb) const {
    // Five dB per row with positive gain upward, so +5 dB lies one row above zeroY.
    return TruncToInt(zeroY - rowHeight * gainDb / 5.0);
}

double SafeQ(double q) {
    // A zero, negative or NaN Q becomes 0.10, which keeps the divisions below finite.
    return q > 0.0 ? q : 0.10;
}

void SetBandQXs(BandPoints& p, int x, double q) {
    q = SafeQ(q);
    // From Q 0.7 the outer points sit 398/q from the peak, the inner 39.8/q, and points 1 and 5 on
    // it; q = 1 gives offsets 398 and 39. Below 0.7 the outer points are fixed at 3800/7 away.
    if (q >= 0.7) {
        p[0].x = TruncToInt(x - 398 / q);
        p[1].x = x;
        p[2].x = TruncToInt(x - 39.8 / q);
        p[4].x = TruncToInt(x + 39.8 / q);
        p[5].x = x;
        p[6].x = TruncToInt(x + 398 / q);
    } else {
        p[0].x = TruncToInt(x - 3800.0 / 7);
        p[1].x = TruncToInt(x - 35 / q);
        p[2].x = TruncToInt(x - 30 / q);
        p[4].x = TruncToInt(x + 30 / q);
        p[5].x = TruncToInt(x + 35 / q);
        p[6].x = TruncToInt(x + 3800.0 / 7);
    }
}

BandPoints MakeBandPoints(const GraphLayout& g, int freq, double gainDb, double q) {
    BandPoints p;
    int x = g.FreqToX(freq);
    SetBandQXs(p, x, q);
    p[3].x = x;
    // Every point starts on the zero line; only a nonzero gain lifts points 2 to 4.
    for (auto& pt : p) pt.y = g.zeroY;
    if (gainDb != 0.0) {
        int y = g.GainToY(gainDb);
        p[2].y = p[3].y = p[4].y = y;
    }
    return p;
}

int FilterFarY(unsigned type, unsigned slopeDb, int zeroY) {
    static constexpr int kButterworth[8] = {500, 900, 1350, 1750, 2150, 2550, 2900, 3600};
    static constexpr int kBessel[8] = {430, 750, 1200, 1400, 1700, 2000, 2150, 2500};
    // Only slopes 6..48 in steps of 6 pick a table entry (12 dB is entry 1), and that entry is
    // returned as a y, not offset from zeroY. Any other slope puts the far point on the zero line.
    // Type 0 uses the first table and any other type the second.
    if (slopeDb == 0 || slopeDb % 6 != 0 || slopeDb > 48) return zeroY;
    int i = static_cast<int>(slopeDb / 6) - 1;
    return type == 0 ? kButterworth[i] : kBessel[i];
}

namespace {

bool FilterInRange(unsigned freq) {
    return freq >= kFreqMin && freq <= kFreqMax;
}
int FilterShoulder(unsigned type) {
    return type == 0 ? 162 : 321;
}

}  // namespace

bool MakeHighPassPoints(const GraphLayout& g, unsigned freq, unsigned type, unsigned slopeDb,
                        FilterPoints& p) {
    // Outside kFreqMin..kFreqMax no points are made and the caller's p is left unchanged.
    if (!FilterInRange(freq)) return false;
    int x = g.FreqToX(freq);
    // The far end lies 954 to the left at the slope's y, then come the corner, a control 95 to the
    // left and the shoulder to the right; the low-pass mirrors this order.
    p = {Point{x - 954, FilterFarY(type, slopeDb, g.zeroY)}, Point{x, g.zeroY}, Point{x - 95, g.zeroY},
         Point{x + FilterShoulder(type), g.zeroY}};
    return true;
}

bool MakeLowPassPoints(const GraphLayout& g, unsigned freq, unsigned type, unsigned slopeDb,
                       FilterPoints& p) {
    if (!FilterInRange(freq)) return false;
    int x = g.FreqToX(freq);
    p = {Point{x - FilterShoulder(type), g.zeroY}, Point{x + 95, g.zeroY}, Point{x, g.zeroY},
         Point{x + 954, FilterFarY(type, slopeDb, g.zeroY)}};
    return true;
}

gfx::Rect QHandleBox(Point centre, int offset, bool right, int dpi) {
    const int w = res::DpiScale(kQHandleWidth, dpi), h = res::DpiScale(kQHandleHeight, dpi);
    // The gap and the drag offset are scaled one by one before being added.
    const int inner = res::DpiScale(kQHandleGap, dpi) + res::DpiScale(offset, dpi);
    const int left = right ? centre.x + inner : centre.x - inner - w;
    return gfx::RectFromSize(left, centre.y - h / 2, w, h);
}

Point QHandleCentre(Point peak, int bottom, int dpi) {
    // The box's last row may lie on the frame's line, as the peak does.
    const int h = res::DpiScale(kQHandleHeight, dpi);
    // At 96 DPI h is 12, so centre.y is at most bottom - 5 and the box's rows end at bottom.
    return {peak.x, std::min(peak.y, bottom + 1 - (h - h / 2))};
}

void QHandlePolygon(const gfx::Rect& box, PointF pts[10]) {
    // In eighteenths of the width and twelfths of the height, from the left tip on the centre line.
    static constexpr float kShape[10][2] = {{0, 0},  {6, -6}, {6, -3}, {12, -3}, {12, -6},
                                            {18, 0}, {12, 6}, {12, 3}, {6, 3},   {6, 6}};
    // The shape is scaled to the box, so it follows the DPI-scaled size; cy halves the height with
    // integer division.
    const float sx = static_cast<float>(box.Width()) / kQHandleWidth;
    const float sy = static_cast<float>(box.Height()) / kQHandleHeight;
    const float cy = static_cast<float>(box.top + box.Height() / 2);
    for (int i = 0; i < 10; ++i)
        pts[i] = {static_cast<float>(box.left) + kShape[i][0] * sx, cy + kShape[i][1] * sy};
}

int QHandleOffsetAt(int x, Point peak, bool right, int dpi) {
    // Measured from the handle's left end at offset 0, for either handle: the left one is dragged from its
    // outer tip.
    const int from = QHandleBox(peak, 0, right, dpi).left;
    // The distance beyond the handle's left end at offset 0, counted outward for either side; a
    // point inside gives 0.
    const int beyond = right ? x - from : from - x;
    if (beyond <= 0) return 0;
    // Converted back to 96-DPI units and capped at 99; for example, 30 pixels at 192 DPI is offset
    // 15.
    return std::min(kQOffsetMax, static_cast<int>(static_cast<long long>(beyond) * 96 / dpi));
}

}  // namespace controls
