/*
 * Tests GraphSyncTick, which carries changes both ways between the global EQ model and a
 * SpectrumEditor graph. Model values that differ from their shadow copies are pushed to the graph.
 * Edits made on the graph are pulled into the model, its shadows and the link group, then reported
 * as edit texts, slider codes and button redraws through GraphSyncControls. RecordingControls
 * captures those reports and CountingGraph counts redraw requests, so each test can check what one
 * tick changed. The fixture resets the EQ model, channel model and shadows before and after each
 * test, and drives the graph with move, press, move, release sequences.
 */
#include "controls/graphsync.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "controls/spectrumeditor.h"
#include "device/model/channelmodel.h"
#include "syncededits.h"

namespace controls {
namespace {

struct RecordingControls : GraphSyncControls {
    // Keyed by the SyncedEdit name of a row and band or a corner, such as "gain 20" or "low-pass",
    // as the tests read them.
    std::map<std::string, std::string> texts;  // by SyncedEdit
    std::map<int, int> sliders;
    std::set<int> redrawn;  // band buttons
    int graphRedraws = 0;
    void SetBandText(BandRow row, int band, const std::string& text) override {
        texts[SyncedEdit(row, band)] = text;
    }
    void SetCornerText(FilterCorner corner, const std::string& text) override {
        texts[SyncedEdit(corner)] = text;
    }
    void SetGainSlider(int band, int code) override { sliders[band] = code; }
    void RedrawBandButton(int band) override { redrawn.insert(band); }
    void RedrawGraph() override { ++graphRedraws; }
    // Assigning a fresh object empties every record at once, so the next tick is checked from
    // nothing.
    void Clear() { *this = RecordingControls{}; }
};

class CountingGraph : public SpectrumEditor {
  public:
    int invalidates = 0;

  protected:
    void RequestRedraw() override { ++invalidates; }
};

struct GraphSync : ::testing::Test {
    CountingGraph graph;
    RecordingControls ui;
    void SetUp() override {
        device::ResetEqModel();
        device::ResetChannelModel();
        ResetGraphSyncShadow();
        graph.SetGraphRect(0, 0, 1100, 300);
        graph.SetFreeDrag(true);
    }
    void TearDown() override {
        device::ResetEqModel();
        device::ResetChannelModel();
        ResetGraphSyncShadow();
    }
    // Both the global and the graph are set. The out-of-range test shows the tick goes by the
    // global.
    void Select(int c) {
        g_CurrentChannel = c;
        graph.SetCurrentChannel(c, false);
    }
    // Moves onto the band's point m_ptBand[band][3] before pressing, as a pointer would, then
    // drags to (x, y) and releases.
    void DragBandTo(int band, int x, int y) {
        auto p = graph.Bezier().m_ptBand[band][3];
        graph.MoveAt(p.x, p.y);
        graph.PressAt(p.x, p.y);
        graph.MoveAt(x, y);
        graph.ReleaseAt(x, y);
    }
};

TEST_F(GraphSync, QuietTickChangesNothing) {
    GraphSyncTick(graph, ui);
    EXPECT_TRUE(ui.texts.empty());
    EXPECT_EQ(ui.graphRedraws, 0);
}

TEST_F(GraphSync, ModelChangesReachTheGraphOneKindPerTick) {
    Select(2);
    g_EqGain[2][5] = 100;  // +5 dB
    g_EqQ[2][5] = 1.5;
    g_EqFreq[7][9] = 177;  // another channel: goes to the overlays with the next push of frequencies
    // One tick takes channel 2's Q but not its gain: each tick pushes only one kind of value.
    GraphSyncTick(graph, ui);
    EXPECT_DOUBLE_EQ(graph.GetBandQs()[5], 1.5);
    EXPECT_DOUBLE_EQ(graph.GetBandGains()[5], 0.0) << "the gain waits for the next tick";
    EXPECT_EQ(g_EqQShadow[2][5], 1.5);
    GraphSyncTick(graph, ui);
    EXPECT_DOUBLE_EQ(graph.GetBandGains()[5], 5.0);
    EXPECT_EQ(g_EqGainShadow[2][5], 100);
    EXPECT_TRUE(ui.redrawn.count(5));
    EXPECT_TRUE(ui.texts.empty()) << "a push writes no edit texts";
    // The pushed values stay: the model equals the graph, nothing comes back.
    EXPECT_EQ(g_EqGain[2][5], 100);
    // With model, shadows and graph equal, a further tick requests no redraw at all.
    int before = graph.invalidates;
    GraphSyncTick(graph, ui);
    EXPECT_EQ(graph.invalidates, before);
}

TEST_F(GraphSync, FilterPushSelectsTheMarkerAndStillPulls) {
    Select(0);
    g_HighPassFreq[0] = 120;
    g_HighPassSlope[0] = 3;
    // A drag on the graph in the same tick.
    int x = graph.Layout().FreqToX(2000), y = graph.Layout().zeroY - 44;
    // The drag happens before the tick, so one tick both pushes the high-pass values and pulls the
    // dragged band.
    DragBandTo(20, x, y);
    GraphSyncTick(graph, ui);
    EXPECT_EQ(graph.GetHighPassFreq(), 120u);
    EXPECT_EQ(graph.SelectedFilter(), 0);
    EXPECT_EQ(graph.FilterOff(), 2);
    EXPECT_EQ(g_HighPassFreqShadow[0], 120);
    EXPECT_EQ(g_EqGain[0][20], 100) << "the dragged band is taken in the same tick";
    // 44 pixels above the zero line reads +5 dB, which is code 100 and the text "5.0". Rows are 5
    // dB each, so a row here is 44 pixels.
    EXPECT_EQ(ui.texts["gain 20"], "5.0");
    EXPECT_EQ(ui.sliders[20], 100);
    EXPECT_EQ(ui.graphRedraws, 1);
}

TEST_F(GraphSync, DragReachesTheModelAndTheLinkGroup) {
    // Bit c stands for channel c, so 0x006 links indices 1 and 2. The drag on channel 1 reaches
    // index 2, and indices 0 and 3 keep their defaults.
    g_LinkGroupMask[0] = 0x006;  // CH2 and CH3
    Select(1);
    const auto& g = graph.Layout();
    int x = g.FreqToX(90) + 2, y = g.zeroY + 30;
    DragBandTo(5, x, y);
    GraphSyncTick(graph, ui);
    int freq = g.XToFreq(x);
    // At 5 dB per row, 30 pixels below the zero line is -30 * 5 / rowHeight dB. The expected code
    // comes through the same truncating conversion.
    int code = GraphGainToCode(-30 * (5.0 / g.rowHeight));
    for (int c : {1, 2}) {
        EXPECT_EQ(g_EqFreq[c][5], freq) << c;
        EXPECT_EQ(g_EqFreqShadow[c][5], freq) << c;
        EXPECT_EQ(g_EqGain[c][5], code) << c;
        EXPECT_EQ(g_EqGainShadow[c][5], code) << c;
    }
    for (int c : {0, 3}) {
        EXPECT_EQ(g_EqFreq[c][5], g_DefaultEqFreq[5]) << c;
        EXPECT_EQ(g_EqGain[c][5], kEqGainFlat) << c;
    }
    EXPECT_EQ(ui.texts["freq 5"], std::to_string(freq));
    EXPECT_EQ(ui.texts.count("q 5"), 0u);
    // Nothing moves on the next tick: model, shadows and graph agree.
    ui.Clear();
    GraphSyncTick(graph, ui);
    EXPECT_TRUE(ui.texts.empty());
    EXPECT_EQ(ui.graphRedraws, 0);
}

TEST_F(GraphSync, DragOnABridgedPair) {
    // With the bridge on, a drag on index 3 also writes index 2. Index 4 stays flat.
    g_BridgeCh34 = 1;
    Select(3);
    DragBandTo(10, 0, graph.Layout().zeroY - 22);  // graphic position only matters for the gain: +2.5 dB
    GraphSyncTick(graph, ui);
    EXPECT_EQ(g_EqGain[2][10], 125);
    EXPECT_EQ(g_EqGain[3][10], 125);
    EXPECT_EQ(g_EqGain[4][10], kEqGainFlat);
}

TEST_F(GraphSync, GainAboveTheTopRowIsClampedIntoTheModelRange) {
    graph.SetGraphRect(0, 0, 1100, 32 + 6 * 40 + 1);  // odd remainder: the top row reads 15.125 dB
    Select(0);
    DragBandTo(8, 0, graph.Layout().top);
    EXPECT_GT(graph.GetBandGains()[8], 15.0);
    GraphSyncTick(graph, ui);
    // 15.125 dB is above the model's +15 dB end, so it clamps to code 0 while the text reads 15.0.
    EXPECT_EQ(g_EqGain[0][8], 0);
    EXPECT_EQ(ui.texts["gain 8"], "15.0");
}

// A code is (15 - dB) * 10, truncated and held to 0..300. For example, 3.14159 gives 118.58, so
// 118; 0.05 gives 149.5, so 149; -0.05 gives 150.5, so 150; 15.125 and -15.3 clamp to 0 and 300.
TEST(GraphGainToCode, TruncatesAndLimits) {
    struct Case {
        double db;
        int code;
    } cases[] = {{3.14159, 118}, {15.0, 0},   {-15.0, 300}, {0.0, 150},  {15.125, 0},
                 {-15.3, 300},   {-3.0, 180}, {7.3, 77},    {0.05, 149}, {-0.05, 150}};
    for (const auto& c : cases) EXPECT_EQ(GraphGainToCode(c.db), c.code) << c.db;
    // All 301 codes round-trip, from +15 dB at code 0 to -15 dB at code 300.
    for (int code = 0; code <= 300; ++code) ASSERT_EQ(GraphGainToCode(15.0 - code / 10.0), code) << code;
}

TEST_F(GraphSync, QDragSetsTheIndexFromTheNewQ) {
    // 0x030 sets bits 4 and 5, so both channels take the new Q, its shadow and a table index whose
    // entry is exactly 6.0.
    g_LinkGroupMask[4] = 0x030;
    Select(4);
    graph.SelectBand(17);
    auto p = graph.Bezier().m_ptBand[17][3];
    // A press 25 pixels right of the band's point lands on its Q handle rather than on the band.
    graph.PressAt(p.x + 25, p.y);
    graph.MoveAt(p.x + 20 + 40, p.y);  // Q 6.0
    graph.ReleaseAt(p.x + 60, p.y);
    GraphSyncTick(graph, ui);
    for (int c : {4, 5}) {
        EXPECT_DOUBLE_EQ(g_EqQ[c][17], 6.0) << c;
        EXPECT_EQ(g_EqQShadow[c][17], 6.0) << c;
        EXPECT_EQ(g_EqQIndex[c][17], device::QIndexFor(6.0)) << c;
        EXPECT_DOUBLE_EQ(g_QTable[g_EqQIndex[c][17]], 6.0);
    }
    EXPECT_EQ(ui.texts["q 17"], "6.00");
}

TEST_F(GraphSync, CornersDraggedBetweenTicksComeInOneByOne) {
    Select(6);
    g_HighPassSlope[6] = g_LowPassSlope[6] = 2;
    GraphSyncTick(graph, ui);  // nothing changed yet: both equal
    // Puts the graph's corners at 20 Hz and 20 kHz with both slopes 2, matching the model, so only
    // the two drags differ.
    graph.SetFilters(20, 20000, 2, 2, 0, 0, false);
    const auto& g = graph.Layout();
    auto drag = [&](int mx, int my, int to) {
        graph.MoveAt(mx + 1, my + 1);
        graph.PressAt(mx + 1, my + 1);
        graph.MoveAt(to, my);
        graph.ReleaseAt(to, my);
    };
    // Each drag grabs a corner marker near the bottom of the graph and moves it across. Both drags
    // happen before the next tick.
    drag(g.MarkerX(20), g.bottom - 2 * g.rowHeight, g.FreqToX(100));
    drag(g.MarkerX(20000), g.bottom - g.rowHeight - 15, g.FreqToX(8000));
    unsigned hp = graph.GetHighPassFreq(), lp = graph.GetLowPassFreq();
    ASSERT_NE(hp, 20u);
    ASSERT_NE(lp, 20000u);
    // Both corners moved, but this tick takes only the low-pass. The high-pass follows on the next
    // tick.
    GraphSyncTick(graph, ui);
    EXPECT_EQ(g_LowPassFreq[6], static_cast<int>(lp));
    EXPECT_EQ(g_LowPassFreqShadow[6], static_cast<int>(lp));
    EXPECT_EQ(g_HighPassFreq[6], 20);
    EXPECT_EQ(ui.texts["low-pass"], std::to_string(lp));
    GraphSyncTick(graph, ui);
    EXPECT_EQ(g_HighPassFreq[6], static_cast<int>(hp));
    EXPECT_EQ(ui.texts["high-pass"], std::to_string(hp));
}

TEST_F(GraphSync, ChannelOutOfRangeDoesNothing) {
    // Both 12 and -1 lie outside the channel range. The gain set on channel 0 must not reach its
    // shadow, and the channel is set back to 0 afterwards.
    g_CurrentChannel = 12;
    g_EqGain[0][0] = 0;
    GraphSyncTick(graph, ui);
    g_CurrentChannel = -1;
    GraphSyncTick(graph, ui);
    EXPECT_EQ(g_EqGainShadow[0][0], kEqGainFlat);
    g_CurrentChannel = 0;
}

}  // namespace
}  // namespace controls
