#pragma once
// The two-way exchange between the parameter model and the EQ graph, run by the main window on every
// TIMER_GRAPH_SYNC tick for the current channel. A change of the model (a model value that differs from its
// shadow) is pushed into the graph, one kind per tick in the order Q, frequency, gain, then the filter
// corners; otherwise values dragged on the graph (graph values that differ from the model) are taken into
// the model and copied to the channels tied to the current one, shadows included, so the next tick sees
// neither a change nor a drag.
#include <string>

#include "controls/bandrow.h"
#include "device/model/eqmodel.h"

class SpectrumEditor;

// GraphSyncShadow: the values last exchanged with the graph, per channel.
extern double g_EqQShadow[kChannels][kBands];
extern int g_EqFreqShadow[kChannels][kBands];
extern int g_EqGainShadow[kChannels][kBands];
extern int g_HighPassFreqShadow[kChannels];
extern int g_LowPassFreqShadow[kChannels];

namespace controls {

// A crossover corner: the high-pass (the low cut) or the low-pass (the high cut).
enum class FilterCorner { kHighPass, kLowPass };

// What a tick asks of the controls that show what it took from the graph; the main window implements it over
// its own controls.
class GraphSyncControls {
  public:
    virtual ~GraphSyncControls() = default;
    // The edit of a band in a row of the EQ grid shows text.
    virtual void SetBandText(BandRow row, int band, const std::string& text) = 0;
    // A corner's frequency edit shows text.
    virtual void SetCornerText(FilterCorner corner, const std::string& text) = 0;
    // The band's gain slider takes the code and is redrawn.
    virtual void SetGainSlider(int band, int code) = 0;
    // The band's button draws again (its picture follows the gain).
    virtual void RedrawBandButton(int band) = 0;
    virtual void RedrawGraph() = 0;
};

// Brings the shadows to the model's defaults (as after a reset of all settings).
void ResetGraphSyncShadow();

// The gain code of a gain read back from the graph: 150 - 10 x dB truncated toward zero, limited to 0..300
// (a peak dragged onto the top pixel row can read a little above +15 dB).
int GraphGainToCode(double gainDb);

// One TIMER_GRAPH_SYNC tick for g_CurrentChannel. Does nothing for a channel outside 0..11.
void GraphSyncTick(SpectrumEditor& graph, GraphSyncControls& controls);

}  // namespace controls
