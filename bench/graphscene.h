#pragma once
// The graph's busiest picture, shared by the graph and main window benchmarks: all twelve channels' curves
// shown, every band off the zero line, each channel with its own crossover, band 13 of channel 1 selected.
#include <vector>

#include "controls/graphsync.h"
#include "controls/spectrumeditor.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"

namespace bench {

struct Values {
    std::vector<int> codes, freqs;
    std::vector<double> qs;
};

// Every channel's bands off the zero line; a variant moves every gain.
inline Values AllChannelValues(const SpectrumEditor& ed, int variant) {
    constexpr int kAll = SpectrumEditor::kAllBands;
    Values v{std::vector<int>(kAll), std::vector<int>(kAll), std::vector<double>(kAll)};
    for (int i = 0; i < kAll; ++i) {
        int c = i / 31, b = i % 31;
        v.freqs[i] = ed.GetBandFreqs()[b];
        v.codes[i] = (b * 37 + c * 11 + variant * 7) % 301;
        v.qs[i] = 0.3 + ((b + c) % 20) * 0.45;
    }
    return v;
}

// Each channel's crossover: frequencies, slope indexes and types of the high-pass and the low-pass.
struct Filters {
    int hp[12], lp[12], hs[12], ls[12], ht[12], lt[12];
};

inline Filters AllChannelFilters() {
    Filters f;
    for (int c = 0; c < 12; ++c) {
        f.hp[c] = 40 + 10 * c;
        f.lp[c] = 15000 - 500 * c;
        f.hs[c] = c % 8;
        f.ls[c] = (c + 3) % 8;
        f.ht[c] = c % 2;
        f.lt[c] = (c + 1) % 2;
    }
    return f;
}

inline void SetAllChannelValues(SpectrumEditor& ed, int variant) {
    const Values v = AllChannelValues(ed, variant);
    ed.SetAllChannelQs(v.qs.data(), SpectrumEditor::kAllBands);
    ed.SetAllChannelFreqs(v.freqs.data(), SpectrumEditor::kAllBands);
    ed.SetAllChannelGains(v.codes.data(), SpectrumEditor::kAllBands);
}

inline void PrepareAllChannels(SpectrumEditor& ed, int width, int height) {
    const Values v = AllChannelValues(ed, 0);
    ed.SetBandQs(v.qs.data(), 31);
    ed.SetBandFreqs(v.freqs.data(), 31);
    ed.SetBandGains(v.codes.data(), 31);
    SetAllChannelValues(ed, 0);
    ed.SetGraphRect(0, 0, width, height);
    const Filters f = AllChannelFilters();
    ed.SetFilters(f.hp[0], f.lp[0], f.hs[0], f.ls[0], f.ht[0], f.lt[0], false);
    ed.SetAllChannelFilters(f.hp, f.lp, f.hs, f.ls, f.ht, f.lt);
    ed.SetCurrentChannel(0, false);
    ed.SetChannelMask(0xFFF);
    ed.SetFreeDrag(true);
    ed.SelectBand(12);
}

// The model and the sync's shadows hold what the graph shows, so the ticks of a drag take only the dragged
// band and every overlay keeps its curve.
inline void ModelFromGraph(const SpectrumEditor& graph) {
    const Values v = AllChannelValues(graph, 0);
    const Filters f = AllChannelFilters();
    for (int c = 0; c < kChannels; ++c) {
        for (int b = 0; b < kBands; ++b) {
            const int i = c * kBands + b;
            g_EqFreq[c][b] = g_EqFreqShadow[c][b] = v.freqs[i];
            g_EqGain[c][b] = g_EqGainShadow[c][b] = v.codes[i];
            g_EqQ[c][b] = g_EqQShadow[c][b] = v.qs[i];
        }
        g_HighPassFreq[c] = g_HighPassFreqShadow[c] = f.hp[c];
        g_LowPassFreq[c] = g_LowPassFreqShadow[c] = f.lp[c];
        g_HighPassSlope[c] = f.hs[c];
        g_LowPassSlope[c] = f.ls[c];
        g_HighPassType[c] = f.ht[c];
        g_LowPassType[c] = f.lt[c];
    }
}

}  // namespace bench
