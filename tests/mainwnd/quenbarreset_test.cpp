// The About box, the save guard and the reset of all settings.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/res/pngimages.h"
#include "platform/ui/controls/picture.h"
#include "quenbarfixture.h"
#include "res/skin/programimages.h"

namespace {

using QuenbarResetTest = QuenbarWindowTest;

// ---- About ----

struct AboutCase {
    // Used as the instance's name in test output, through the name generator given to
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Copied with its terminator, capped at the field's length: when size + 1 exceeds
    // kDeviceVersionLen the terminator is cut and the 'X' fill follows it, so the expected text
    // shows the box stopping at the field's end.
    std::string version;  // written into the whole field, no terminator when it fills it
    std::string media;
    // Stored into g_MediaVersionReceived; 0 is expected to hide the media field and its label
    // whatever the media string holds.
    int mediaReceived;
    std::string shownVersion;
    bool mediaShown;
    std::string shownMedia;
};

// Each AboutCase runs on a fresh fixture, so the version globals and onModal start over per case.
class AboutTest : public QuenbarWindowTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutTest, ShowsTheBuildTagAndTheReportedVersions) {
    const AboutCase& c = GetParam();
    {
        // The version buffers are written under g_VersionMutex, the same lock the box is expected
        // to read them under.
        std::lock_guard lock(g_VersionMutex);
        // The 'X' and 'Y' fill makes any read past a missing terminator show up as extra
        // characters in the box.
        std::memset(g_DeviceVersion, 'X', sizeof g_DeviceVersion);
        std::memset(g_MediaVersion, 'Y', sizeof g_MediaVersion);
        std::memcpy(g_DeviceVersion, c.version.data(),
                    std::min<size_t>(c.version.size() + 1, kDeviceVersionLen));
        std::memcpy(g_MediaVersion, c.media.data(), std::min<size_t>(c.media.size() + 1, kMediaVersionLen));
    }
    g_MediaVersionReceived = std::uint8_t(c.mediaReceived);
    // Runs from the fixture's modal observer while the About box is open, before the observer ends
    // it with IDCANCEL.
    onModal = [&](ui::Window& w) {
        auto* about = dynamic_cast<CAboutDlg*>(&w);
        ASSERT_NE(about, nullptr);
        // The build tag is fixed and does not depend on the reported versions.
        EXPECT_EQ(about->GetDlgItemText(IDC_ABOUT_APP), "6614K_221130V1");
        EXPECT_EQ(about->GetDlgItemText(IDC_ABOUT_MCU), c.shownVersion);
        EXPECT_EQ(about->GetDlgItem(IDC_ABOUT_MEDIA)->IsWindowVisible(), c.mediaShown);
        EXPECT_EQ(about->GetDlgItem(IDC_ABOUT_MEDIA_LABEL)->IsWindowVisible(), c.mediaShown);
        if (c.mediaShown) {
            EXPECT_EQ(about->GetDlgItemText(IDC_ABOUT_MEDIA), c.shownMedia);
        }
    };
    // ShowAbout returns once the fixture's observer has cancelled the box, so every expectation in
    // onModal has already run.
    dlg->ShowAbout();
    // Exactly one modal window opened; nothing else showed before or after the box.
    EXPECT_EQ(opened.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutTest,
                         ::testing::Values(AboutCase{"NothingReported", "", "", 0, "", false, ""},
                                           AboutCase{"MediaNotYetReceived", "V1.2", "M9", 0, "V1.2", false,
                                                     ""},
                                           AboutCase{"BothReported", "V1.2", "M9", 1, "V1.2", true, "M9"},
                                           AboutCase{"FullFields", "ABCDEFGHIJKLMN", "abcdefghijk", 1,
                                                     "ABCDEFGHIJKLMN", true, "abcdefghijk"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The About box's icon item shows icon 128, the window's own icon, at the desktop's icon size (32 pixels at
// 96 DPI, 64 at 192): where the icon is opaque, the drawn item holds the colour of the icon's pixels under it
// (of the 256-pixel picture), give or take how the scaling blends them; where it is clear, the dialog.
TEST(AboutIcon, TheDrawnBoxHasTheProgramIconInItsPictureItem) {
    // Each DPI builds its own Application, so the images and templates are registered at that DPI
    // only.
    for (int dpi : {96, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        ui::Application app(std::make_unique<ui::HeadlessBackend>());
        app.Headless()->SetDpi(dpi);
        mainwnd::RegisterQuenbarTemplates(app.Dialogs());
        // The program images must be registered at the same DPI as the backend before the icon is
        // fetched.
        res::RegisterProgramImages(res::ProgramImages(), dpi);
        const gfx::Bitmap icon = res::ProgramImages().Get(IDR_MAINFRAME_ICON);
        ASSERT_FALSE(icon.IsNull());
        gfx::Bitmap shot;
        gfx::Rect item;
        app.SetModalObserver([&](ui::Window& w) {
            // Pending work such as layout and image loading finishes before the picture item's
            // rectangle and the render are taken.
            app.RunUntilIdle();
            for (ui::Window* child : w.Children()) {
                if (dynamic_cast<ui::Picture*>(child)) item = child->RectInParent();
            }
            shot = w.Render();
            // Ending with IDOK here lets DoModal below return.
            static_cast<ui::Dialog&>(w).EndDialog(ui::IDOK);
        });
        CAboutDlg(&app).DoModal();
        ASSERT_FALSE(shot.IsNull());
        // The desktop's icon size scales linearly: 32 * 96 / 96 = 32, 32 * 192 / 96 = 64.
        const int size = 32 * dpi / 96;
        EXPECT_EQ(item.Width(), size);
        EXPECT_EQ(item.Height(), size);
        // Each pixel of the item against the mean of the icon's pixels under it, where they are all opaque.
        const int fx = icon.Width() / size, fy = icon.Height() / size;
        int opaque = 0, unlike = 0, clear = 0, behind = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                int r = 0, g = 0, b = 0, solid = 0;
                for (int v = y * fy; v < (y + 1) * fy; ++v) {
                    for (int u = x * fx; u < (x + 1) * fx; ++u) {
                        const gfx::Color c = icon.PixelAt(u, v);
                        solid += c.a == 255;
                        r += c.r, g += c.g, b += c.b;
                    }
                }
                const gfx::Color got = shot.PixelAt(item.left + x, item.top + y);
                // A block with no opaque pixel and zero colour sums counts as clear; its drawn
                // pixel must match the dialog pixel just left of the item's top-left corner.
                if (solid == 0 && r + g + b == 0) {
                    // Clear: the dialog shows through.
                    ++clear;
                    behind += got == shot.PixelAt(item.left - 1, item.top);
                    continue;
                }
                // Blocks that are only partly opaque are skipped, since blending at the icon's
                // edge makes their colour uncertain.
                if (solid < fx * fy) continue;
                ++opaque;
                const int n = fx * fy;
                // A pixel counts as unlike when its three channels differ from the block's mean by
                // more than 60 in total, e.g. 25 + 20 + 20 = 65.
                unlike += std::abs(got.r - r / n) + std::abs(got.g - g / n) + std::abs(got.b - b / n) > 60;
            }
        }
        EXPECT_GT(opaque, size * size / 2) << "the icon fills most of its item";
        // Fewer than one tenth of the opaque pixels may be unlike, as the allowance for how
        // scaling blends them.
        EXPECT_LT(unlike, opaque / 10) << "of " << opaque << " opaque pixels";
        EXPECT_GT(clear, 0);
        EXPECT_EQ(behind, clear) << "the icon's clear corners show the dialog";
    }
}

// ---- Save guard ----

TEST_F(QuenbarResetTest, TheSaveGuardRefusesMasterOffAndAsksForMutedFrontChannels) {
    struct Case {
        const char* name;
        int master;
        std::vector<int> offChannels;
        std::vector<int> answers;
        std::vector<int> asked;  // string ids of the boxes, in order
        bool result;
    } cases[] = {
        {"MasterOffWinsOverCh1", 60, {0}, {}, {147}, false},
        {"Ch1AndCh3YesYes", 0, {0, 2}, {ui::IDYES, ui::IDYES}, {148, 150}, true},
        {"NoAtCh1StopsAtOnce", 0, {0, 2}, {ui::IDNO}, {148}, false},
        {"RearChannelsNeverAsk", 0, {6, 11}, {}, {}, true},
        {"Ch6", 0, {5}, {ui::IDYES}, {153}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recorder for each case, so Boxes() holds only that case's boxes; queued answers are
        // consumed in order.
        ui::MessageBoxRecorder recorder(app, ui::IDYES);
        for (int a : c.answers) recorder.QueueAnswer(a);
        // The cases share one fixture, so the model is reset before each case's gains and master
        // level are set.
        device::ResetChannelModel();
        g_MasterVolume = c.master;
        // 600 marks a channel as off for the guard; in the cases its box id is 148 plus the
        // channel index, 148 for CH1, 150 for CH3, 153 for CH6.
        for (int ch : c.offChannels) g_ChannelGain[ch] = 600;
        EXPECT_EQ(dlg->Reset().CheckBeforeSave(), c.result);
        ASSERT_EQ(recorder.Boxes().size(), c.asked.size());
        for (size_t i = 0; i < c.asked.size(); ++i) {
            EXPECT_EQ(recorder.Boxes()[i].text, res::LoadUiString(c.asked[i]));
            EXPECT_EQ(recorder.Boxes()[i].caption, "Alert");
            // Box 147, the master-off refusal, offers only OK; the per-channel questions offer Yes
            // and No.
            const unsigned buttons = c.asked[i] == 147 ? ui::MB_OK : ui::MB_YESNO;
            EXPECT_EQ(recorder.Boxes()[i].flags, buttons | ui::MB_ICONEXCLAMATION);
        }
    }
}

// ---- Reset ----

TEST_F(QuenbarResetTest, ResetBringsTheFactoryValuesAndLeavesLinksAlone) {
    // Model 9 selects the default routing checked below; every other value here is set off its
    // factory value so the reset has something to undo.
    g_DeviceModel = 9;
    g_CurrentChannel = 7;
    g_ChannelGain[3] = 600;
    g_GainBeforeMute[3] = 120;
    g_MasterVolume = 60;
    g_MuteMask = 0x1FFF;
    g_PhaseMask = 0xFFF;
    // g_HighLevelMixIn is set to 1 and expected to be 1 after the reset as well.
    g_HighLevelMixVolume = 30;
    g_HighLevelMixIn = 1;
    g_EqGain[4][7] = 3;
    g_EqGainSaved[4][7] = 9;
    g_EqFreq[11][30] = 99;
    g_EqQ[0][0] = 0.5;
    g_EqQIndex[0][0] = 3;
    g_EqGainShadow[4][7] = 3;
    g_HighPassFreq[2] = 500;
    g_HighPassSlope[2] = 1;
    g_LowPassType[2] = 1;
    g_InputVolume[3][4] = 20;
    // The link group, the bridge and the input source are set so that the end of the test can
    // check the reset left them as they were.
    g_LinkGroupMask[0] = 0x3;
    g_BridgeCh12 = 1;
    g_InputSource = 9;
    g_ChannelDelay[5] = 300;
    dlg->Strips().DelayCalcDistance()[5] = 40;
    dlg->SetDlgItemText(g_MuteButtonIds[4], std::string(kMuteOnText));
    // The graph shows CH8's values with a corner marked.
    g_EqQ[7][2] = 0.5;
    // With g_CurrentChannel at 7, the graph takes CH8's values, so band 3's Q reads 0.5 before the
    // reset.
    dlg->Eq().UpdateEqCurve(false);
    dlg->Eq().Graph().SelectFilter(1);
    ASSERT_DOUBLE_EQ(dlg->Eq().Graph().GetBandQs()[2], 0.5);

    // ResetAllControls resets the model, the strip controls and the graph in one call.
    dlg->Reset().ResetAllControls();

    EXPECT_EQ(g_CurrentChannel, 0);
    for (int c = 0; c < kChannels; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g_ChannelGain[c], 0);
        EXPECT_EQ(g_GainBeforeMute[c], 0);
        EXPECT_EQ(g_ChannelDelay[c], 0);
        EXPECT_EQ(dlg->Strips().DelayCalcDistance()[c], 0);
        EXPECT_EQ(dlg->GetDlgItemText(g_DelayEditIds[c]), "0.000");
        EXPECT_EQ(dlg->GetDlgItemText(g_ChannelGainEditIds[c]), "0.0dB");
        EXPECT_EQ(dlg->GetDlgItemText(g_MuteButtonIds[c]), "非静音");
        EXPECT_EQ(dlg->GetDlgItemText(g_PhaseButtonIds[c]), res::LoadUiString(IDS_PHASE_0));
        EXPECT_EQ(dynamic_cast<ui::TrackBar*>(dlg->GetDlgItem(g_ChannelGainSliderIds[c]))->GetPos(), 0);
        for (int b = 0; b < kBands; ++b) {
            EXPECT_EQ(g_EqGain[c][b], 150);
            EXPECT_EQ(g_EqGainSaved[c][b], 150);
            EXPECT_EQ(g_EqGainShadow[c][b], 150);
            EXPECT_EQ(g_EqFreq[c][b], g_DefaultEqFreq[b]);
            EXPECT_EQ(g_EqFreqShadow[c][b], g_DefaultEqFreq[b]);
            EXPECT_DOUBLE_EQ(g_EqQ[c][b], 4.32);
            EXPECT_EQ(g_EqQIndex[c][b], 87);
        }
        EXPECT_EQ(g_HighPassFreq[c], 20);
        EXPECT_EQ(g_LowPassFreq[c], 20000);
        EXPECT_EQ(g_HighPassSlope[c], 8);
        EXPECT_EQ(g_LowPassSlope[c], 8);
        EXPECT_EQ(g_HighPassType[c], 0);
        EXPECT_EQ(g_LowPassType[c], 0);
        for (int j = 0; j < kInputs; ++j) EXPECT_EQ(g_InputVolume[c][j], 0);
    }
    EXPECT_EQ(g_MuteMask, 0);
    EXPECT_EQ(g_PhaseMask, 0);
    EXPECT_EQ(g_MasterVolume, 0);
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MASTER_MUTE), "非静音");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MASTER_EDIT), "0dB");
    EXPECT_EQ(g_HighLevelMixVolume, 0);
    EXPECT_EQ(g_HighLevelMixIn, 1);
    // The model's default routing (model 9).
    int masks[12];
    // The expected masks come from the same DefaultRouting function, with model 9 and the current
    // aux-hiding flag.
    ASSERT_TRUE(editing::DefaultRouting(9, g_HideAux34.load() != 0, false, masks));
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(g_RoutingMask[c], masks[c]);
    // Untouched.
    EXPECT_EQ(g_LinkGroupMask[0], 0x3);
    EXPECT_EQ(g_BridgeCh12, 1);
    EXPECT_EQ(g_InputSource.load(), 9);
    // The graph is handed the new values of CH1 last, without a redraw, the marker cleared.
    ASSERT_FALSE(eqLog.log.empty());
    // The last EqDisplay call recorded is UpdateEqCurve with 0: the graph gets CH1's values
    // without a redraw.
    EXPECT_EQ(eqLog.log.back(), "UpdateEqCurve(0)");
    EXPECT_EQ(dlg->Eq().Graph().CurrentChannel(), 0);
    // -1 means no band is selected; the corner marked before the reset is cleared.
    EXPECT_EQ(dlg->Eq().Graph().SelectedFilter(), -1);
    for (int b = 0; b < kBands; ++b) {
        EXPECT_DOUBLE_EQ(dlg->Eq().Graph().GetBandQs()[b], 4.32);
        EXPECT_EQ(dlg->Eq().Graph().GetBandFreqs()[b], g_DefaultEqFreq[b]);
    }
    EXPECT_EQ(dlg->Eq().Graph().GetHighPassFreq(), 20u);
}

}  // namespace
