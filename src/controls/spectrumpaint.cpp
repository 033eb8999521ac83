// Painting of the graph: background, frame and grid with labels, the overlay channels, the current channel
// with its selection, band numbers, Q handles, the hovered band's read-out and the filter markers. Everything
// goes into one offscreen buffer that the window copies to the screen at once, so drags do not flicker. What
// lies under the current channel comes from the base layer, so a drag draws one curve, not twelve.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "controls/spectrumeditor.h"
#include "platform/gfx/canvas.h"
#include "platform/res/dpi.h"
#include "res/skin/skinpalette.h"

using namespace controls;

namespace {

// Number texts never follow the process locale.
std::string Fixed(double v, int decimals) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("?");
}

gfx::Font LabelFont(int dpi) {
    return gfx::Font{"黑体", res::DpiScale(12, dpi), 500};
}

// The band numbers' font height by DPI band; the numbers' place by their peak is given for the first.
constexpr int kNumberFontHeight = 16;
gfx::Font NumberFont(int dpi) {
    static constexpr int kHeights[res::kDpiBands] = {kNumberFontHeight, 16, 20, 20, 24};
    return gfx::Font{"黑体", kHeights[res::DpiBand(dpi)], 500};
}

}  // namespace

void SpectrumEditor::PaintTo(gfx::Canvas& dc, const gfx::Rect& client) {
    m_rcClient = client;
    if (!m_bLayoutSet) {
        dc.FillRect(client, res::palette::kGraphBack);
        return;
    }
    m_BaseLayer.Paint(dc, client, BaseKey(), [&](gfx::Canvas& layer) { PaintCachedBase(layer, client); });
    PaintCurrent(dc, true);
}

void SpectrumEditor::PaintBase(gfx::Canvas& dc, const gfx::Rect& client) {
    PaintGrid(dc, client);
    DrawOverlayCurves(dc);
}

void SpectrumEditor::PaintCachedBase(gfx::Canvas& dc, const gfx::Rect& client) {
    // The grid is drawn again with the base, not kept as a layer of its own: one more client-sized bitmap
    // (3 MB at 192 DPI) would save well under a millisecond of a load or a channel switch.
    PaintGrid(dc, client);
    DrawOverlayCurves(dc, true);
}

void SpectrumEditor::PaintGrid(gfx::Canvas& dc, const gfx::Rect& client) const {
    dc.FillRect(client, res::palette::kGraphBack);
    gfx::BkMode oldMode = dc.SetBkMode(gfx::BkMode::kTransparent);
    DrawGrid(dc);
    dc.SetBkMode(oldMode);
}

GraphBaseLayer::Key SpectrumEditor::CurveKey(int filterOff) const {
    const GraphLayout& g = m_Layout;
    const int head[] = {filterOff,        g.zeroY,          g.left,          g.top,
                        g.right,          g.bottom,         m_rcClient.left, m_rcClient.top,
                        m_rcClient.right, m_rcClient.bottom};
    GraphBaseLayer::Key key;
    key.reserve(sizeof head + sizeof m_Bezier.m_ptBand + sizeof m_Bezier.m_ptHighPass +
                sizeof m_Bezier.m_ptLowPass);
    AppendKey(key, head, std::size(head));
    AppendKey(key, &m_Bezier.m_ptBand[0][0], std::size(m_Bezier.m_ptBand) * kPointsPerBand);
    AppendKey(key, m_Bezier.m_ptHighPass, std::size(m_Bezier.m_ptHighPass));
    AppendKey(key, m_Bezier.m_ptLowPass, std::size(m_Bezier.m_ptLowPass));
    return key;
}

const gfx::StrokeMask& SpectrumEditor::OverlayStroke(int channel, int filterOff) {
    KeptStroke& kept = m_Strokes[channel];
    GraphBaseLayer::Key key = CurveKey(filterOff);
    if (key != kept.key || !kept.mask) {
        kept.mask = nullptr;
        for (const KeptStroke& other : m_Strokes)
            if (other.mask && other.key == key) kept.mask = other.mask;
        if (!kept.mask) {
            const GraphLayout& g = m_Layout;
            kept.mask = std::make_shared<const gfx::StrokeMask>(
                m_Bezier.StrokeCurve(g.zeroY, g.left, g.top, g.right, g.bottom, filterOff, m_rcClient));
            ++m_nCurveStrokes;
        }
        kept.key = std::move(key);
    }
    return *kept.mask;
}

const gfx::StrokeMask* SpectrumEditor::CurrentStroke() {
    GraphBaseLayer::Key key = CurveKey(m_nFilterOff);
    if (const gfx::StrokeMask* overlay = FindStroke(key)) return overlay;
    if (key != m_CurrentStroke.key) {
        // The curve moved since the last paint (a drag): it is stroked onto the target, which costs less than
        // keeping a stroke that the next move makes useless.
        m_CurrentStroke.key = std::move(key);
        m_CurrentStroke.mask = nullptr;
        return nullptr;
    }
    if (!m_CurrentStroke.mask) {
        const GraphLayout& g = m_Layout;
        m_CurrentStroke.mask = std::make_shared<const gfx::StrokeMask>(
            m_Bezier.StrokeCurve(g.zeroY, g.left, g.top, g.right, g.bottom, m_nFilterOff, m_rcClient));
        ++m_nCurrentStrokes;
    }
    return m_CurrentStroke.mask.get();
}

const gfx::StrokeMask* SpectrumEditor::FindStroke(const GraphBaseLayer::Key& key) const {
    for (const KeptStroke& kept : m_Strokes)
        if (kept.mask && kept.key == key) return kept.mask.get();
    return nullptr;
}

GraphBaseLayer::Key SpectrumEditor::BaseKey() const {
    GraphBaseLayer::Key key;
    key.reserve(8192);  // eleven overlays of 31 bands
    const int overlayMask = GetChannelMask();
    const int head[] = {m_nDpi,          m_Layout.left,      m_Layout.top,   m_Layout.right,
                        m_Layout.bottom, m_Layout.rowHeight, m_Layout.zeroY, m_Layout.ppd,
                        overlayMask,     m_nChannel};
    AppendKey(key, head, std::size(head));
    for (int c = 0; c < kGraphChannels; ++c) {
        if (!(overlayMask & (1 << c)) || c == m_nChannel) continue;
        const unsigned filters[] = {m_nAllHighPassFreq[c], m_nAllLowPassFreq[c],  m_nAllHighPassSlope[c],
                                    m_nAllLowPassSlope[c], m_nAllHighPassType[c], m_nAllLowPassType[c],
                                    m_nAllFilterOff[c]};
        AppendKey(key, &c, 1);
        AppendKey(key, filters, std::size(filters));
        AppendKey(key, m_nAllFreq[c], kGraphBands);
        AppendKey(key, m_dAllGain[c], kGraphBands);
        AppendKey(key, m_dAllQ[c], kGraphBands);
    }
    return key;
}

void SpectrumEditor::PaintCurrent(gfx::Canvas& dc, bool cachedStrokes) {
    gfx::BkMode oldMode = dc.SetBkMode(gfx::BkMode::kTransparent);
    // The overlays used m_Bezier; the current channel's points come back from the stored values, which also
    // puts a dragged peak where its values say.
    UpdateBandCurve(false, kGraphBands);
    UpdateFilterCurves();
    const GraphLayout& g = m_Layout;
    m_Bezier.SetChannel(m_nChannel);
    const gfx::StrokeMask* stroke = cachedStrokes ? CurrentStroke() : nullptr;
    m_Bezier.Draw(dc, m_nSelBand, g.zeroY, g.left, g.top, g.right, g.bottom, m_nSelFilter, m_nFilterOff,
                  stroke);
    DrawBandNumbers(dc);
    DrawQHandles(dc);
    DrawBandReadout(dc);
    DrawFilterMarkers(dc);
    dc.SetBkMode(oldMode);
}

void SpectrumEditor::DrawGrid(gfx::Canvas& dc) const {
    const GraphLayout& g = m_Layout;
    const int row = g.rowHeight;
    const gfx::Pen frame = gfx::Pen::Solid(0, res::palette::kGraphFrame);
    const gfx::Pen dotted = gfx::Pen::Dot(res::palette::kGraphGrid);
    dc.Save();
    dc.SetFont(LabelFont(m_nDpi));
    dc.SetTextColor(res::palette::kGraphLabel);
    dc.SetPen(frame);
    dc.MoveTo({g.left, g.top});
    dc.LineTo({g.left, g.bottom});
    dc.LineTo({g.right, g.bottom});

    dc.SetPen(dotted);
    static constexpr int kLines[] = {30,   40,   50,   60,   70,   80,   90,   100,  200,
                                     300,  400,  500,  600,  700,  800,  900,  1000, 2000,
                                     3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    for (int f : kLines) dc.Line({g.FreqToX(f), g.bottom}, {g.FreqToX(f), g.top});
    dc.Line({g.FreqToX(20000), g.bottom}, {g.FreqToX(20000), g.top}, frame);

    struct Label {
        const char* text;
        int freq;
        int dx;
    };
    static constexpr Label kFreqLabels[] = {{"50", 50, -5},   {"100", 100, -8},   {"200", 200, -8},
                                            {"500", 500, -8}, {"1K", 1000, -6},   {"2K", 2000, -6},
                                            {"5K", 5000, -5}, {"10K", 10000, -8}, {"20K", 20000, -16}};
    // Four pixels under the frame at 96 DPI, scaled; but the labels' line never passes the control's bottom:
    // at 192 DPI their font takes more of the strip under the frame than the four pixels leave.
    const int labelY =
        std::min(g.bottom + res::DpiScale(4, m_nDpi), m_rcClient.bottom - dc.MeasureText("20K").cy);
    dc.TextOut({g.left - 5, labelY}, "20");
    for (const auto& l : kFreqLabels) dc.TextOut({g.FreqToX(l.freq) + l.dx, labelY}, l.text);

    const int levelX = g.left - res::DpiScale(24, m_nDpi);
    static constexpr const char* kLevels[] = {"-10", " -5", "0dB", " +5", "+10", "+15"};
    for (int a = 1; a <= 6; ++a) dc.TextOut({levelX, g.bottom - a * row - 6}, kLevels[a - 1]);
    dc.TextOut({levelX, g.bottom - 8}, "-15");

    for (int a = 1; a <= 5; ++a) dc.Line({g.left, g.bottom - a * row}, {g.right, g.bottom - a * row});
    dc.Line({g.left, g.bottom - 6 * row}, {g.right, g.bottom - 6 * row}, frame);
    dc.Restore();
}

void SpectrumEditor::DrawOverlayCurves(gfx::Canvas& dc, bool cachedStrokes) {
    const GraphLayout& g = m_Layout;
    const int overlayMask = GetChannelMask();
    for (int c = 0; c < kGraphChannels; ++c) {
        if (!(overlayMask & (1 << c)) || c == m_nChannel) continue;
        UpdateChannelCurve(false, c);
        UpdateChannelFilterCurves(c);
        m_Bezier.SetChannel(c);
        const int filterOff = static_cast<int>(m_nAllFilterOff[c]);
        const gfx::StrokeMask* stroke = cachedStrokes ? &OverlayStroke(c, filterOff) : nullptr;
        m_Bezier.Draw(dc, -1, g.zeroY, g.left, g.top, g.right, g.bottom, -1, filterOff, stroke);
    }
}

void SpectrumEditor::DrawBandNumbers(gfx::Canvas& dc) const {
    const gfx::Font font = NumberFont(m_nDpi);
    dc.Save();
    dc.SetFont(font);
    dc.SetTextColor(res::palette::kGreyText);
    for (int n = 1; n <= kGraphBands; ++n) {
        // The number's offsets from its peak are those of the 16-pixel font, and grow with the band's font,
        // so the number stays centred on its peak. It stays above the frame's bottom line: a band far down
        // would otherwise run into the frequency labels under the frame.
        const std::string text = std::to_string(n);
        const Point peak = m_Bezier.m_ptBand[n - 1][3];
        const Point at = m_Bezier.GetBandNumberPos(n - 1);
        const int x = peak.x + (at.x - peak.x) * font.height / kNumberFontHeight;
        const int y = peak.y + (at.y - peak.y) * font.height / kNumberFontHeight;
        dc.TextOut({x, std::min(y, m_Layout.bottom - dc.MeasureText(text).cy)}, text);
    }
    dc.Restore();
}

void SpectrumEditor::GetQHandlePolygon(gfx::PointF pts[10], bool right) const {
    const Point centre = controls::QHandleCentre(m_Bezier.m_ptBand[m_nSelBand][3], m_Layout.bottom, m_nDpi);
    controls::QHandlePolygon(controls::QHandleBox(centre, m_nQOffset, right, m_nDpi), pts);
}

void SpectrumEditor::DrawQHandles(gfx::Canvas& dc) {
    if (m_nSelBand < 0 || m_nSelBand >= kGraphBands || !m_bFreeDrag) return;
    // 99, not 100: the handles sit one pixel further in than Q alone would put them; the drag uses the same.
    m_nQOffset = 99 - static_cast<int>(10 * SafeQ(m_dQ[m_nSelBand]));
    gfx::PointF left[10], right[10];
    GetQHandlePolygon(left, false);
    GetQHandlePolygon(right, true);
    dc.FillPolygon(left, m_nQHandleDrag < 0 ? res::palette::kPureRed : res::palette::kQHandle);
    dc.FillPolygon(right, m_nQHandleDrag > 0 ? res::palette::kPureRed : res::palette::kQHandle);
}

void SpectrumEditor::DrawBandReadout(gfx::Canvas& dc) const {
    if (m_nHoverBand < 0 || m_nHoverBand >= kGraphBands) return;
    const GraphLayout& g = m_Layout;
    const Point peak = m_Bezier.m_ptBand[m_nHoverBand][3];
    std::string text = "F:" + std::to_string(m_nFreq[m_nHoverBand]) + " Q:" + Fixed(m_dQ[m_nHoverBand], 2) +
                       " G:" + Fixed(m_dGain[m_nHoverBand], 1);
    // The default font and the distances of 96 DPI, scaled: the read-out keeps its size beside the curve.
    // It ends left of the graph's right edge however wide its numbers make it.
    dc.Save();
    dc.SetFont(MarkerFont());
    const int far = std::max(res::DpiScale(150, m_nDpi), dc.MeasureText(text).cx + res::DpiScale(4, m_nDpi));
    int x = peak.x - res::DpiScale(50, m_nDpi);
    if (x < g.left + 2)
        x = g.left + 2;
    else if (x > g.right - far)
        x = g.right - far;
    int y = peak.y > g.zeroY ? peak.y - res::DpiScale(20, m_nDpi) : peak.y + res::DpiScale(20, m_nDpi);
    dc.SetTextColor(res::palette::kGreyText);
    dc.TextOut({x, y}, text);
    dc.Restore();
}

gfx::Font SpectrumEditor::MarkerFont() const {
    const gfx::Font base;
    return gfx::Font{base.face, res::DpiScale(base.height, m_nDpi), base.weight};
}

void SpectrumEditor::DrawFilterMarkers(gfx::Canvas& dc) const {
    const GraphLayout& g = m_Layout;
    const int row = g.rowHeight;
    const gfx::Rect h = MarkerBox(0), l = MarkerBox(1);
    dc.Save();
    dc.SetFont(MarkerFont());
    dc.SetTextColor(res::palette::kGreyText);
    dc.TextOut({h.left, h.top}, "H");
    dc.TextOut({l.left, l.top}, "L");
    if (m_nHoverMarker == 0 || m_nHoverMarker == 1) {
        const bool high = m_nHoverMarker == 0;
        const std::string label = "F:" + std::to_string(high ? m_nHighPassFreq : m_nLowPassFreq) + " ";
        // The label ends left of the graph's right edge, as at 96 DPI, in every band.
        const int far =
            std::max(res::DpiScale(54, m_nDpi), dc.MeasureText(label).cx + res::DpiScale(4, m_nDpi));
        const int x = std::clamp(high ? h.left : l.left, g.left + 2, std::max(g.left + 2, g.right - far));
        dc.TextOut({x, high ? h.top - res::DpiScale(15, m_nDpi) : g.bottom - row}, label);
    }
    dc.Restore();
}
