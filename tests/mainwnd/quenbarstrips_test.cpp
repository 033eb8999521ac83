// The channel strips (attenuation, mute, phase, delay), the master volume and the values a device-image
// load shows, on the real main window.
#include "editing/channelgaintext.h"
#include "editing/indexes.h"
#include "editingfixture.h"

namespace {

// Copies of the mute texts, compared against the buttons below.
const std::string kMuted(kMuteOnText);
const std::string kNotMuted(kMuteOffText);

// With CH1 and CH2 bridged, one mute click mutes both.
TEST_F(EditingWindowTest, AMuteClickMutesTheBridgedPairAndASecondRestoresBoth) {
    Run([&](EditingDlg&) {
        g_BridgeCh12 = 1;
        g_ChannelGain[0] = 30;
        g_ChannelGain[1] = 40;
        Click(1041);
        EXPECT_EQ(g_ChannelGain[0], 600);
        EXPECT_EQ(g_ChannelGain[1], 600);
        EXPECT_EQ(Text(1041), kMuted);
        EXPECT_EQ(Text(1042), kMuted);
        EXPECT_EQ(Text(1014), "OFF");
        EXPECT_EQ(Text(1015), "OFF");
        EXPECT_EQ(SliderPos(1193), 600);
        // One mask bit per channel: 0x3 is CH1 and CH2.
        EXPECT_EQ(g_MuteMask, 0x3);
        const auto bytes = Written(Push());
        // 600 is 4 << 7 | 0x58: bits 10..7 are sent in the high nibble of bytes 0 and 2, and bits
        // 6..0 in bytes 12 and 13.
        EXPECT_EQ(bytes.at(0) >> 4, 4);
        EXPECT_EQ(bytes.at(2) >> 4, 4);
        EXPECT_EQ(bytes.at(12), 0x58);
        EXPECT_EQ(bytes.at(13), 0x58);
        // The second click restores each channel's own value. 40 tenths of a dB shows as "-4.0dB".
        Click(1041);
        EXPECT_EQ(g_ChannelGain[0], 30);
        EXPECT_EQ(g_ChannelGain[1], 40);
        EXPECT_EQ(Text(1042), kNotMuted);
        EXPECT_EQ(Text(1015), "-4.0dB");
        EXPECT_EQ(g_MuteMask, 0);
    });
}

TEST_F(EditingWindowTest, ATypedAttenuationReachesTheBridgedPartner) {
    Run([&](EditingDlg&) {
        g_BridgeCh12 = 1;
        // Typing "-12.5" stores 125 in tenths of a dB; clicking another control commits the text.
        TypeInto(1014, "-12.5");
        Click(1016);
        EXPECT_EQ(g_ChannelGain[0], 125);
        EXPECT_EQ(g_ChannelGain[1], 125);
        EXPECT_EQ(Text(1014), "-12.5dB");
        EXPECT_EQ(Text(1015), "-12.5dB");
        EXPECT_EQ(SliderPos(1193), 125);
        // A refused text shows the stored value again.
        TypeInto(1014, "loud");
        Click(1016);
        EXPECT_EQ(Text(1014), "-12.5dB");
        EXPECT_EQ(g_ChannelGain[0], 125);
        // OFF typed marks the channel muted through the stepped refresh, without saving.
        TypeInto(1016, "off");
        // 1016 is CH3's edit; the click elsewhere commits "off", which stores 600 and leaves
        // g_GainBeforeMute[2] at 0.
        Click(1017);
        EXPECT_EQ(g_ChannelGain[2], 600);
        EXPECT_EQ(Text(1043), kMuted);
        EXPECT_EQ(g_GainBeforeMute[2], 0);
    });
}

TEST_F(EditingWindowTest, SliderToTheBottomMutesThePairAndBackUpUnmutesIt) {
    Run([&](EditingDlg& dlg) {
        // 77 stands for a value saved by an earlier mute click; the slider must not replace it.
        g_BridgeCh34 = 1;
        g_GainBeforeMute[2] = 77;
        auto& slider = dynamic_cast<ui::TrackBar&>(Item(1194));
        slider.SetFocus();
        // End takes the CH3 slider to its bottom, 600; the bridged CH4 follows.
        hl().KeyPress(ui::VK_END);
        hl().RunPending();
        EXPECT_EQ(g_ChannelGain[2], 600);
        EXPECT_EQ(g_ChannelGain[3], 600);
        EXPECT_EQ(SliderPos(1195), 600);
        EXPECT_EQ(Text(1043), kMuted);
        EXPECT_EQ(Text(1044), kMuted);
        // 0xC holds bits 2 and 3, CH3 and CH4.
        EXPECT_EQ(g_MuteMask, 0xC);
        EXPECT_EQ(g_GainBeforeMute[2], 77) << "a slider mute saves nothing";
        // Afterwards the focus is on CH3's gain edit.
        EXPECT_EQ(dlg.GetFocus(), &Item(1016));
        slider.SetFocus();
        hl().KeyPress(ui::VK_HOME);
        hl().RunPending();
        EXPECT_EQ(g_ChannelGain[3], 0);
        EXPECT_EQ(Text(1044), kNotMuted);
        EXPECT_EQ(g_MuteMask, 0);
        // Muted by the slider, unmuted by the button: the last mute click's value comes back.
        slider.SetFocus();
        hl().KeyPress(ui::VK_END);
        hl().RunPending();
        // The mute button brings back 77, the saved value, not the slider's last position.
        Click(1043);
        EXPECT_EQ(g_ChannelGain[2], 77);
    });
}

TEST_F(EditingWindowTest, PhaseClicksSetTheBitAndTheText) {
    Run([&](EditingDlg&) {
        const std::string phase0 = res::LoadUiString(IDS_PHASE_0);
        const std::string phase180 = res::LoadUiString(IDS_PHASE_180);
        // 1038 sets bit 0x8 (CH4); the written image carries it as the top bit of byte 15.
        Click(1038);
        EXPECT_EQ(g_PhaseMask, 0x8);
        EXPECT_EQ(Text(1038), phase180);
        const auto bytes = Written(Push());
        EXPECT_EQ(bytes.at(15) & 0x80, 0x80);
        Click(1038);
        EXPECT_EQ(g_PhaseMask, 0);
        EXPECT_EQ(Text(1038), phase0);
        // The pair partner follows; the quad link does not carry phase.
        g_BridgeCh56 = 1;
        g_QuadLinkMode = 1;
        Click(1040);
        // With CH5 and CH6 bridged, a click on 1040 sets both bits, 0x10 and 0x20.
        EXPECT_EQ(g_PhaseMask, 0x30);
        EXPECT_EQ(Text(1039), phase180);
        Click(1035);
        // Under the quad link, 1035 adds only bit 0x1: phase is not copied to the other three
        // channels.
        EXPECT_EQ(g_PhaseMask, 0x31);
    });
}

TEST_F(EditingWindowTest, MasterMuteAndTypedMasterVolumes) {
    Run([&](EditingDlg&) {
        g_MasterVolume = 12;
        Click(IDC_MASTER_MUTE);
        EXPECT_EQ(g_MasterVolume, 60);
        EXPECT_EQ(Text(IDC_MASTER_MUTE), kMuted);
        EXPECT_EQ(Text(IDC_MASTER_EDIT), "OFF");
        // OFF is stored as 60 and written as 0x3C in byte 18.
        EXPECT_EQ(Written(Push()).at(18), 0x3C);
        Click(IDC_MASTER_MUTE);
        EXPECT_EQ(g_MasterVolume, 12);
        EXPECT_EQ(SliderPos(IDC_MASTER_SLIDER), 12);
        const struct {
            const char* typed;
            int stored;
            const char* shown;
        } cases[] = {
            {"0dB", 0, "0dB"},  {"-5", 5, "-5dB"}, {"off", 60, "OFF"}, {"-05", 5, "-5dB"},
            {"-60", 5, "-5dB"}, {"İ", 5, "-5dB"},  {"0", 0, "0dB"},    {"-12dB", 0, "0dB"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            TypeInto(IDC_MASTER_EDIT, c.typed);
            // Clicking another control commits the typed text.
            Click(1014);
            EXPECT_EQ(g_MasterVolume, c.stored);
            EXPECT_EQ(Text(IDC_MASTER_EDIT), c.shown);
            EXPECT_EQ(Text(IDC_MASTER_MUTE), c.stored == 60 ? kMuted : kNotMuted);
        }
    });
}

TEST_F(EditingWindowTest, LeftAndRightMoveAroundTheTwoRings) {
    const struct {
        int from;
        unsigned key;
        int to;
    } cases[] = {
        {1005, ui::VK_RIGHT, 1007}, {1007, ui::VK_RIGHT, 1006}, {1006, ui::VK_RIGHT, 1237},
        {1250, ui::VK_RIGHT, 1002}, {1014, ui::VK_LEFT, 1245},  {1245, ui::VK_RIGHT, 1014},
        {1019, ui::VK_RIGHT, 1239}, {1004, ui::VK_UP, 1004},
    };
    Run([&](EditingDlg& dlg) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
            Item(c.from).SetFocus();
            // The focus-move message moves the focus by the key. Up leaves 1004 where it is, as
            // the last case shows.
            dlg.SendMessage(WM_MOVE_FOCUS, c.key);
            EXPECT_EQ(dlg.GetFocus(), &Item(c.to));
        }
    });
}

// On the 8- and 10-output models Left and Right in a gain or delay edit pass over the hidden channels and
// wrap over the shown ones (a disabled edit is passed over too); Down there then changes a channel the user
// sees, never a hidden one.
TEST_F(EditingWindowTest, LeftAndRightStayOnTheChannelsTheModelShows) {
    const struct {
        int model;
        int from;
        unsigned key;
        int to;
        // A nonzero id is disabled for that case only, then enabled again at the end of the loop.
        int disabled = 0;  // an edit disabled for the case
    } cases[] = {
        {1, 1240, ui::VK_RIGHT, 1014}, {1, 1014, ui::VK_LEFT, 1240},  {1, 1238, ui::VK_RIGHT, 1002},
        {1, 1002, ui::VK_LEFT, 1238},  {1, 1239, ui::VK_RIGHT, 1240}, {3, 1242, ui::VK_RIGHT, 1014},
        {3, 1014, ui::VK_LEFT, 1242},  {3, 1247, ui::VK_RIGHT, 1002}, {4, 1242, ui::VK_RIGHT, 1014},
        {4, 1002, ui::VK_LEFT, 1247},  {4, 1241, ui::VK_RIGHT, 1242}, {9, 1240, ui::VK_RIGHT, 1241},
        {9, 1014, ui::VK_LEFT, 1245},  {9, 1250, ui::VK_RIGHT, 1002}, {9, 1014, ui::VK_RIGHT, 1016, 1015},
    };
    Run([&](EditingDlg& dlg) {
        for (const auto& c : cases) {
            SCOPED_TRACE("model " + std::to_string(c.model) + ": " + std::to_string(c.from) + " -> " +
                         std::to_string(c.to));
            g_DeviceModel = c.model;
            // The layout is reapplied after each model change, so the channels the model shows are
            // the ones the keys move over.
            dlg.Layout().ApplyModelLayout();
            if (c.disabled) Item(c.disabled).EnableWindow(false);
            Item(c.from).SetFocus();
            hl().KeyPress(c.key);
            hl().RunPending();
            EXPECT_EQ(dlg.GetFocus(), &Item(c.to));

            // Down steps the channel that has the focus, which the model shows.
            const int outputs = c.model == 1 ? 8 : c.model == 9 ? 12 : 10;
            int gains[kChannels];
            // Snapshots taken before the key, so any change it makes can be found per channel.
            std::copy(std::begin(g_ChannelGain), std::end(g_ChannelGain), gains);
            const bool delay = std::find(std::begin(g_DelayEditIds), std::end(g_DelayEditIds), c.to) !=
                               std::end(g_DelayEditIds);
            int delays[kChannels];
            std::copy(std::begin(g_ChannelDelay), std::end(g_ChannelDelay), delays);
            // Delay edits are stepped with Up and gain edits with Down.
            hl().KeyPress(delay ? ui::VK_UP : ui::VK_DOWN);
            hl().RunPending();
            for (int ch = 0; ch < kChannels; ++ch) {
                const bool target = (delay ? g_DelayEditIds[ch] : g_ChannelGainEditIds[ch]) == c.to;
                const bool changed =
                    delay ? g_ChannelDelay[ch] != delays[ch] : g_ChannelGain[ch] != gains[ch];
                // Only the focused edit's channel may change, and it must be a channel the model
                // shows.
                EXPECT_EQ(changed, target) << "CH" << ch + 1;
                if (target) {
                    EXPECT_LT(ch, outputs);
                }
            }
            // Re-enabled so the next case starts with every edit enabled.
            if (c.disabled) Item(c.disabled).EnableWindow(true);
        }
    });
}

TEST_F(EditingWindowTest, ATypedDelayReachesTheBridgedPartner) {
    Run([&](EditingDlg& dlg) {
        g_BridgeCh12 = 1;
        // "5" typed into CH2's delay edit stores 240 (5 × 48) in both bridged channels.
        TypeInto(1003, "5");
        Click(1004);
        EXPECT_EQ(g_ChannelDelay[1], 240);
        EXPECT_EQ(g_ChannelDelay[0], 240);
        EXPECT_EQ(Text(1003), "5.000");
        EXPECT_EQ(Text(1002), "5.000");
        const auto bytes = Written(Push());
        // 240 is 0xF0: bytes 0 and 2 hold the upper bits, zero here, and bytes 1 and 3 hold the
        // low byte.
        EXPECT_EQ(bytes.at(0), 0x00);
        EXPECT_EQ(bytes.at(1), 0xF0);
        EXPECT_EQ(bytes.at(2), 0x00);
        EXPECT_EQ(bytes.at(3), 0xF0);
        // The calculator's result: no copy, the distance kept.
        dlg.SendMessage(WM_DELAY_RESULT, 0, (120 << 16) | 60);
        EXPECT_EQ(g_ChannelDelay[0], 60);
        EXPECT_EQ(Text(1002), "1.250");
        EXPECT_EQ(dlg.Strips().DelayCalcDistance()[0], 120);
        EXPECT_EQ(g_ChannelDelay[1], 240);
        // Channel 12 does not exist; no value is checked afterwards.
        dlg.SendMessage(WM_DELAY_RESULT, 12, 5);
        // Without the bridge the partner keeps its delay; a refused text shows the held one.
        g_BridgeCh12 = 0;
        TypeInto(1002, "2");
        TypeInto(1003, "x");
        Click(1004);
        // "2" stores 96 (2 × 48); "x" is refused and CH2's edit shows its held 240 again.
        EXPECT_EQ(g_ChannelDelay[0], 96);
        EXPECT_EQ(g_ChannelDelay[1], 240);
        EXPECT_EQ(Text(1003), "5.000");
    });
}

TEST_F(EditingWindowTest, AStepOfTheFocusedDelayEditReachesItsPartner) {
    Run([&](EditingDlg& dlg) {
        g_BridgeCh56 = 1;
        Item(1007).SetFocus();
        // With the CH5 edit focused, the change message copies CH5's delay to bridged CH6. 10 / 48
        // = 0.2083 shows as "0.208".
        g_ChannelDelay[4] = 10;  // as the CH5 edit's Up left it
        dlg.SendMessage(WM_DELAY_CHANGED);
        EXPECT_EQ(g_ChannelDelay[5], 10);
        EXPECT_EQ(Text(1006), "0.208");
    });
}

TEST_F(EditingWindowTest, TheUnitToggleShowsEveryDelayInTheOtherUnit) {
    Run([&](EditingDlg& dlg) {
        // Channel 2 set to 480 shows as 10.000.
        dlg.SendMessage(WM_DELAY_RESULT, 2, 480);
        EXPECT_EQ(Text(1004), "10.000");
        Click(1264);
        EXPECT_EQ(g_DelayInCm, 1);
        // In the other unit, 10.000 shows as 340.000, which is 34 per unit of the first.
        EXPECT_EQ(Text(1004), "340.000");
        EXPECT_EQ(Text(1250), "0.000");
        Click(1477);
        EXPECT_EQ(Text(1004), "10.000");
        // The toggle changes only what is shown; the stored delay stays 480.
        EXPECT_EQ(g_ChannelDelay[2], 480);
    });
}

TEST_F(EditingWindowTest, ALoadShowsTheDelaysAndTheMuteAndPhaseStateInTheButtons) {
    Run([&](EditingDlg& dlg) {
        {
            std::lock_guard lock(g_ImageMutex);
            g_DeviceImage[0] = 0x01;   // CH1: delay bits 11..8 = 1
            g_DeviceImage[1] = 0x20;   // and 7..0: 288 samples, 6 ms
            g_DeviceImage[2] = 0x40;   // CH2: gain bits 10..7 = 4, delay 0
            g_DeviceImage[13] = 0xD8;  // 180 degrees, gain bits 6..0 = 0x58: 600
            // A master value above 60 also shows OFF and muted.
            g_DeviceImage[18] = 61;    // master above 60
        }
        dlg.SendMessage(WM_DEVICE_IMAGE_LOADED);
        EXPECT_EQ(Text(1042), kMuted);
        EXPECT_EQ(Text(1036), res::LoadUiString(IDS_PHASE_180));
        EXPECT_EQ(Text(1015), "OFF");
        EXPECT_EQ(SliderPos(1193), 600);
        EXPECT_EQ(Text(1041), kNotMuted);
        EXPECT_EQ(Text(1035), res::LoadUiString(IDS_PHASE_0));
        EXPECT_EQ(Text(IDC_MASTER_EDIT), "OFF");
        EXPECT_EQ(Text(IDC_MASTER_MUTE), kMuted);
        EXPECT_EQ(g_ChannelDelay[0], 288);
        EXPECT_EQ(Text(1002), "6.000");
        // The loaded state is what the next clicks read: unmuting CH2 brings back the saved 0 dB.
        Click(1042);
        EXPECT_EQ(g_ChannelGain[1], 0);
    });
}

TEST_F(EditingWindowTest, ASteppedGainIsShownOnEveryChannelTheCopyReached) {
    Run([&](EditingDlg& dlg) {
        g_QuadLinkMode = 1;
        // The step is made directly, and the stepped message then refreshes the channels. Under
        // the quad link, the value 1 (-0.1 dB) reaches CH1 to CH4.
        ASSERT_TRUE(editing::StepGainByKey(editing::kKeyDown, 1, 0));
        dlg.SendMessage(WM_GAIN_STEPPED, 1);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(g_ChannelGain[c], 1);
            EXPECT_EQ(SliderPos(g_ChannelGainSliderIds[c]), 1) << c;
            EXPECT_EQ(Text(g_ChannelGainEditIds[c]), "-0.1dB") << c;
        }
        // CH5 is outside the quad, so it keeps 0.0dB.
        EXPECT_EQ(Text(g_ChannelGainEditIds[4]), "0.0dB");
        // No check follows this out-of-range channel.
        dlg.SendMessage(WM_GAIN_STEPPED, 12);  // no such channel
    });
}

}  // namespace
