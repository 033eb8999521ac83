#pragma once
// Pixel geometry of the EQ graph: where the level rows and the logarithmic 20 Hz..20 kHz axis sit in the
// control, and how band and filter settings become Bezier control points. The curve is a picture of the
// settings, not a filter response: each band is a hump of two cubic segments, each filter one cubic segment.
#include <array>

#include "platform/gfx/geometry.h"

namespace controls {

using gfx::Point;
using gfx::PointF;

constexpr int kGraphBands = 31;
constexpr int kGraphChannels = 12;
constexpr int kPointsPerBand = 7;
constexpr int kFreqMin = 20;
constexpr int kFreqMax = 20000;

// Pixels per decade of frequency for the screen DPI, by DPI band.
int PixelsPerDecade(int dpi);

// The graph rectangle inside the control's client rectangle, six rows of 5 dB around the zero line.
struct GraphLayout {
    int left = 0, top = 0, right = 0, bottom = 0;
    int rowHeight = 0;
    int zeroY = 0;
    int ppd = 318;

    // x of a frequency, truncated toward zero; 20 Hz is `left`, 20 kHz is `right`.
    int FreqToX(double freq) const;
    // x of a filter marker: five pixels left of the frequency, truncated after the shift.
    int MarkerX(double freq) const;
    // Frequency of a column, truncated toward zero.
    int XToFreq(int x) const;
    // y of a gain in dB (truncated toward zero).
    int GainToY(double gainDb) const;
};

GraphLayout CalcGraphLayout(const gfx::Rect& client, int dpi);

using BandPoints = std::array<Point, kPointsPerBand>;
using FilterPoints = std::array<Point, 4>;

// Q values at or below zero would divide by zero or turn the hump inside out; they draw as the smallest Q.
double SafeQ(double q);

// The seven control points of one band hump: points 0..3 the left segment, 3..6 the right one, 3 the peak.
BandPoints MakeBandPoints(const GraphLayout& g, int freq, double gainDb, double q);
// Only the x coordinates of the points around a peak at peakX (a Q drag): y and point 3 stay as they are.
void SetBandQXs(BandPoints& pts, int peakX, double q);

// A Q handle beside the selected band's peak: a double-headed horizontal arrow 18 x 12 pixels at 96 DPI,
// its inner end 20 pixels plus `offset` from the peak (offset 0..99, 99 - 10 Q, in 96-DPI pixels), every
// length scaled with the DPI, so the handle keeps its size beside the curve and stays a target at every band.
// Its box is where a press takes it. `centre` is QHandleCentre's.
gfx::Rect QHandleBox(Point centre, int offset, bool right, int dpi);
// The handles' centre: on the peak's line, but raised so that they reach no lower than the frame's bottom
// line (`bottom`), under which the frequency labels lie; a peak at -15 dB lies on that line.
Point QHandleCentre(Point peak, int bottom, int dpi);
// The arrow's ten corners filling its box.
void QHandlePolygon(const gfx::Rect& box, PointF pts[10]);
// The handle's offset for a pointer at x dragging the right or the left handle: how far outward of the
// handle's left end at offset 0 the pointer is (the right handle's inner end, the left one's tip), in 96-DPI
// pixels, 0..99.
int QHandleOffsetAt(int x, Point peak, bool right, int dpi);

// Far depth of a filter curve (an absolute y) by type and slope in dB/oct; any other slope lies on zeroY.
int FilterFarY(unsigned type, unsigned slopeDb, int zeroY);
// Control points of the high-pass or low-pass curve; false (points untouched) when the frequency is
// outside 20..20000.
bool MakeHighPassPoints(const GraphLayout& g, unsigned freq, unsigned type, unsigned slopeDb,
                        FilterPoints& out);
bool MakeLowPassPoints(const GraphLayout& g, unsigned freq, unsigned type, unsigned slopeDb,
                       FilterPoints& out);

}  // namespace controls
