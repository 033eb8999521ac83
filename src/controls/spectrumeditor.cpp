/*
 * Holds the graph's state and turns it into control points. The setters check pushed band and
 * filter values, for the current channel and for every channel, and store them. The Update
 * functions then rebuild m_Bezier's points from those values through m_Layout, so the points mean
 * nothing before SetGraphRect. Overlay and current curves share m_Bezier's band slots, so each
 * update overwrites what the one before it left there.
 */
#include "controls/spectrumeditor.h"

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"

using namespace controls;

namespace {

bool FreqInRange(int v) {
    // The cast to unsigned turns a negative frequency into a huge value, so it fails the range
    // check together with values above kFreqMax.
    return static_cast<unsigned>(v) >= kFreqMin && static_cast<unsigned>(v) <= kFreqMax;
}
bool GainCodeValid(int code) {
    return static_cast<unsigned>(code) <= kEqGainMax;
}
double GainCodeToDb(int code) {
    // Codes count tenths of a dB down from +15: code 0 gives +15 dB, 150 gives 0 dB and 275 gives
    // -12.5 dB.
    return 15.0 - code / 10.0;
}

// A slope index 0..7 is 6..48 dB/oct; any other index switches the filter off (0 dB/oct).
unsigned SlopeDb(unsigned index) {
    // For example, index 3 gives 6 * 4 = 24 dB/oct, and index 8 gives 0.
    return index <= 7 ? 6 * (index + 1) : 0;
}

}  // namespace

SpectrumEditor::SpectrumEditor(int dpi)
    : m_nDpi(dpi), m_nHighPassFreq(kHighPassDefault), m_nLowPassFreq(kLowPassDefault) {
    // The graph starts from the model's defaults: default frequencies, flat gains, the default Q and both
    // filters off at the ends of the axis, so a paint before the first push shows a flat curve.
    for (int b = 0; b < kGraphBands; ++b) {
        m_nFreq[b] = g_DefaultEqFreq[b];
        m_dGain[b] = 0.0;
        m_dQ[b] = kDefaultQ;
    }
    for (int c = 0; c < kGraphChannels; ++c) {
        for (int b = 0; b < kGraphBands; ++b) {
            m_nAllFreq[c][b] = g_DefaultEqFreq[b];
            m_dAllGain[c][b] = 0.0;
            m_dAllQ[c][b] = kDefaultQ;
        }
        m_nAllHighPassFreq[c] = kHighPassDefault;
        m_nAllLowPassFreq[c] = kLowPassDefault;
        m_nAllHighPassSlope[c] = m_nAllLowPassSlope[c] = 0;
        m_nAllHighPassType[c] = m_nAllLowPassType[c] = 0;
        // 3 sets both off bits, 1 for the high-pass and 2 for the low-pass, as SetFilters derives
        // from two slope indexes above 7.
        m_nAllFilterOff[c] = 3;
    }
}

void SpectrumEditor::SetGraphRect(int left, int top, int right, int bottom) {
    m_rcClient = {left, top, right, bottom};
    m_Layout = CalcGraphLayout(m_rcClient, m_nDpi);
    m_bLayoutSet = true;
    // Only the band points are rebuilt here; the filter points wait for UpdateFilterCurves.
    UpdateBandCurve(false, kGraphBands);
}

void SpectrumEditor::SetBandFreqs(const int* values, unsigned count) {
    // A count above kGraphBands rejects the whole call. Within it, an out-of-range entry keeps
    // that band's old value, and bands past count are untouched.
    if (!values || count > kGraphBands) return;
    for (unsigned i = 0; i < count; ++i)
        if (FreqInRange(values[i])) m_nFreq[i] = values[i];
}

void SpectrumEditor::SetBandGains(const int* codes, unsigned count) {
    if (!codes || count > kGraphBands) return;
    for (unsigned i = 0; i < count; ++i)
        if (GainCodeValid(codes[i])) m_dGain[i] = GainCodeToDb(codes[i]);
}

void SpectrumEditor::SetBandQs(const double* values, unsigned count) {
    if (!values || count > kGraphBands) return;
    for (unsigned i = 0; i < count; ++i) m_dQ[i] = values[i];
}

void SpectrumEditor::SetAllChannelFreqs(const int* values, unsigned count) {
    if (!values || count > kAllBands) return;
    for (unsigned i = 0; i < count; ++i)
        if (FreqInRange(values[i])) m_nAllFreq[i / kGraphBands][i % kGraphBands] = values[i];
}

void SpectrumEditor::SetAllChannelGains(const int* codes, unsigned count) {
    if (!codes || count > kAllBands) return;
    for (unsigned i = 0; i < count; ++i)
        if (GainCodeValid(codes[i])) m_dAllGain[i / kGraphBands][i % kGraphBands] = GainCodeToDb(codes[i]);
}

void SpectrumEditor::SetAllChannelQs(const double* values, unsigned count) {
    if (!values || count > kAllBands) return;
    for (unsigned i = 0; i < count; ++i) m_dAllQ[i / kGraphBands][i % kGraphBands] = values[i];
}

void SpectrumEditor::SetFilters(unsigned hpFreq, unsigned lpFreq, unsigned hpSlope, unsigned lpSlope,
                                unsigned hpType, unsigned lpType, bool redraw) {
    m_nHighPassFreq = hpFreq;
    m_nLowPassFreq = lpFreq;
    m_nHighPassType = hpType;
    m_nLowPassType = lpType;
    m_nHighPassSlope = SlopeDb(hpSlope);
    m_nLowPassSlope = SlopeDb(lpSlope);
    // Slope indexes 3 and 9 give 0 | 2 = 2, so only the low-pass counts as off.
    m_nFilterOff = (hpSlope <= 7 ? 0 : 1) | (lpSlope <= 7 ? 0 : 2);
    UpdateFilterCurves();
    if (redraw) RequestRedraw();
}

void SpectrumEditor::SetAllChannelFilters(const int* hpFreq, const int* lpFreq, const int* hpSlope,
                                          const int* lpSlope, const int* hpType, const int* lpType) {
    // A single null array rejects the whole call, and each array is read for all kGraphChannels
    // entries.
    if (!hpFreq || !lpFreq || !hpSlope || !lpSlope || !hpType || !lpType) return;
    for (int c = 0; c < kGraphChannels; ++c) {
        unsigned hs = static_cast<unsigned>(hpSlope[c]), ls = static_cast<unsigned>(lpSlope[c]);
        m_nAllHighPassFreq[c] = static_cast<unsigned>(hpFreq[c]);
        m_nAllLowPassFreq[c] = static_cast<unsigned>(lpFreq[c]);
        m_nAllHighPassSlope[c] = SlopeDb(hs);
        m_nAllLowPassSlope[c] = SlopeDb(ls);
        m_nAllHighPassType[c] = static_cast<unsigned>(hpType[c]);
        m_nAllLowPassType[c] = static_cast<unsigned>(lpType[c]);
        m_nAllFilterOff[c] = (hs <= 7 ? 0u : 1u) | (ls <= 7 ? 0u : 2u);
    }
}

void SpectrumEditor::SetCurrentChannel(int channel, bool redraw) {
    if (channel < 0 || channel >= kGraphChannels) return;
    m_Bezier.SetChannel(channel);
    m_nChannel = channel;
    if (redraw) RequestRedraw();
}

void SpectrumEditor::SetFreeDrag(bool free) {
    m_bFreeDrag = free;
    RequestRedraw();
}

bool SpectrumEditor::SelectBand(int band) {
    // A negative band clears the selection to -1, while a band past the last is refused with false
    // and changes nothing.
    if (band >= kGraphBands) return false;
    m_nSelBand = band < 0 ? -1 : band;
    m_nSelFilter = -1;
    RequestRedraw();
    return true;
}

void SpectrumEditor::SelectFilter(int which) {
    // Any positive value selects 1 and any negative value -1. Band and filter selections exclude
    // each other, and unlike SelectBand this asks for no redraw.
    m_nSelFilter = which == 0 ? 0 : (which > 0 ? 1 : -1);
    m_nSelBand = -1;
}

void SpectrumEditor::SetChannelMask(int mask) {
    // Only the low 16 bits are kept. The mask is global, so every graph in the process sees the
    // change.
    g_OverlayMask = mask & 0xFFFF;
}

int SpectrumEditor::ToggleChannel(int channel) {
    // An out-of-range channel leaves the mask unchanged but still returns it. For example, 0b101
    // toggled at channel 1 becomes 0b111.
    if (channel >= 0 && channel < kGraphChannels) g_OverlayMask ^= 1 << channel;
    return g_OverlayMask;
}

int SpectrumEditor::GetChannelMask() const {
    return g_OverlayMask;
}

void SpectrumEditor::UpdateBandCurve(bool redraw, int band) {
    if (band < 0 || band > kGraphBands) return;
    // band == kGraphBands selects the whole range 0..kGraphBands-1; any other out-of-range value
    // returns before anything changes.
    int first = band == kGraphBands ? 0 : band;
    int last = band == kGraphBands ? kGraphBands - 1 : band;
    for (int b = first; b <= last; ++b) {
        BandPoints p = MakeBandPoints(m_Layout, m_nFreq[b], m_dGain[b], m_dQ[b]);
        m_Bezier.SetBandPoints(p.data(), b);
    }
    if (redraw) RequestRedraw();
}

void SpectrumEditor::UpdateChannelCurve(bool redraw, int channel) {
    if (channel < 0 || channel >= kGraphChannels) return;
    // Fills the same band slots that UpdateBandCurve fills; PaintCurrent rebuilds the current
    // channel's points after the overlays.
    for (int b = 0; b < kGraphBands; ++b) {
        BandPoints p =
            MakeBandPoints(m_Layout, m_nAllFreq[channel][b], m_dAllGain[channel][b], m_dAllQ[channel][b]);
        m_Bezier.SetBandPoints(p.data(), b);
    }
    if (redraw) RequestRedraw();
}

namespace {

void StoreFilterPoints(const FilterPoints& p, Point* out) {
    for (int i = 0; i < 4; ++i) out[i] = p[i];
}

void UpdateFilters(const GraphLayout& g, CBezier& bz, unsigned hpFreq, unsigned hpType, unsigned hpSlope,
                   unsigned lpFreq, unsigned lpType, unsigned lpSlope) {
    FilterPoints p;
    // Each filter's points are replaced only when its Make function succeeds; otherwise the
    // previous points stay.
    if (MakeHighPassPoints(g, hpFreq, hpType, hpSlope, p)) StoreFilterPoints(p, bz.m_ptHighPass);
    if (MakeLowPassPoints(g, lpFreq, lpType, lpSlope, p)) StoreFilterPoints(p, bz.m_ptLowPass);
}

}  // namespace

void SpectrumEditor::UpdateFilterCurves() {
    UpdateFilters(m_Layout, m_Bezier, m_nHighPassFreq, m_nHighPassType, m_nHighPassSlope, m_nLowPassFreq,
                  m_nLowPassType, m_nLowPassSlope);
}

void SpectrumEditor::UpdateChannelFilterCurves(int channel) {
    if (channel < 0 || channel >= kGraphChannels) return;
    UpdateFilters(m_Layout, m_Bezier, m_nAllHighPassFreq[channel], m_nAllHighPassType[channel],
                  m_nAllHighPassSlope[channel], m_nAllLowPassFreq[channel], m_nAllLowPassType[channel],
                  m_nAllLowPassSlope[channel]);
}

void SpectrumEditor::UpdateBandQPoints(int band) {
    if (band < 0 || band >= kGraphBands) return;
    BandPoints p;
    // The band's present points are copied, so when they are written back only what SetBandQXs
    // changes differs. It works from the peak's x (point 3) and the stored Q.
    for (int i = 0; i < kPointsPerBand; ++i) p[i] = m_Bezier.m_ptBand[band][i];
    SetBandQXs(p, p[3].x, m_dQ[band]);
    m_Bezier.SetBandPoints(p.data(), band);
}
