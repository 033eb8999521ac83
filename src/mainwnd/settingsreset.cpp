// The reset of all settings and the save guard.
#include "mainwnd/settingsreset.h"

#include "controls/graphsync.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "editing/modelrouting.h"
#include "mainwnd/quenbarids.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

SettingsReset::SettingsReset(WindowHost& host, EqDisplay& eq, ChannelStrips& strips, RoutingPanel& routing)
    : host_(host), eq_(eq), strips_(strips), routing_(routing) {}

void SettingsReset::ResetAllControls() {
    // 1, 2: delays and the calculator's distances.
    strips_.ResetDelays();
    // 3: 0 dB; the mix-in flag stays.
    g_HighLevelMixVolume = 0;
    // 4
    g_CurrentChannel = 0;
    strips_.RedrawChannelSelectButtons();
    // 5..9: channel gains, phase, mute, master volume.
    strips_.ResetLevels();
    // 10, 11: the EQ and crossover tables with the bypass store, and each graph shadow with its value, so the
    // next graph-sync tick finds nothing to exchange.
    device::ResetEqModel();
    controls::ResetGraphSyncShadow();
    // 12..15
    eq_.RefreshEqRow();
    editing::ResetModelRouting();
    routing_.ResetInputVolume();
    eq_.UpdateEqCurve(false);
}

void SettingsReset::OnResetAllButton() {
    if (host_.Alert(res::LoadUiString(IDS_RESET_ALL_QUESTION), ui::MB_YESNO | ui::MB_ICONEXCLAMATION) ==
        ui::IDYES)
        ResetAllControls();
}

bool SettingsReset::CheckBeforeSave() {
    constexpr unsigned kIcon = ui::MB_ICONEXCLAMATION;
    if (g_MasterVolume == kMasterVolumeMax) {
        host_.Alert(res::LoadUiString(IDS_SAVE_MASTER_OFF), ui::MB_OK | kIcon);
        return false;
    }
    // Only the gain tells: CH7..CH12 and the mute bits are not asked about.
    for (int c = 0; c < int(kSaveMutedStringIds.size()); ++c) {
        if (g_ChannelGain[c] != kChannelGainMax) continue;
        if (host_.Alert(res::LoadUiString(kSaveMutedStringIds[c]), ui::MB_YESNO | kIcon) != ui::IDYES)
            return false;
    }
    return true;
}

}  // namespace mainwnd
