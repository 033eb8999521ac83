/*
 * Stores the control points of one channel's curve and answers point questions on them: a Bezier
 * evaluation, a band-number position, and hit tests on a band's peak (point 3 of its seven) and
 * its two Q handles.
 */
#include "controls/bezier.h"

using controls::kGraphBands;
using controls::kPointsPerBand;

// Every point array starts zeroed.
CBezier::CBezier() : m_ptBand{}, m_ptHighPass{}, m_ptLowPass{} {}

void CBezier::SetBandPoints(const Point pts[kPointsPerBand], int band) {
    if (band < 0 || band >= kGraphBands) return;
    for (int i = 0; i < kPointsPerBand; ++i) m_ptBand[band][i] = pts[i];
}

// s holds t^i and b the binomial C(n,i). Each pass adds term i and multiplies the whole sum by u,
// so ctrl must hold n + 1 points. Example n = 2: x0·u² + 2·t·u·x1 + t²·x2.
CBezier::PointF* CBezier::Evaluate(PointF* out, int n, const Point* ctrl, double t) {
    double u = 1.0 - t;
    double s = 1.0;
    long long b = 1;
    double ax = ctrl[0].x * u;
    double ay = ctrl[0].y * u;
    for (int i = 1; i < n; ++i) {
        s *= t;
        b = b * (n - i + 1) / i;
        ax = (ax + s * b * ctrl[i].x) * u;
        ay = (ay + s * b * ctrl[i].y) * u;
    }
    out->x = static_cast<float>(ax + s * t * ctrl[n].x);
    out->y = static_cast<float>(ay + s * t * ctrl[n].y);
    return out;
}

CBezier::Point CBezier::GetBandNumberPos(int band) const {
    if (band < 0 || band >= kGraphBands) return {};
    const Point& peak = m_ptBand[band][3];
    // From index 9 the number has two digits, so it is shifted 8 pixels left instead of 3.
    return {band < 9 ? peak.x - 3 : peak.x - 8, peak.y - 7};
}

namespace {

bool InRect(int x, int y, int l, int t, int r, int b) {
    return x >= l && x < r && y >= t && y < b;
}

}  // namespace

int CBezier::HitTestBand(int x, int y, int band) const {
    if (band < 0 || band >= kGraphBands) return -1;
    const Point& p = m_ptBand[band][3];
    return InRect(x, y, p.x - 8, p.y - 8, p.x + 8, p.y + 8) ? band : -1;
}

// The left box is tested first; an out-of-range band also gives 0.
int CBezier::HitTestQHandle(int x, int y, int band, int offset, int bottom, int dpi) const {
    if (band < 0 || band >= kGraphBands) return 0;
    const Point centre = controls::QHandleCentre(m_ptBand[band][3], bottom, dpi);
    if (controls::QHandleBox(centre, offset, false, dpi).Contains({x, y})) return -1;
    if (controls::QHandleBox(centre, offset, true, dpi).Contains({x, y})) return 1;
    return 0;
}
