/*
 * Draws a channel's curve. SumCurveColumns sums the bands into columns over the frame,
 * SplitCurveRuns cuts them into runs, and each run of two or more points is drawn as a cardinal
 * spline 2 pixels wide. StrokeCurve builds the same runs, turns them into Bezier chains with
 * tension 0.5 and makes a stroke mask. Draw can lay that mask in place of stroking again, but it
 * still sums the columns when a band or filter must be shaded.
 */
#include "controls/bezier.h"
#include "controls/curvecolumns.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/spline.h"
#include "platform/gfx/strokemask.h"
#include "res/skin/skinpalette.h"

namespace {

// Each run of the summed curve as its cardinal spline; a run of one column is a single point, which a
// spline does not show.
template <typename Fn>
void ForEachCurveRun(const controls::CurveColumns& cols, const controls::CurveFrame& frame, Fn&& fn) {
    for (const auto& run : controls::SplitCurveRuns(cols, frame))
        if (run.points.size() >= 2) fn(run.points);
}

}  // namespace

gfx::Color CBezier::ChannelColor(int channel) {
    // The palette must have exactly one colour per graph channel, which is checked at compile
    // time.
    static_assert(res::palette::kCurves.size() == controls::kGraphChannels);
    if (channel < 0 || channel >= controls::kGraphChannels) return res::palette::kPureRed;
    return res::palette::kCurves[channel];
}

void CBezier::Draw(gfx::Canvas& dc, int selBand, int zeroY, int left, int top, int right, int bottom,
                   int selFilter, int filterOff, const gfx::StrokeMask* stroke) const {
    const gfx::Color pen = ChannelColor(m_nColorIndex);
    // Nothing shaded: the laid stroke is all there is to draw.
    if (stroke && selBand < 0 && selFilter < 0) {
        stroke->Draw(dc, pen);
        return;
    }
    // With a selection the columns are summed even when a stroke is given, because the shaded
    // polygon comes from them.
    const controls::CurveFrame frame{zeroY, left, top, right, bottom};
    controls::CurveColumns cols = controls::SumCurveColumns(*this, frame, selBand, selFilter, filterOff);
    if (stroke)
        stroke->Draw(dc, pen);
    else
        ForEachCurveRun(cols, frame,
                        [&](const std::vector<PointF>& points) { dc.DrawCurve(points, 2.0f, pen); });
    // The selection is filled after the curve, over it, from the first selCount points of
    // cols.sel.
    if (cols.selCount > 0)
        dc.FillPolygon(std::span<const PointF>(cols.sel.data(), cols.selCount),
                       res::palette::kCurveSelection);
}

gfx::StrokeMask CBezier::StrokeCurve(int zeroY, int left, int top, int right, int bottom, int filterOff,
                                     const gfx::Rect& limit) const {
    const controls::CurveFrame frame{zeroY, left, top, right, bottom};
    // -1 for both band and filter, so the stroke carries no shading.
    const controls::CurveColumns cols = controls::SumCurveColumns(*this, frame, -1, -1, filterOff);
    std::vector<std::vector<PointF>> chains;
    ForEachCurveRun(cols, frame, [&](const std::vector<PointF>& points) {
        chains.push_back(gfx::CardinalToBeziers(points, 0.5f));
    });
    return gfx::StrokeMask::Stroke(chains, 2.0f, limit);
}
