// The reset of all settings and the guard in front of a save to the device. The reset writes the model and
// the controls that show it; the change push then takes the changed chunks of both images to the device.
#include "controls/graphsync.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "editing/modelrouting.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "shell/shellstrings.h"
#include "res/uilanguage.h"

void CQuenbarDlg::ResetAllControls() {
    // 1, 2: delays and the calculator's distances.
    m_Strips.ResetDelays();
    // 3: 0 dB; the mix-in flag stays.
    g_HighLevelMixVolume = 0;
    // 4
    g_CurrentChannel = 0;
    RedrawChannelSelectButtons();
    // 5..9: channel gains, phase, mute, master volume.
    m_Strips.ResetLevels();
    // 10, 11: the EQ and crossover tables with the bypass store, and each graph shadow with its value, so the
    // next graph-sync tick finds nothing to exchange.
    device::ResetEqModel();
    controls::ResetGraphSyncShadow();
    // 12..15
    m_Eq.RefreshEqRow();
    editing::ResetModelRouting();
    m_Routing.ResetInputVolume();
    m_Eq.UpdateEqCurve(false);
}

void CQuenbarDlg::OnResetAllButton() {
    if (MessageBox(res::LoadUiString(IDS_RESET_ALL_QUESTION), g_MsgCaption,
                   ui::MB_YESNO | ui::MB_ICONEXCLAMATION) == ui::IDYES)
        ResetAllControls();
}

bool CQuenbarDlg::CheckBeforeSave() {
    constexpr unsigned kIcon = ui::MB_ICONEXCLAMATION;
    if (g_MasterVolume == kMasterVolumeMax) {
        MessageBox(res::LoadUiString(IDS_SAVE_MASTER_OFF), g_MsgCaption, ui::MB_OK | kIcon);
        return false;
    }
    // Only the gain tells: CH7..CH12 and the mute bits are not asked about.
    for (int c = 0; c < int(kSaveMutedStringIds.size()); ++c) {
        if (g_ChannelGain[c] != kChannelGainMax) continue;
        if (MessageBox(res::LoadUiString(kSaveMutedStringIds[c]), g_MsgCaption, ui::MB_YESNO | kIcon) !=
            ui::IDYES)
            return false;
    }
    return true;
}
