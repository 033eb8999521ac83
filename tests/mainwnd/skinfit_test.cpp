// The skin's bitmaps where the main window shows them: in each DPI band every skinned control is as large as
// the bitmaps it shows, so they are drawn one to one (a stretched bitmap blurs and smears its edges).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/status.h"
#include "mainwindowrun.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "platform/backend/headless.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "platform/ui/core/application.h"
#include "res/skinids.h"

namespace {

namespace skin = res::skinid;

// Runs once for each DPI value given below.
class SkinFitTest : public ::testing::TestWithParam<int> {
  protected:
    // The main window changes the global channel, EQ and status models, so they are reset after
    // each DPI's run and do not carry into the next.
    ~SkinFitTest() override {
        device::ResetChannelModel();
        device::ResetEqModel();
        device::ResetStatus();
    }
};

// Six DPI values, each case named by its number, so a failure shows which DPI it came from.
INSTANTIATE_TEST_SUITE_P(Dpi, SkinFitTest, ::testing::Values(96, 100, 120, 144, 168, 192),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_P(SkinFitTest, EverySkinnedControlIsTheSizeOfItsBitmaps) {
    // b is the DPI band that picks each bitmap array's entry. Bitmaps such as kTextButton are not
    // indexed by b and are the same in every band.
    const int dpi = GetParam(), b = res::DpiBand(dpi);
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    // The headless backend's DPI is set before the dialog is constructed and run.
    app.Headless()->SetDpi(dpi);
    CQuenbarDlg dlg(&app);
    // The checks run inside RunMainWindow's callback, while the window and its controls exist.
    RunMainWindow(app, dlg, [&] {
        // Some cases check only a sample: two routing cells, the first overlay button, and link
        // groups 0 and 11.
        const struct {
            const char* what;
            std::vector<int> controls;
            std::vector<int> bitmaps;  // every picture the controls show in this band
            // Above 96 DPI the window's geometry for the band makes these a little narrower than their 96-DPI
            // width scaled, which their bitmaps are drawn for: there the bitmap is only ever shrunk sideways.
            bool narrowerAbove96 = false;
        } cases[] = {
            {"gain slider",
             {std::begin(g_ChannelGainSliderIds), std::end(g_ChannelGainSliderIds)},
             {skin::kGainTrackAfter[b], skin::kGainTrackBefore[b]}},
            {"band slider", {std::begin(g_BandSliderIds), std::end(g_BandSliderIds)}, {skin::kBandTrack[b]}},
            {"master slider", {IDC_MASTER_SLIDER}, {skin::kMasterTrackAfter[b], skin::kMasterTrackBefore[b]}},
            {"master mute", {IDC_MASTER_MUTE}, {skin::kMasterMuteOn[b], skin::kMasterMuteOff[b]}},
            {"band button",
             {std::begin(g_BandButtonIds), std::end(g_BandButtonIds)},
             {skin::kBandButtonFlat[b], skin::kBandButtonActive[b], skin::kBandButtonPressed[b]}},
            {"settings", {IDC_SETUP}, {skin::kSettings[b], skin::kSettingsPressed[b]}},
            {"minimise", {IDC_MINIMIZE}, {skin::kMinimise[b], skin::kMinimisePressed[b]}},
            {"close", {IDC_CLOSE}, {skin::kClose[b], skin::kClosePressed[b]}},
            {"logo", {IDC_PICTURE_LOGO}, {skin::kLogo[b]}},
            {"USB picture", {IDC_PICTURE_USB}, {skin::kUsbConnected[b], skin::kUsbDisconnected[b]}},
            {"TCP picture",
             {IDC_PICTURE_TCP},
             {skin::kTcpConnected[b], skin::kTcpDisconnected[b], skin::kTcpNetworkDown[b]}},
            {"launcher", {IDC_INPUT_VOLUME, IDC_SCENE}, {skin::kTextButton, skin::kTextButtonPressed}},
            {"select",
             {std::begin(g_ChannelSelectButtonIds), std::end(g_ChannelSelectButtonIds)},
             {skin::kSelectWide[b], skin::kSelectLit[b]},
             true},
            {"phase",
             {std::begin(g_PhaseButtonIds), std::end(g_PhaseButtonIds)},
             {skin::kPhase[b], skin::kPhasePressed[b]},
             true},
            {"mute",
             {std::begin(g_MuteButtonIds), std::end(g_MuteButtonIds)},
             {skin::kMuteOffWide[b], skin::kMuteOn[b]},
             true},
            {"delay unit",
             {std::begin(g_DelayUnitButtonIds), std::end(g_DelayUnitButtonIds)},
             {skin::kDelayUnit[b]},
             true},
            {"link",
             {std::begin(g_LinkButtonIds), std::end(g_LinkButtonIds)},
             {skin::kLinkNone[b], skin::kLinkGroup[0][b], skin::kLinkGroup[11][b]},
             true},
            {"bridge",
             {std::begin(g_BridgeButtonIds), std::end(g_BridgeButtonIds)},
             {skin::kBridgeOn[b], skin::kBridgeOff[b], skin::kBridgeDisabled[b]}},
            {"mix", {IDC_HIGH_LEVEL_MIX}, {skin::kMixOn[b], skin::kMixOff[b], skin::kMixUnavailable[b]}},
            {"cell",
             {g_RoutingButtonIds[0][0], g_RoutingButtonIds[3][5]},
             {skin::kCellOnEven[b], skin::kCellOnOdd[b], skin::kCellOffEven[b], skin::kCellOffOdd[b]}},
            {"overlay", {g_OverlayButtonIds[0]}, {skin::kOverlayOn[0][b], skin::kOverlayOff[0]}},
        };
        for (const auto& c : cases) {
            // A control's pictures share one size, so a change of state does not resize it.
            for (int bitmap : c.bitmaps)
                EXPECT_EQ(dlg.App().Skin().SizeOf(bitmap), dlg.App().Skin().SizeOf(c.bitmaps[0]))
                    << c.what << " bitmap " << bitmap;
            // Every control in a case is measured against every bitmap it can show, not only the
            // first.
            for (int id : c.controls) {
                const gfx::Rect r = dlg.GetDlgItem(id)->GetClientRect();
                for (int bitmap : c.bitmaps) {
                    const gfx::Size size = dlg.App().Skin().SizeOf(bitmap);
                    // b > 0 means any band but the first, where these controls may be narrower
                    // than their bitmaps.
                    if (c.narrowerAbove96 && b > 0) {
                        // In that case the height must match exactly, while the bitmap may be as
                        // wide as the control or wider.
                        EXPECT_EQ(size.cy, r.Height()) << c.what << " " << id << " bitmap " << bitmap;
                        EXPECT_GE(size.cx, r.Width()) << c.what << " " << id << " bitmap " << bitmap;
                    } else {
                        // Here width and height must both match. The Size braces sit in
                        // parentheses because a bare comma would split the macro's arguments.
                        EXPECT_EQ(size, (gfx::Size{r.Width(), r.Height()}))
                            << c.what << " " << id << " bitmap " << bitmap;
                    }
                }
            }
        }
    });
}

}  // namespace
