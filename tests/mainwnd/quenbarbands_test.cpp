// The EQ grid, the crossover and the refresh of the row and the graph on the real main window.
#include "editing/eqgaintext.h"
#include "editing/indexes.h"
#include "editing/qtext.h"
#include "editingfixture.h"
#include "mainwnd/editstrings.h"

namespace {

// Zero-based index of the fifth band, used as the row under test in the bypass and typed-gain
// cases.
constexpr int kBand5 = 4;

// A bypass click stores the flat code 150 and keeps the old gain in g_EqGainSaved. The edit,
// slider and graph selection update at once, while the sync shadow and the curve wait for the sync
// that Push brings about.
TEST_F(EditingWindowTest, ABandButtonBypassesAndRestoresAndThePushCarriesIt) {
    Run([&](EditingDlg& dlg) {
        g_EqGain[0][kBand5] = 180;  // -3.0 dB
        // One sync tick first makes the shadow equal the model's 180, so the later shadow check
        // shows that the click itself left the shadow alone.
        dlg.SendMessage(ui::WM_TIMER, TIMER_GRAPH_SYNC);
        InStep();
        Click(g_BandButtonIds[kBand5]);
        // Gain codes count tenths of a dB down from 150: 180 is 150 + 30, so -3.0 dB, and the
        // bypass writes 150, which is 0.0 dB.
        EXPECT_EQ(g_EqGain[0][kBand5], 150);
        EXPECT_EQ(g_EqGainSaved[0][kBand5], 180);
        // Here 1102 and 1205 are band 5's gain edit and slider, and the slider position is the raw
        // gain code.
        EXPECT_EQ(Text(1102), "0.0");
        EXPECT_EQ(SliderPos(1205), 150);
        EXPECT_EQ(dlg.Eq().Graph().SelectedBand(), kBand5);
        // The look and the curve follow at the sync tick.
        EXPECT_EQ(g_EqGainShadow[0][kBand5], 180);
        const auto chunks = Push();
        EXPECT_EQ(g_EqGainShadow[0][kBand5], 150);
        EXPECT_DOUBLE_EQ(dlg.Eq().Graph().GetBandGains()[kBand5], 0.0);
        // Only one chunk is written, starting at offset 55. Its bytes 89 and 90 hold 0x00 and
        // 0x96, which read high byte first make 150, the flat code.
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_EQ(chunks[0].offset, 55);
        const auto bytes = Written(chunks);
        EXPECT_EQ(bytes.at(89), 0x00);
        EXPECT_EQ(bytes.at(90), 0x96);
        // A second click on the same button restores the saved 180, and the edit shows -3.0 again.
        Click(g_BandButtonIds[kBand5]);
        EXPECT_EQ(g_EqGain[0][kBand5], 180);
        EXPECT_EQ(Text(1102), "-3.0");
    });
}

// What the sync tick takes from the graph (a drag's values) shows in the edit of its band and row, and a
// corner's in the edit of that corner: the low-pass corner on one tick, the high-pass on the next.
TEST_F(EditingWindowTest, WhatTheGraphGaveShowsInTheEditsOfItsBandsAndCorners) {
    // The band values start as copies of channel 1's model, so only the three changed entries
    // differ from the model when the graph is loaded.
    Run([&](EditingDlg& dlg) {
        CSpectrum& graph = dlg.Eq().Graph();
        int freqs[kBands], gains[kBands];
        double qs[kBands];
        std::copy(std::begin(g_EqFreq[0]), std::end(g_EqFreq[0]), freqs);
        std::copy(std::begin(g_EqGain[0]), std::end(g_EqGain[0]), gains);
        std::copy(std::begin(g_EqQ[0]), std::end(g_EqQ[0]), qs);
        freqs[2] = 41;
        qs[3] = 2.5;
        // Code 100 is 50 tenths above flat, so the edit shows 5.0 and the slider stands at 100; Q
        // shows two decimals, so 2.5 reads as 2.50.
        gains[kBand5] = 100;
        graph.SetBandFreqs(freqs, kBands);
        graph.SetBandQs(qs, kBands);
        graph.SetBandGains(gains, kBands);
        // The first two arguments are the corners; the slopes and types passed are channel 1's
        // own, so only the corner frequencies change.
        graph.SetFilters(80, 15000, g_HighPassSlope[0], g_LowPassSlope[0], g_HighPassType[0],
                         g_LowPassType[0], false);
        dlg.SendMessage(ui::WM_TIMER, TIMER_GRAPH_SYNC);
        EXPECT_EQ(Text(g_BandFreqEditIds[2]), "41");
        EXPECT_EQ(Text(g_BandQEditIds[3]), "2.50");
        EXPECT_EQ(Text(g_BandGainEditIds[kBand5]), "5.0");
        EXPECT_EQ(SliderPos(g_BandSliderIds[kBand5]), 100);
        EXPECT_EQ(Text(IDC_EDIT_HIGH_CUT), "15000");
        // One tick fills only one corner edit, so a second tick is needed before IDC_EDIT_LOW_CUT
        // shows 80.
        dlg.SendMessage(ui::WM_TIMER, TIMER_GRAPH_SYNC);
        EXPECT_EQ(Text(IDC_EDIT_LOW_CUT), "80");
    });
}

// The set and the deciding gain of a bypass click, by the first tie that applies: a bypass saves every
// member's gain, a restore brings every member's saved gain back.
TEST_F(EditingWindowTest, BypassTiesFollowTheirDecidingChannel) {
    // One channel of a case: its band 1 gain code before the click, the expected code after it,
    // and the expected saved code.
    struct Member {
        int channel, before, after, saved;  // gain codes of band 1; every saved gain starts flat
    };
    struct Case {
        const char* name;
        std::function<void()> tie;
        int current;
        std::vector<Member> members;
    } cases[] = {
        {"link group: the current decides, all bypass",
         [] { g_LinkGroupMask[0] = 0x3; },
         0,
         {{0, 180, 150, 180}, {1, 150, 150, 150}}},
        {"CH5/6 bridged: CH6 is flat and decides, both restore",
         [] { g_BridgeCh56 = 1; },
         4,
         {{4, 180, 150, 150}, {5, 150, 150, 150}}},
        {"CH3/4 bridged: CH3 decides", [] { g_BridgeCh34 = 1; }, 3, {{2, 170, 150, 170}, {3, 150, 150, 150}}},
        {"quad link: CH1 is flat and decides",
         [] { g_QuadLinkMode = 1; },
         2,
         {{0, 150, 150, 150}, {2, 190, 150, 150}, {3, 120, 150, 150}}},
        {"no tie: a bypass of the current channel only", [] {}, 0, {{0, 160, 150, 160}, {1, 170, 170, 150}}},
    };
    Run([&](EditingDlg&) {
        // Worked case: under quad link CH3 is current, but CH1 at 150 is flat and decides, so the
        // click restores. Every saved gain is 150, so CH3 goes from 190 to 150 and CH4 from 120 to
        // 150. Under the CH5/6 bridge, CH6 decides in the same way even though the current CH5 is
        // at 180.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case starts from a reset EQ model, channel model and graph sync shadow, so no
            // tie or gain from the previous case carries over.
            device::ResetEqModel();
            device::ResetChannelModel();
            controls::ResetGraphSyncShadow();
            c.tie();
            for (const Member& m : c.members) g_EqGain[m.channel][0] = m.before;
            // Selecting the channel first makes the band button act on that channel's tie set.
            Click(g_ChannelSelectButtonIds[c.current]);
            Click(g_BandButtonIds[0]);
            for (const Member& m : c.members) {
                // The output names the channel one-based, as the case names do.
                EXPECT_EQ(g_EqGain[m.channel][0], m.after) << "CH" << m.channel + 1;
                EXPECT_EQ(g_EqGainSaved[m.channel][0], m.saved) << "CH" << m.channel + 1;
            }
        }
    });
}

// Typed gains work on a bypassed band without losing its saved value: 2 dB commits as 130 (150 -
// 20), a typed 0 as 150, and the next button click still restores 180.
TEST_F(EditingWindowTest, ATypedGainBackAtZeroRestoresTheBypassedValue) {
    Run([&](EditingDlg&) {
        g_EqGain[0][kBand5] = 180;
        Click(g_BandButtonIds[kBand5]);
        TypeInto(1102, "2");
        TypeInto(1101, "");  // the focus moves on: 1102 commits
        EXPECT_EQ(g_EqGain[0][kBand5], 130);
        TypeInto(1102, "0");
        // Clicking another control moves the focus, which commits the typed 0.
        Click(1101);
        EXPECT_EQ(g_EqGain[0][kBand5], 150);
        Click(g_BandButtonIds[kBand5]);
        EXPECT_EQ(g_EqGain[0][kBand5], 180);
    });
}

// Band 11 is index 10 and its slider is 1213. The pending frequency edit of band 1 must commit
// when the slider press takes the focus, before the drag changes the gain.
TEST_F(EditingWindowTest, SliderOfBand11CommitsThePendingFrequencyAndTakesTheFocus) {
    Run([&](EditingDlg& dlg) {
        TypeInto(g_BandFreqEditIds[0], "100");
        auto& slider = dynamic_cast<ui::TrackBar&>(Item(1213));
        // A drag of the thumb upward: louder. The press takes the focus, so the frequency edit commits.
        const gfx::Point thumb = hl().ScreenPointOf(slider);
        hl().MouseDown(thumb);
        hl().MouseMove({thumb.x, thumb.y - 20});
        hl().MouseUp({thumb.x, thumb.y - 20});
        hl().RunPending();
        EXPECT_EQ(g_EqFreq[0][0], 100) << "the frequency typed before was committed";
        EXPECT_EQ(Text(g_BandFreqEditIds[0]), "100");
        EXPECT_EQ(g_EqGain[0][10], slider.GetPos());
        EXPECT_LT(g_EqGain[0][10], 150);
        // Band 13, index 12, is checked to show that the drag changed only its own band.
        EXPECT_EQ(g_EqGain[0][12], 150) << "band 13 stays";
        // The focus ends on 1108, whose text the last check matches against band 11's formatted
        // gain.
        EXPECT_EQ(dlg.GetFocus(), &Item(1108));
        EXPECT_EQ(dlg.Eq().Graph().SelectedBand(), 10);
        // Starting from a non-empty string makes the match fail if FormatEqGain kept the old
        // content instead of writing the whole text.
        std::string text = "x";
        editing::FormatEqGain(text, 10);
        EXPECT_EQ(Text(1108), text);
    });
}

// The cases run in order on one channel, and each builds on the state the previous one left, so
// they cannot be reordered.
TEST_F(EditingWindowTest, BandEditCommits) {
    struct Case {
        int id;
        std::string typed;
        std::string shown;
        std::function<bool()> stored;
    } cases[] = {
        {g_BandFreqEditIds[2], "0101", "0101", [] { return g_EqFreq[0][2] == 101; }},
        {g_BandFreqEditIds[2], "0101", "101", [] { return g_EqFreq[0][2] == 101; }},  // no change: rewritten
        {g_BandFreqEditIds[2], "25000", "101", [] { return g_EqFreq[0][2] == 101; }},
        {g_BandQEditIds[29], "2.5", "2.50", [] { return g_EqQ[0][29] == 2.5; }},
        {g_BandQEditIds[29], "abc", "2.50", [] { return g_EqQ[0][29] == 2.5; }},
        {g_BandGainEditIds[3], "-3.5", "-3.5", [] { return g_EqGain[0][3] == 185; }},
        {g_BandGainEditIds[3], "xy", "-3.5", [] { return g_EqGain[0][3] == 185; }},
    };
    Run([&](EditingDlg& dlg) {
        // Bits 0 and 2 link CH1 and CH3, so each commit also reaches channel index 2.
        g_LinkGroupMask[0] = 0x5;  // CH1 and CH3
        // A commit that changes the value leaves the typed text (0101). One that changes nothing
        // rewrites it (101). A rejected entry such as 25000, abc or xy brings back the stored
        // value's text. A typed -3.5 dB becomes code 150 + 35 = 185.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
            TypeInto(c.id, c.typed);
            // Clicking the cut edit moves the focus away, which commits the band edit.
            Click(IDC_EDIT_LOW_CUT);
            EXPECT_EQ(Text(c.id), c.shown);
            EXPECT_TRUE(c.stored());
        }
        EXPECT_EQ(g_EqFreq[2][2], 101) << "copied to the group";
        EXPECT_EQ(g_EqQ[2][29], 2.5);
        EXPECT_EQ(g_EqGain[2][3], 185);
        EXPECT_EQ(SliderPos(g_BandSliderIds[3]), 185);
        // Focus into Q edits 1143 and 1152 selects bands 30 and 31.
        Click(1143);
        EXPECT_EQ(dlg.Eq().Graph().SelectedBand(), 29);
        Click(1152);
        EXPECT_EQ(dlg.Eq().Graph().SelectedBand(), 30);
    });
}

TEST_F(EditingWindowTest, TheModeButtonDisablesFrequencyAndQEditsAndTheFreeDrag) {
    Run([&](EditingDlg& dlg) {
        const auto enabledCount = [&] {
            int n = 0;
            for (int k = 0; k < kBands; ++k) {
                n += Item(g_BandFreqEditIds[k]).IsWindowEnabled();
                n += Item(g_BandQEditIds[k]).IsWindowEnabled();
            }
            return n;
        };
        // 62 is two edits for each of the 31 bands. The mode button turns all of them off but
        // keeps the gain edits and stops the graph's free drag, and a second click brings both
        // back.
        EXPECT_EQ(enabledCount(), 62);
        Click(IDC_EQ_MODE);
        EXPECT_EQ(dlg.Eq().PeqMode(), 0);
        EXPECT_EQ(enabledCount(), 0);
        EXPECT_TRUE(Item(g_BandGainEditIds[0]).IsWindowEnabled());
        EXPECT_FALSE(dlg.Eq().Graph().FreeDrag());
        // A channel change keeps the mode's drag.
        Click(g_ChannelSelectButtonIds[1]);
        EXPECT_FALSE(dlg.Eq().Graph().FreeDrag());
        Click(IDC_EQ_MODE);
        EXPECT_EQ(enabledCount(), 62);
        EXPECT_TRUE(dlg.Eq().Graph().FreeDrag());
    });
}

// Bypass All reaches channels beyond the current one: CH12 band 31 at 149 is saved and flattened.
// The row shows CH1, so band 1 reads 0.0 after the first click and -5.0 (code 200) after the
// restore.
TEST_F(EditingWindowTest, BypassAllSavesAndFlattensOrRestoresEveryChannel) {
    Run([&](EditingDlg&) {
        g_EqGain[11][30] = 149;
        g_EqGain[0][0] = 200;
        Click(IDC_BYPASS_ALL);
        EXPECT_EQ(g_EqGain[11][30], 150);
        EXPECT_EQ(g_EqGainSaved[11][30], 149);
        EXPECT_EQ(g_EqGainSaved[0][0], 200);
        EXPECT_EQ(Text(g_BandGainEditIds[0]), "0.0");
        Click(IDC_BYPASS_ALL);
        EXPECT_EQ(g_EqGain[11][30], 149);
        EXPECT_EQ(g_EqGain[0][0], 200);
        EXPECT_EQ(Text(g_BandGainEditIds[0]), "-5.0");
    });
}

TEST_F(EditingWindowTest, ResetEqActsOnAllChannelsAndTheQIndexFollows) {
    Run([&](EditingDlg&) {
        // Q and its index are set together to table entry 40, so the later step shows whether the
        // index was reset along with the value.
        g_EqQ[0][6] = g_QTable[40];
        g_EqQIndex[0][6] = 40;
        g_EqGain[5][1] = 10;
        // The first reset is answered No and changes nothing. The second gets no queued answer and
        // does reset, so two question boxes are recorded.
        boxes.QueueAnswer(ui::IDNO);
        Click(IDC_RESET_EQ);
        EXPECT_EQ(g_EqGain[5][1], 10) << "No changes nothing";
        Click(IDC_RESET_EQ);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].text, res::LoadUiString(IDS_RESET_EQ_QUESTION));
        EXPECT_EQ(g_EqGain[5][1], 150);
        EXPECT_EQ(g_EqQ[0][6], 4.32);
        EXPECT_EQ(Text(g_BandQEditIds[6]), "4.32");
        // An up step from the reset Q gives 4.42, so the stored index follows 4.32 and not the old
        // 40.
        EXPECT_TRUE(editing::StepQByKey(editing::kKeyUp, 6));
        EXPECT_DOUBLE_EQ(g_EqQ[0][6], 4.42);
    });
}

// Only CH4 is changed, while CH1, the current channel, stays flat. The reset leaves the row alone,
// so the stale text placed in band 1's gain edit remains.
TEST_F(EditingWindowTest, ResetEqWithTheCurrentChannelFlatLeavesTheRow) {
    Run([&](EditingDlg& dlg) {
        g_EqGain[3][0] = 100;
        dlg.SetDlgItemText(g_BandGainEditIds[0], "stale");
        Click(IDC_RESET_EQ);
        EXPECT_EQ(g_EqGain[3][0], 150);
        EXPECT_EQ(Text(g_BandGainEditIds[0]), "stale");
    });
}

TEST_F(EditingWindowTest, CrossoverListsCopyToTheGroupAndReachTheDevice) {
    Run([&](EditingDlg& dlg) {
        // Mask 0xC links CH3 and CH4. With CH3 selected, the list's change reaches both, the
        // low-pass type stays 0, and the graph marks the high-pass corner, filter 0.
        g_LinkGroupMask[0] = 0xC;  // CH3 and CH4
        Click(g_ChannelSelectButtonIds[2]);
        InStep();
        Pick(IDC_COMBO_HP_TYPE, 1);
        EXPECT_EQ(g_HighPassType[2], 1);
        EXPECT_EQ(g_HighPassType[3], 1);
        EXPECT_EQ(g_LowPassType[2], 0);
        EXPECT_EQ(g_HighPassSlope[3], kSlopeOff);
        EXPECT_EQ(dlg.Eq().Graph().SelectedFilter(), 0);
        // The push writes exactly two chunks, at offsets 559 and 783, and the changed bytes in
        // them hold 1.
        const auto chunks = Push();
        const auto bytes = Written(chunks);
        EXPECT_EQ(bytes.at(593), 1);
        EXPECT_EQ(bytes.at(787), 1);
        // In chunks 10 (from byte 559) and 14 (from byte 783), and nothing else changed.
        std::vector<int> offsets;
        for (const Chunk& c : chunks) offsets.push_back(c.offset);
        EXPECT_EQ(offsets, (std::vector<int>{559, 783}));
        // A low-pass slope off: stored 8, the graph stops drawing that curve at the sync tick.
        g_LowPassSlope[2] = 3;
        Click(g_ChannelSelectButtonIds[2]);
        hl().AdvanceClock(130);
        EXPECT_EQ(dlg.Eq().Graph().FilterOff() & 2, 0);
        EXPECT_EQ(dynamic_cast<ui::ComboBox&>(Item(IDC_COMBO_LP_SLOPE)).GetLBText(8), "   OFF");
        // List item 8 is the OFF entry. Picking it stores kSlopeOff on both linked channels, and
        // the graph sets bit 2 only after the next tick.
        Pick(IDC_COMBO_LP_SLOPE, 8);
        EXPECT_EQ(g_LowPassSlope[2], kSlopeOff);
        EXPECT_EQ(g_LowPassSlope[3], kSlopeOff);
        EXPECT_EQ(dlg.Eq().Graph().SelectedFilter(), 1);
        hl().AdvanceClock(130);
        EXPECT_EQ(dlg.Eq().Graph().FilterOff() & 2, 2);
    });
}

TEST_F(EditingWindowTest, CrossoverCopiesFollowTheTieRule) {
    struct Case {
        const char* name;
        std::function<void()> tie;
        int current;
        int reached;  // channels holding the new type
    } cases[] = {
        {"CH11/12 bridged", [] { g_BridgeCh1112 = 1; }, 10, 0xC00},
        {"quad link with CH2", [] { g_QuadLinkMode = 2; }, 1, 0xF},
        {"quad link does not cover CH5", [] { g_QuadLinkMode = 2; }, 4, 0x10},
    };
    Run([&](EditingDlg&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            device::ResetEqModel();
            device::ResetChannelModel();
            c.tie();
            Click(g_ChannelSelectButtonIds[c.current]);
            Pick(IDC_COMBO_LP_TYPE, 1);
            int reached = 0;
            // reached is a bit mask of zero-based channels that end with low-pass type 1. 0xC00 is
            // CH11 and CH12, 0xF is CH1 to CH4, and 0x10 is CH5 alone, so quad mode 2 leaves CH5
            // unlinked.
            for (int ch = 0; ch < kChannels; ++ch) reached |= g_LowPassType[ch] == 1 ? 1 << ch : 0;
            EXPECT_EQ(reached, c.reached);
        }
    });
}

TEST_F(EditingWindowTest, CutFrequencyCommits) {
    Run([&](EditingDlg& dlg) {
        g_LowPassFreq[0] = 100;
        Click(g_ChannelSelectButtonIds[0]);
        // The typed 25000 is not taken, and after the commit the edit shows 20. Then 20000 is
        // accepted even though it lies above the other corner's 100.
        TypeInto(IDC_EDIT_LOW_CUT, "25000");
        Click(IDC_EDIT_HIGH_CUT);
        EXPECT_EQ(Text(IDC_EDIT_LOW_CUT), "20");
        TypeInto(IDC_EDIT_LOW_CUT, "20000");
        Click(IDC_EDIT_HIGH_CUT);
        EXPECT_EQ(g_HighPassFreq[0], 20000) << "above the low-pass corner is accepted";
        EXPECT_EQ(Text(IDC_EDIT_LOW_CUT), "20000");
        // The graph learns it at the sync tick.
        hl().AdvanceClock(130);
        // The graph's corner changes only at the sync tick that the clock step brings.
        EXPECT_EQ(dlg.Eq().Graph().GetHighPassFreq(), 20000u);
    });
}

TEST_F(EditingWindowTest, AListWithoutASelectionChangesNothing) {
    Run([&](EditingDlg& dlg) {
        auto& combo = dynamic_cast<ui::ComboBox&>(Item(IDC_COMBO_HP_SLOPE));
        // With no selection (-1), the slope and quad handlers leave their values alone. Selecting
        // item 3 then stores 3, which shows the handler does run on this message.
        combo.SetCurSel(-1);
        g_HighPassSlope[0] = 3;
        dlg.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_COMBO_HP_SLOPE, ui::CBN_SELCHANGE),
                        reinterpret_cast<ui::LPARAM>(&combo));
        EXPECT_EQ(g_HighPassSlope[0], 3);
        auto& quad = dynamic_cast<ui::ComboBox&>(Item(IDC_COMBO_QUAD));
        quad.SetCurSel(-1);
        g_QuadLinkMode = 2;
        dlg.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_COMBO_QUAD, ui::CBN_SELCHANGE),
                        reinterpret_cast<ui::LPARAM>(&quad));
        EXPECT_EQ(g_QuadLinkMode, 2);
        quad.SetCurSel(3);
        dlg.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_COMBO_QUAD, ui::CBN_SELCHANGE),
                        reinterpret_cast<ui::LPARAM>(&quad));
        EXPECT_EQ(g_QuadLinkMode, 3);
    });
}

TEST_F(EditingWindowTest, SelectingAChannelShowsItsRowCrossoverAndGraph) {
    Run([&](EditingDlg& dlg) {
        // Channel index 6 gets distinct band values, so each edit and slider can be matched to its
        // band. Selecting the channel clears the graph's band and filter selection set beforehand.
        for (int k = 0; k < kBands; ++k) {
            g_EqFreq[6][k] = 100 + k;
            g_EqQ[6][k] = 1.5;
            g_EqGain[6][k] = 100 + k;
        }
        g_HighPassFreq[6] = 55;
        g_LowPassSlope[6] = kSlopeOff;
        g_HighPassType[6] = 1;
        dlg.Eq().Graph().SelectBand(3);
        Click(g_ChannelSelectButtonIds[6]);
        EXPECT_EQ(g_CurrentChannel, 6);
        for (int k = 0; k < kBands; ++k) {
            EXPECT_EQ(Text(g_BandFreqEditIds[k]), std::to_string(100 + k));
            EXPECT_EQ(Text(g_BandQEditIds[k]), "1.50");
            std::string gain;
            editing::FormatEqGain(gain, k);
            EXPECT_EQ(Text(g_BandGainEditIds[k]), gain);
            EXPECT_EQ(SliderPos(g_BandSliderIds[k]), 100 + k);
        }
        EXPECT_EQ(Text(IDC_EDIT_LOW_CUT), "55");
        EXPECT_EQ(dynamic_cast<ui::ComboBox&>(Item(IDC_COMBO_LP_SLOPE)).GetCurSel(), kSlopeOff);
        EXPECT_EQ(dynamic_cast<ui::ComboBox&>(Item(IDC_COMBO_HP_TYPE)).GetCurSel(), 1);
        EXPECT_EQ(dlg.Eq().Graph().CurrentChannel(), 6);
        EXPECT_EQ(dlg.Eq().Graph().SelectedBand(), -1);
        EXPECT_EQ(dlg.Eq().Graph().SelectedFilter(), -1);
        EXPECT_EQ(dlg.Eq().Graph().GetBandFreqs()[5], 105);
        // Setting the texts ran no commit: the model is as it was.
        EXPECT_EQ(g_EqFreq[0][0], g_DefaultEqFreq[0]);
        // CH9's select button (1287) shows its row.
        g_EqFreq[8][30] = 19000;
        Click(1287);
        EXPECT_EQ(g_CurrentChannel, 8);
        // Only band 31 of CH9 was changed, so band 1 still shows the default frequency.
        EXPECT_EQ(Text(g_BandFreqEditIds[0]), std::to_string(g_DefaultEqFreq[0]));
        EXPECT_EQ(Text(g_BandFreqEditIds[30]), "19000");
        EXPECT_EQ(dlg.Eq().Graph().CurrentChannel(), 8);
    });
}

}  // namespace
