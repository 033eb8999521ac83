// The value edits on the real main window: keys, the wheel and the clipboard in a real control, then the
// model, the tied channels, the texts and the chunks the change push queues.
#include "editing/eqgaintext.h"
#include "editing/textscan.h"
#include "editsfixture.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/listbox.h"

namespace {

using ui::VK_DOWN;
using ui::VK_LEFT;
using ui::VK_NEXT;
using ui::VK_PRIOR;
using ui::VK_RETURN;
using ui::VK_RIGHT;
using ui::VK_UP;

// Zero-based channel indices into the model arrays, so kCh3 is 2.
constexpr int kCh1 = 0, kCh2 = 1, kCh3 = 2, kCh4 = 3;

// CH1 shown, CH1 and CH2 in one link group.
void LinkCh1Ch2() {
    // Bits 0 and 1 of group 0's mask put CH1 and CH2 in one group, which is why a change on CH1 is
    // expected on CH2 too in the tests that call this.
    g_CurrentChannel = kCh1;
    g_LinkGroupMask[0] = 0b11;
}

// ---- Band gain ----

TEST_F(EditsWindowTest, BandGainUpStepsModelGroupTextSliderAndQueuesBothChannels) {
    // The first lambda prepares the model for the run; the second drives the shown window and
    // checks the model, the texts and the queued chunks.
    Run(
        [] {
            LinkCh1Ch2();
            // Both channels start at code 150, shown as "0.0". The codes seen below fit dB = (150
            // - code) / 10: 149 shows "0.1", 151 "-0.1", 135 "1.5" and 185 "-3.5".
            g_EqGain[kCh1][11] = g_EqGain[kCh2][11] = 150;
        },
        [&] {
            Focus(1109);
            // The key-down alone already moves the model, the text and the slider, while the
            // select-all comes back only with the key-up.
            KeyDown(VK_UP);
            EXPECT_EQ(g_EqGain[kCh1][11], 149);
            EXPECT_EQ(g_EqGain[kCh2][11], 149);
            EXPECT_EQ(Text(1109), "0.1");
            EXPECT_EQ(Item<ui::TrackBar>(1211).GetPos(), 149);
            EXPECT_FALSE(AllSelected(1109));
            KeyUp(VK_UP);
            EXPECT_TRUE(AllSelected(1109));
            // One chunk is expected per linked channel, then an empty tick. Each chunk holds the
            // new code high byte first: 0x00, 0x95 is 149.
            const std::vector<Chunk> ticks = Ticks(3);
            ExpectChunk(ticks[0], 55, {{103, 0x00}, {104, 0x95}});
            ExpectChunk(ticks[1], 279, {{297, 0x00}, {298, 0x95}});
            // An offset of -1 marks a tick with nothing queued, so no third write follows the two
            // channel writes.
            EXPECT_EQ(ticks[2].offset, -1);
        });
}

// Each case starts both channels where the action must do nothing. Codes 0 and 300 are the ends of
// the range. A wheel delta of 240 or -60 leaves the code alone, while 120 steps once.
TEST_F(EditsWindowTest, BandGainStepsThatChangeNothingQueueNothing) {
    const struct {
        const char* name;
        int code;
        std::function<void()> act;
    } cases[] = {
        {"UpAt0", 0, [this] { Key(VK_UP); }},
        {"DownAt300", 300, [this] { Key(VK_DOWN); }},
        {"Wheel240", 150, [this] { Wheel(240); }},
        {"WheelMinus60", 150, [this] { Wheel(-60); }},
        {"WheelWithoutFocus", 150,
         [this] {
             // Focus moves to 1110, so the wheel message sent straight to 1109 reaches an edit
             // without the focus, and that edit must ignore it.
             Focus(1110);
             Item<ui::Window>(1109).SendMessage(ui::WM_MOUSEWHEEL, ui::MAKEWPARAM(0, 120), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model globals outlive a run, so each case resets them before its own Run.
        ResetModel();
        Run(
            [&] {
                LinkCh1Ch2();
                g_EqGain[kCh1][11] = g_EqGain[kCh2][11] = c.code;
            },
            [&] {
                Focus(1109);
                c.act();
                EXPECT_EQ(g_EqGain[kCh1][11], c.code);
                EXPECT_EQ(g_EqGain[kCh2][11], c.code);
                // Two empty ticks confirm that a refused step queues no write for either linked
                // channel.
                EXPECT_TRUE(NothingQueued(Ticks(2)));
            });
    }
}

TEST_F(EditsWindowTest, BandGainWheelStepsOnceAndLeavesNothingSelected) {
    Run([] { LinkCh1Ch2(); },
        [&] {
            Focus(1109);
            // One notch of +120 steps the code down by one, from 150 to 149, the same way as the
            // Up key. Unlike the key, it leaves the text unselected.
            Wheel(120);
            EXPECT_EQ(g_EqGain[kCh1][11], 149);
            EXPECT_EQ(g_EqGain[kCh2][11], 149);
            EXPECT_FALSE(AllSelected(1109));
            // Two notches back from 149 end at 151, one step past the start, shown as "-0.1".
            Wheel(-120);
            Wheel(-120);
            EXPECT_EQ(g_EqGain[kCh1][11], 151);
            EXPECT_EQ(Text(1109), "-0.1");
        });
}

// "1.5" and "-3.5" are accepted and copied to CH2. "16" would map to code -10, below 0, and is
// refused like "abc" and the empty text. "0.0" matches the stored code, so CH2 gets nothing. Every
// text that changes nothing is rewritten as "0.0".
TEST_F(EditsWindowTest, BandGainEnterCommitsThroughTheParser) {
    const struct {
        const char* typed;
        int stored;  // the code after Enter (150 before)
        std::string shown;
        bool copied;  // CH2 follows
    } cases[] = {
        {"1.5", 135, "1.5", true},  {"-3.5", 185, "-3.5", true}, {"16", 150, "0.0", false},
        {"abc", 150, "0.0", false}, {"0.0", 150, "0.0", false},  {"", 150, "0.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetModel();
        Run([] { LinkCh1Ch2(); },
            [&] {
                Focus(1109);
                // Read before typing, so a refused or unchanged text can be shown to leave the
                // slider where it was.
                const int sliderBefore = Item<ui::TrackBar>(1211).GetPos();
                Type(c.typed);
                Key(VK_RETURN);
                EXPECT_EQ(g_EqGain[kCh1][11], c.stored);
                EXPECT_EQ(g_EqGain[kCh2][11], c.copied ? c.stored : 150);
                EXPECT_EQ(Item<ui::TrackBar>(1211).GetPos(), c.copied ? c.stored : sliderBefore);
                EXPECT_EQ(Text(1109), c.shown);
                EXPECT_TRUE(AllSelected(1109));
                // Enter commits the value but must not act as the dialog's default button, which
                // would close the window.
                EXPECT_EQ(dlg->IsWindowVisible(), true);  // Enter does not close the window
            });
    }
}

// The sliders of bands 11-13, 21-23 and 27-29 lie out of id order: each gain edit moves its own band's
// slider, and each of those sliders its own band.
TEST_F(EditsWindowTest, BandGainEditsAndSlidersOutOfIdOrderKeepToTheirBand) {
    // In each of these bands the slider id is out of step with band order. For example, band 11
    // uses 1213 and band 12 uses 1211.
    const struct {
        int band;  // 1-based
        int slider;
    } cases[] = {{11, 1213}, {12, 1211}, {13, 1212}, {21, 1223}, {22, 1221},
                 {23, 1222}, {27, 1229}, {28, 1227}, {29, 1228}};
    Run([] { g_CurrentChannel = kCh1; },
        [&] {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.band);
                // Each band goes from 150 to 149 by the edit's Up key, then from 149 to 151 by two
                // Down keys on its slider. This ties the edit and the slider to the same band.
                const int k = c.band - 1;
                Focus(g_BandGainEditIds[k]);
                Key(VK_UP);
                EXPECT_EQ(g_EqGain[kCh1][k], 149);
                EXPECT_EQ(Item<ui::TrackBar>(c.slider).GetPos(), 149);
                Focus(c.slider);
                Key(VK_DOWN);
                Key(VK_DOWN);
                EXPECT_EQ(g_EqGain[kCh1][k], 151);
                EXPECT_EQ(Text(g_BandGainEditIds[k]), "-0.1");
                // Bands already tested were left at 151 and bands still to come sit at 150. Any
                // other value means an edit or slider wrote a neighbour's band.
                for (const auto& other : cases) {
                    if (other.band != c.band) {
                        EXPECT_EQ(g_EqGain[kCh1][other.band - 1], other.band < c.band ? 151 : 150)
                            << other.band;
                    }
                }
            }
        });
}

// ---- Frequency ----

TEST_F(EditsWindowTest, FrequencyStepsAndCommits) {
    Run(
        [] {
            LinkCh1Ch2();
            g_EqFreq[kCh1][11] = g_EqFreq[kCh2][11] = 1000;
        },
        [&] {
            // Edit 1075 holds band 12's frequency. Up adds one to both linked channels, and the
            // chunk carries 1001 as 0x03, 0xE9.
            Focus(1075);
            Key(VK_UP);
            EXPECT_EQ(g_EqFreq[kCh1][11], 1001);
            EXPECT_EQ(g_EqFreq[kCh2][11], 1001);
            EXPECT_EQ(Text(1075), "1001");
            EXPECT_TRUE(AllSelected(1075));
            const std::vector<Chunk> ticks = Ticks(1);
            ExpectChunk(ticks[0], 0, {{41, 0x03}, {42, 0xE9}});
            // A step moves the stored value, not the typed text.
            g_EqFreq[kCh1][11] = 1000;
            Type("500");
            Key(VK_DOWN);
            EXPECT_EQ(g_EqFreq[kCh1][11], 999);
            EXPECT_EQ(Text(1075), "999");
        });
}

// An accepted value that changes the model keeps its typed spelling, as "0101" does. A text equal
// to the stored value, or refused ("19", "20001", "1k", empty), is rewritten from the model as
// "100".
TEST_F(EditsWindowTest, FrequencyEnterKeepsAnAcceptedTextAndRewritesTheRest) {
    const struct {
        const char* typed;
        int stored;
        std::string shown;
    } cases[] = {{"0101", 101, "0101"}, {"0100", 100, "100"}, {"19", 100, "100"},
                 {"20001", 100, "100"}, {"1k", 100, "100"},   {"", 100, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetModel();
        Run(
            [] {
                g_CurrentChannel = kCh1;
                g_EqFreq[kCh1][7] = 100;
            },
            [&] {
                Focus(1071);
                Type(c.typed);
                // The commit happens on key-down; the select-all is checked only after the key-up,
                // as with the steps.
                KeyDown(VK_RETURN);
                EXPECT_EQ(g_EqFreq[kCh1][7], c.stored);
                EXPECT_EQ(Text(1071), c.shown);
                KeyUp(VK_RETURN);
                EXPECT_TRUE(AllSelected(1071));
            });
    }
}

// ---- Q ----

TEST_F(EditsWindowTest, QStepsFromItsIndexAndEnterStoresAsTyped) {
    Run(
        [] {
            LinkCh1Ch2();
            for (int ch : {kCh1, kCh2}) {
                // Both the table index and the Q value are set, because the step works from the
                // index: 87 goes to 88, shown as "4.42".
                g_EqQIndex[ch][11] = 87;
                g_EqQ[ch][11] = g_QTable[87];
            }
        },
        [&] {
            Focus(1140);
            Key(VK_UP);
            EXPECT_EQ(Text(1140), "4.42");
            EXPECT_DOUBLE_EQ(g_EqQ[kCh2][11], 4.42);
            EXPECT_EQ(g_EqQIndex[kCh2][11], 88);
            const std::vector<Chunk> ticks = Ticks(1);
            // 4.42 goes out as 442, which is 0x01, 0xBA high byte first.
            ExpectChunk(ticks[0], 111, {{165, 0x01}, {166, 0xBA}});
            // A typed Q is stored as typed, 4.3 shown as "4.30", and copied to CH2, while CH1's
            // index is set to 87.
            Type("4.3");
            Key(VK_RETURN);
            EXPECT_EQ(Text(1140), "4.30");
            EXPECT_DOUBLE_EQ(g_EqQ[kCh1][11], 4.3);
            EXPECT_EQ(g_EqQIndex[kCh1][11], 87);
            EXPECT_DOUBLE_EQ(g_EqQ[kCh2][11], 4.3);
            EXPECT_TRUE(AllSelected(1140));
        });
}

TEST_F(EditsWindowTest, QEnterCopiesEvenARefusedText) {
    Run(
        [] {
            LinkCh1Ch2();
            g_EqQ[kCh1][11] = 2.0;
            g_EqQ[kCh2][11] = 3.0;
        },
        [&] {
            // "11" is refused, so CH1 keeps 2.0 and shows "2.00". Enter still copies that 2.0 over
            // CH2's 3.0.
            Focus(1140);
            Type("11");
            Key(VK_RETURN);
            EXPECT_EQ(Text(1140), "2.00");
            EXPECT_DOUBLE_EQ(g_EqQ[kCh2][11], 2.0);
        });
}

// ---- Channel gain ----

TEST_F(EditsWindowTest, ChannelGainStepsTheBridgedPairAndTellsTheWindow) {
    Run(
        [] {
            // CH3 and CH4 are bridged, so a step on CH3's gain edit 1016 must move both.
            g_BridgeCh34 = 1;
            g_ChannelGain[kCh3] = g_ChannelGain[kCh4] = 0;
        },
        [&] {
            Focus(1016);
            // Down raises the stored gain from 0 to 1 on both channels. The window gets
            // WM_GAIN_STEPPED with kCh3's index 2, and the chunk writes 0x01 for each channel.
            Key(VK_DOWN);
            EXPECT_EQ(g_ChannelGain[kCh3], 1);
            EXPECT_EQ(g_ChannelGain[kCh4], 1);
            ASSERT_FALSE(edits.sent.empty());
            EXPECT_EQ(edits.sent[0], (EditLog::Sent{WM_GAIN_STEPPED, 2}));
            const std::vector<Chunk> ticks = Ticks(1);
            ExpectChunk(ticks[0], 0, {{14, 0x01}, {15, 0x01}});
            edits.sent.clear();
            // The first Up returns to 0 and sends one notice. The second finds the gain at 0 and
            // sends nothing, so exactly one notice is logged.
            Key(VK_UP);
            Key(VK_UP);  // at 0: nothing more
            EXPECT_EQ(edits.sent, (std::vector<EditLog::Sent>{{WM_GAIN_STEPPED, 2}}));
        });
}

TEST_F(EditsWindowTest, ChannelGainEnterAndFocusKeysGoToTheWindow) {
    const struct {
        int id;
        unsigned key;
        EditLog::Sent sent;
    } cases[] = {
        {1241, VK_RETURN, {WM_GAIN_COMMIT, 8}},      {1014, VK_RETURN, {WM_GAIN_COMMIT, 0}},
        {1245, VK_RIGHT, {WM_MOVE_FOCUS, VK_RIGHT}}, {1014, VK_LEFT, {WM_MOVE_FOCUS, VK_LEFT}},
        {1002, VK_RIGHT, {WM_MOVE_FOCUS, VK_RIGHT}}, {1250, VK_LEFT, {WM_MOVE_FOCUS, VK_LEFT}},
    };
    Run([] {},
        [&] {
            // Enter sends WM_GAIN_COMMIT with the edit's channel, and Left or Right sends
            // WM_MOVE_FOCUS carrying the key itself. The window acts on these; the edit does not.
            for (const auto& c : cases) {
                SCOPED_TRACE(c.id);
                Focus(c.id);
                // The log is cleared per case so that front() is the message this key caused.
                edits.sent.clear();
                Key(c.key);
                ASSERT_FALSE(edits.sent.empty());
                EXPECT_EQ(edits.sent.front(), c.sent);
            }
            // Page Down in a main-window gain edit sends nothing of its own.
            Focus(1241);
            edits.sent.clear();
            Key(VK_NEXT);
            EXPECT_TRUE(edits.sent.empty());
        });
}

// ---- Cut frequencies ----

TEST_F(EditsWindowTest, CutFrequencyStepsCopiesAndMovesToItsPartner) {
    Run(
        [] {
            g_CurrentChannel = kCh3;
            g_HighPassFreq[kCh3] = 100;
        },
        [&] {
            // The partner edit gets text so the select-all check after moving to it has something
            // to see.
            Item<ui::Window>(1052).SetWindowText("20000");
            Focus(1051);
            Key(VK_UP);
            EXPECT_EQ(g_HighPassFreq[kCh3], 101);
            EXPECT_EQ(Text(1051), "101");
            const std::vector<Chunk> ticks = Ticks(1);
            // The high-pass value 101 goes out as 0x00, 0x65.
            ExpectChunk(ticks[0], 559, {{594, 0x00}, {595, 0x65}});
            Key(VK_LEFT);
            EXPECT_EQ(Focused(), 1052);
            EXPECT_TRUE(AllSelected(1052));
            Key(VK_RIGHT);
            EXPECT_EQ(Focused(), 1051);
            // "0102" is accepted and kept as typed, as in the band frequency edits. The "abc"
            // after it is refused, and the text is rewritten from the stored 102.
            Type("0102");
            Key(VK_RETURN);
            EXPECT_EQ(g_HighPassFreq[kCh3], 102);
            EXPECT_EQ(Text(1051), "0102");
            Type("abc");
            Key(VK_RETURN);
            EXPECT_EQ(Text(1051), "102");
            EXPECT_TRUE(AllSelected(1051));
        });
}

// ---- Master volume ----

TEST_F(EditsWindowTest, MasterDownToOffMutesAtTheKeyUp) {
    Run([] { g_MasterVolume = 59; },
        [&] {
            Focus(1059);
            // Code 60 is the bottom of the range and shows "OFF". The mute bit 0x40 is set only at
            // the key-up, after which label 1060 shows the muted text.
            KeyDown(VK_DOWN);
            EXPECT_EQ(g_MasterVolume, 60);
            EXPECT_EQ(Text(1059), "OFF");
            EXPECT_EQ(Item<ui::TrackBar>(1200).GetPos(), 60);
            EXPECT_EQ(g_MuteMask & 0x40, 0);
            KeyUp(VK_DOWN);
            EXPECT_EQ(g_MuteMask & 0x40, 0x40);
            EXPECT_EQ(Text(1060), "静音");
            const std::vector<Chunk> ticks = Ticks(1);
            ExpectChunk(ticks[0], 0, {{18, 0x3C}});
            // Up from 60 goes to 59, shown "-59dB", and clears the mute bit again.
            Key(VK_UP);
            EXPECT_EQ(Text(1059), "-59dB");
            EXPECT_EQ(g_MuteMask & 0x40, 0);
            EXPECT_EQ(Text(1060), "非静音");
        });
}

// The stored value is the attenuation: "-5" and "0dB" are read, and "off" gives 60. A trailing
// space, "-60" and a positive "5" are refused, and the text is rewritten from the stored 10 as
// "-10dB".
TEST_F(EditsWindowTest, MasterEnterReadsAsTheFocusLossCommitDoes) {
    const struct {
        const char* typed;
        int stored;
        std::string shown;
    } cases[] = {{"-5", 5, "-5dB"},  {"0dB", 0, "0dB"},    {"-5 ", 10, "-10dB"},
                 {"off", 60, "OFF"}, {"-60", 10, "-10dB"}, {"5", 10, "-10dB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetModel();
        Run([] { g_MasterVolume = 10; },
            [&] {
                Focus(1059);
                Type(c.typed);
                Key(VK_RETURN);
                EXPECT_EQ(g_MasterVolume, c.stored);
                EXPECT_EQ(Text(1059), c.shown);
                // The slider is checked only when the value changed, because a refused text leaves
                // it as the setup put it.
                if (c.stored != 10) {
                    EXPECT_EQ(Item<ui::TrackBar>(1200).GetPos(), c.stored);
                }
            });
    }
}

// ---- Delay ----

TEST_F(EditsWindowTest, DelayUpStopsAtTheFirmwaresLimit) {
    // The two firmware values give different delay ceilings, 599 and 960.
    const struct { int date, limit; } cases[] = {{211117, 599}, {211118, 960}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ResetModel();
        Run([&] { g_FirmwareDate = c.date; },
            [&] {
                // Set inside the running window, one below the limit, so a single Up reaches it.
                g_ChannelDelay[0] = c.limit - 1;
                Focus(1002);
                Key(VK_UP);
                EXPECT_EQ(g_ChannelDelay[0], c.limit);
                // Further Up and wheel input at the limit changes nothing, so only the first
                // step's WM_DELAY_CHANGED is logged.
                Key(VK_UP);
                Wheel(120);
                EXPECT_EQ(g_ChannelDelay[0], c.limit);
                EXPECT_EQ(edits.sent, (std::vector<EditLog::Sent>{{WM_DELAY_CHANGED, 0}}));
            });
    }
}

TEST_F(EditsWindowTest, DelayEnterHoldsTheParsedDelayAndTellsTheWindow) {
    Run([] {},
        [&] {
            Focus(1002);
            Type("5");
            Key(VK_RETURN);
            // "5" is stored as 240, shown with three decimals, and the chunk carries 240 as 0x00,
            // 0xF0.
            EXPECT_EQ(g_ChannelDelay[0], 240);
            EXPECT_EQ(Text(1002), "5.000");
            EXPECT_EQ(edits.sent, (std::vector<EditLog::Sent>{{WM_DELAY_CHANGED, 0}}));
            const std::vector<Chunk> ticks = Ticks(1);
            ExpectChunk(ticks[0], 0, {{0, 0x00}, {1, 0xF0}});
            edits.sent.clear();
            // A refused "x" restores "5.000" and sends no notice.
            Type("x");
            Key(VK_RETURN);
            EXPECT_EQ(Text(1002), "5.000");
            EXPECT_TRUE(edits.sent.empty());
        });
}

// ---- Focus walk ----

TEST_F(EditsWindowTest, TheFocusKeysWalkTheGridAndTheCutEdits) {
    // Left and Right move between neighbouring edits. Page Down and Page Up move in cycles, for
    // example 1064 → 1098 → 1129 → 1064 by Page Up. The last pair is the cut-frequency edits.
    const struct {
        int from;
        unsigned key;
        int to;
    } cases[] = {
        {1097, VK_RIGHT, 1064}, {1064, VK_LEFT, 1097},  {1128, VK_RIGHT, 1098}, {1098, VK_LEFT, 1128},
        {1152, VK_RIGHT, 1129}, {1129, VK_LEFT, 1152},  {1142, VK_RIGHT, 1144}, {1144, VK_LEFT, 1142},
        {1151, VK_RIGHT, 1153}, {1159, VK_RIGHT, 1143}, {1143, VK_RIGHT, 1152}, {1083, VK_RIGHT, 1087},
        {1096, VK_NEXT, 1143},  {1097, VK_NEXT, 1152},  {1143, VK_NEXT, 1127},  {1127, VK_NEXT, 1096},
        {1064, VK_PRIOR, 1098}, {1098, VK_PRIOR, 1129}, {1129, VK_PRIOR, 1064}, {1127, VK_PRIOR, 1143},
        {1051, VK_RIGHT, 1052}, {1052, VK_LEFT, 1051},
    };
    Run([] {},
        [&] {
            // Each target gets text first so its select-all on arrival can be seen.
            for (const auto& c : cases) Item<ui::Window>(c.to).SetWindowText("1");
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
                Focus(c.from);
                Key(c.key);
                EXPECT_EQ(Focused(), c.to);
                EXPECT_TRUE(AllSelected(c.to));
            }
        });
}

TEST_F(EditsWindowTest, DisabledFrequencyAndQEditsTakeTheFocusButChangeNothing) {
    Run(
        [] {
            g_CurrentChannel = kCh1;
            g_EqFreq[kCh1][4] = 125;
        },
        [&] {
            // Every band's frequency and Q edit is disabled. Page Down from 1102 still lands on
            // the disabled 1068, but Up, the wheel, typing and Enter leave band 5 at 125 and queue
            // nothing.
            for (int k = 0; k < kBands; ++k) {
                Item<ui::Window>(g_BandFreqEditIds[k]).EnableWindow(false);
                Item<ui::Window>(g_BandQEditIds[k]).EnableWindow(false);
            }
            Item<ui::Window>(1068).SetWindowText("125");
            Focus(1102);
            Key(VK_NEXT);
            EXPECT_EQ(Focused(), 1068);
            Key(VK_UP);
            Wheel(120);
            hl->Type("9");
            hl->RunPending();
            Key(VK_RETURN);
            EXPECT_EQ(g_EqFreq[kCh1][4], 125);
            EXPECT_EQ(Text(1068), "125");
            EXPECT_TRUE(NothingQueued(Ticks(2)));
            // The focus still walks from a disabled edit: Right goes to 1069, then Page Down goes
            // through 1134 to 1103.
            Key(VK_RIGHT);
            EXPECT_EQ(Focused(), 1069);
            Key(VK_NEXT);
            EXPECT_EQ(Focused(), 1134);
            Key(VK_NEXT);
            EXPECT_EQ(Focused(), 1103);
        });
}

// ---- Clipboard ----

TEST_F(EditsWindowTest, PastedGainCommitsOnlyOnEnterOrFocusLossThroughTheParser) {
    // Only the first line of a multi-line clip is pasted. The model stays at 150 until the commit.
    // Refused pastes are rewritten as "0.0" and queue nothing.
    const struct {
        const char* clip;
        std::string pasted;
        int stored;
        bool queued;
        std::string shown;  // after the commit
    } cases[] = {{"-3.5", "-3.5", 185, true, "-3.5"},
                 {"-3.5\r\nx", "-3.5", 185, true, "-3.5"},
                 {"abc", "abc", 150, false, "0.0"},
                 {"16", "16", 150, false, "0.0"}};
    // Both commit paths, Enter and moving the focus to 1103, must give the same result.
    for (bool enter : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.clip) + (enter ? " Enter" : " focus loss"));
            ResetModel();
            Run([] { g_CurrentChannel = kCh1; },
                [&] {
                    Focus(1102);
                    // Ctrl+A comes first so the paste replaces the whole text.
                    Key('A', ui::kModControl);
                    app->GetBackend().SetClipboardText(c.clip);
                    Key('V', ui::kModControl);
                    EXPECT_EQ(Text(1102), c.pasted);
                    EXPECT_EQ(g_EqGain[kCh1][4], 150);
                    if (enter)
                        Key(VK_RETURN);
                    else
                        Focus(1103);
                    EXPECT_EQ(g_EqGain[kCh1][4], c.stored);
                    EXPECT_EQ(Text(1102), c.shown);
                    EXPECT_EQ(NothingQueued(Ticks(2)), !c.queued);
                });
        }
    }
}

TEST_F(EditsWindowTest, CtrlACtrlCCopiesTheFrequency) {
    Run([] { g_CurrentChannel = kCh1; },
        [&] {
            Item<ui::Window>(1075).SetWindowText("1000");
            Focus(1075);
            // The clipboard is emptied first, so the expected "1000" can only come from Ctrl+C.
            app->GetBackend().SetClipboardText("");
            Key('A', ui::kModControl);
            Key('C', ui::kModControl);
            EXPECT_EQ(app->GetBackend().GetClipboardText(), "1000");
        });
}

TEST_F(EditsWindowTest, AClickTakesTheFocusAndSelectsAll) {
    Run([] {},
        [&] {
            for (int id : {1075, 1109, 1140, 1051, 1059, 1016, 1002}) {
                SCOPED_TRACE(id);
                Item<ui::Window>(id).SetWindowText("123");
                // A button-down at client point (1,1). The focus and select-all are checked after
                // the pending work it starts has run.
                Item<ui::Window>(id).SendMessage(ui::WM_LBUTTONDOWN, 0, ui::MAKELPARAM(1, 1));
                hl->RunPending();
                EXPECT_EQ(Focused(), id);
                EXPECT_TRUE(AllSelected(id));
            }
        });
}

// A track bar with the focus takes the wheel as its Up and Down keys: one line per notch, with the notices
// the window's slider handler acts on (it then gives the focus to the slider's edit), and the push sends it.
TEST_F(EditsWindowTest, TheWheelStepsTheBandAndMasterSliders) {
    Run([] { g_CurrentChannel = 0; },
        [&] {
            ui::TrackBar& band = Item<ui::TrackBar>(g_BandSliderIds[11]);
            Focus(g_BandSliderIds[11]);
            // With band 12's slider focused, +120 moves it to 149 like an Up key. The model and
            // edit 1109 follow, the focus passes to that edit, and a write is queued.
            Wheel(120);
            EXPECT_EQ(band.GetPos(), 149);
            EXPECT_EQ(g_EqGain[0][11], 149);
            EXPECT_EQ(Text(1109), "0.1");
            EXPECT_EQ(Focused(), 1109);
            EXPECT_FALSE(NothingQueued(Ticks(2)));

            ui::TrackBar& master = Item<ui::TrackBar>(IDC_MASTER_SLIDER);
            Focus(IDC_MASTER_SLIDER);
            // -120 on the master slider moves it to 1, shown "-1dB", and the focus passes to the
            // master edit.
            Wheel(-120);
            EXPECT_EQ(master.GetPos(), 1);
            EXPECT_EQ(g_MasterVolume, 1);
            EXPECT_EQ(Text(IDC_MASTER_EDIT), "-1dB");
            EXPECT_EQ(Focused(), IDC_MASTER_EDIT);
            EXPECT_FALSE(NothingQueued(Ticks(2)));
        });
}

// The wheel goes to what lies under the pointer, not to the edit with the focus: over band 5's slider it
// moves band 5 and leaves CH1's focused delay alone; over CH2's delay edit, which has no focus, it changes
// nothing; over the focused edit itself it steps it.
TEST_F(EditsWindowTest, TheWheelActsUnderThePointerNotOnTheFocusedEdit) {
    const struct {
        const char* over;
        int id;
        int band5, ch1Delay;  // afterwards (150 and 0 before)
    } cases[] = {
        {"band 5's slider", g_BandSliderIds[4], 149, 0},
        {"CH2's delay edit", g_DelayEditIds[1], 150, 0},
        {"CH1's focused delay edit", g_DelayEditIds[0], 150, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        ResetModel();
        Run([] { g_CurrentChannel = kCh1; },
            [&] {
                // The focus stays on CH1's delay edit while the wheel is aimed at a screen point
                // inside c.id.
                Focus(g_DelayEditIds[0]);
                const std::string ch2Text = Text(g_DelayEditIds[1]);
                hl->Wheel(120, hl->ScreenPointOf(Item<ui::Window>(c.id)));
                hl->RunPending();
                EXPECT_EQ(g_EqGain[kCh1][4], c.band5);
                EXPECT_EQ(Item<ui::TrackBar>(g_BandSliderIds[4]).GetPos(), c.band5);
                EXPECT_EQ(g_ChannelDelay[kCh1], c.ch1Delay);
                EXPECT_EQ(g_ChannelDelay[kCh2], 0);
                EXPECT_EQ(Text(g_DelayEditIds[1]), ch2Text);
                // In the cases where band 5 did not move, the focus must still be on CH1's delay
                // edit.
                if (c.band5 == 150) {
                    EXPECT_EQ(Focused(), g_DelayEditIds[0]) << "the wheel moves no focus";
                }
            });
    }
}

}  // namespace

namespace {

// Pictures to look at: the band grid with sliders at their ends and middle, and a combo open with a hovered
// item, at 96 and 192 DPI (written to the test's temporary folder).
TEST_F(EditsWindowTest, RendersTheGridTheSlidersAndAnOpenCombo) {
    for (int d : {96, 192}) {
        SCOPED_TRACE(d);
        // Set before Run, so the window of this pass is built at d.
        dpi = d;
        ResetModel();
        Run([] { g_CurrentChannel = 0; },
            [&] {
                for (int k = 0; k < kBands; ++k) {
                    // Bands cycle through 0, 150 and 300 (band 1 at 0, band 2 at 150, band 3 at
                    // 300), so the low end, middle and high end of the sliders all appear.
                    const int code = k % 3 == 0 ? 0 : k % 3 == 1 ? 150 : 300;
                    g_EqGain[0][k] = code;
                    Item<ui::TrackBar>(g_BandSliderIds[k]).SetPos(code);
                    std::string text;
                    editing::FormatEqGain(text, k);
                    Item<ui::Window>(g_BandGainEditIds[k]).SetWindowText(text);
                    Item<ui::Window>(g_BandFreqEditIds[k]).SetWindowText(std::to_string(g_EqFreq[0][k]));
                    Item<ui::Window>(g_BandQEditIds[k]).SetWindowText(editing::FormatFixed(g_EqQ[0][k], 2));
                }
                Item<ui::TrackBar>(1200).SetPos(30);
                Focus(1109);
                ui::Window& combo = Item<ui::Window>(IDC_COMBO_HP_SLOPE);
                hl->ClickWindow(combo);
                hl->RunPending();
                // The drop list exists only once the combo has been opened by the click.
                auto* list = dynamic_cast<ui::ComboBox&>(combo).GetDropList();
                ASSERT_NE(list, nullptr);
                const gfx::Rect r = list->GetItemRect(2);
                // The pointer hovers over the third item, 5 pixels in from its left edge and
                // halfway down.
                hl->MouseMove(list->ClientToScreen({r.left + 5, (r.top + r.bottom) / 2}));
                hl->RunPending();
                // The window is invalidated and the pending work run, so the saved picture
                // includes the hovered item.
                dlg->Invalidate();
                hl->RunPending();
                const std::string path = ::testing::TempDir() + "valueedits_" + std::to_string(d) + ".png";
                EXPECT_TRUE(dlg->RenderToPng(path)) << path;
                // Escape closes the open list before this pass ends.
                hl->KeyPress(ui::VK_ESCAPE);
                hl->RunPending();
            });
    }
}

}  // namespace
