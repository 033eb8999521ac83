// The top bar, the launchers of the side dialogs and the routing of the side dialogs' requests. Every side
// dialog runs modally without a parent (so the main window owns it) and is gone when its run ends; what it
// changes reaches the window through the model or through the messages routed here, which run while the
// dialog's own run is still on the stack.
#include <mutex>

#include "controls/draghook.h"
#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"
#include "device/protocol/upgradeblocks.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/dialogdelaycale.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialogfiltersetup.h"
#include "dialogs/dialogsetup.h"
#include "mainwnd/aboutdlg.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/core/application.h"
#include "shell/shellmessages.h"

namespace {

// Commands of a menu resource the window never loads; kept so the ids route as they always did.
constexpr int ID_MENU_SOURCE = 32822;
constexpr int ID_MENU_ABOUT = 32810;
constexpr int ID_MENU_SAVE_DSP = 32801;
constexpr int ID_MENU_SAVE_PC = 32802;
constexpr int ID_MENU_LOAD_DSP = 32804;
constexpr int ID_MENU_LOAD_PC = 32805;
constexpr int ID_MENU_UPGRADE = 32824;

// The input-volume dialog's template for a device model.
unsigned InputVolumeTemplate(int model) {
    if (model == 5) return IDD_INPUT_VOL_558;
    return model >= 6 ? IDD_INPUT_VOL_559 : IDD_INPUT_VOL_308;
}

// The main window's crossover list of a WM_FILTER_SETUP wParam, and the largest value it takes.
struct FilterList {
    int id;
    int maxValue;
    int* table;
};
FilterList FilterListOf(ui::WPARAM which) {
    switch (which) {
        case 0:
            return {IDC_COMBO_HP_TYPE, kFilterTypeMax, g_HighPassType};
        case 1:
            return {IDC_COMBO_HP_SLOPE, kSlopeOff, g_HighPassSlope};
        case 2:
            return {IDC_COMBO_LP_TYPE, kFilterTypeMax, g_LowPassType};
        case 3:
            return {IDC_COMBO_LP_SLOPE, kSlopeOff, g_LowPassSlope};
        default:
            return {0, -1, nullptr};
    }
}

}  // namespace

void CQuenbarDlg::AddCommandHandlers() {
    const auto clicked = [this](int id, auto step) {
        AddCommand(
            id, [this, step](int) { (this->*step)(); }, ui::BN_CLICKED);
    };
    const auto scene = [this](int id, void (mainwnd::SceneSteps::*step)()) {
        AddCommand(
            id, [this, step](int) { (m_SceneSteps.*step)(); }, ui::BN_CLICKED);
    };
    AddCommand(
        IDC_MINIMIZE, [this](int) { ShowWindow(ui::SW_SHOWMINIMIZED); }, ui::BN_CLICKED);
    AddCommand(
        IDC_CLOSE, [this](int) { SendMessage(ui::WM_CLOSE); }, ui::BN_CLICKED);
    scene(IDC_SAVE_DSP, &mainwnd::SceneSteps::SaveModeToDsp);
    scene(IDC_SAVE_PC, &mainwnd::SceneSteps::SaveSceneFile);
    scene(IDC_LOAD_DSP, &mainwnd::SceneSteps::ImportModeFromDsp);
    scene(IDC_LOAD_PC, &mainwnd::SceneSteps::LoadSceneFile);
    AddCommand(
        IDC_SOURCE_BUTTON, [this](int) { m_Routing.SelectInputSource(); }, ui::BN_CLICKED);
    AddCommand(
        IDC_UPGRADE, [this](int) { LoadUpgradeFile(); }, ui::BN_CLICKED);
    clicked(IDC_FILTER_SETUP, &CQuenbarDlg::OnFilterSetupButton);
    AddCommand(
        IDC_INPUT_VOLUME,
        [this](int) {
            CDialogChInputVol dialog(InputVolumeTemplate(g_DeviceModel.load()), nullptr, &App());
            dialog.DoModal();
        },
        ui::BN_CLICKED);
    AddCommand(
        IDC_SCENE,
        [this](int) {
            CDialogFile dialog(nullptr, &App());
            dialog.DoModal();
        },
        ui::BN_CLICKED);
    AddCommand(
        IDC_DELAY_CALC,
        [this](int) {
            CDialogDelayCale dialog(nullptr, &App());
            dialog.SetDistances(m_Strips.DelayCalcDistance());
            dialog.DoModal();
        },
        ui::BN_CLICKED);
    AddCommand(
        IDC_HIGH_LEVEL_MIX, [this](int) { m_Routing.OnHighLevelMixButton(); }, ui::BN_CLICKED);
    AddCommand(
        IDC_SETUP,
        [this](int) {
            CDialogSetup dialog(g_HighLevelMixVolume, nullptr, &App());
            m_Setup = &dialog;
            dialog.DoModal();
            m_Setup = nullptr;
        },
        ui::BN_CLICKED);
    AddCommand(
        IDC_EXPORT_MCU, [this](int) { m_Scenes.OnExportMcuParams(); }, ui::BN_CLICKED);
    AddCommand(
        IDC_COMBO_SOURCE, [this](int) { m_Routing.OnSourceComboChanged(); }, ui::CBN_SELCHANGE);

    // The unloaded menu's commands.
    AddCommand(
        ID_MENU_SOURCE, [this](int) { m_Routing.SelectInputSource(); }, ui::BN_CLICKED);
    clicked(ID_MENU_ABOUT, &CQuenbarDlg::ShowAbout);
    scene(ID_MENU_SAVE_DSP, &mainwnd::SceneSteps::SaveModeToDsp);
    scene(ID_MENU_SAVE_PC, &mainwnd::SceneSteps::SaveSceneFile);
    scene(ID_MENU_LOAD_DSP, &mainwnd::SceneSteps::ImportModeFromDsp);
    scene(ID_MENU_LOAD_PC, &mainwnd::SceneSteps::LoadSceneFile);
    AddCommand(
        ID_MENU_UPGRADE, [this](int) { LoadUpgradeFile(); }, ui::BN_CLICKED);

    // The side dialogs' requests.
    AddMessage<ui::WPARAM>(WM_SCENE_COMMAND,
                           [this](ui::WPARAM command) { mainwnd::RunSceneRequest(m_SceneSteps, command); });
    AddMessage<ui::WPARAM>(WM_SETUP_COMMAND, [this](ui::WPARAM command) { OnSetupCommand(command); });
    AddMessage<ui::WPARAM, ui::LPARAM>(
        WM_FILTER_SETUP, [this](ui::WPARAM which, ui::LPARAM item) { OnFilterSetup(which, item); });
    AddMessage<ui::WPARAM>(WM_MIX_VOLUME_CHANGED,
                           [this](ui::WPARAM volume) { m_Routing.OnMixVolumeChanged(volume); });
    // The link's word that the device's no-signal mute changed, for the settings switch.
    AddMessage(WM_NOSIGNAL_MUTE_CHANGED, [this] {
        if (m_Setup) m_Setup->NoSignalMuteChanged();
    });
}

void CQuenbarDlg::ShowAbout() {
    CAboutDlg about(&App());
    about.DoModal();
}

void CQuenbarDlg::OnSysCommand(ui::UINT id, ui::LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) return ShowAbout();
    ui::Dialog::OnSysCommand(id, lParam);
}

ui::LRESULT CQuenbarDlg::OnNcHitTest(gfx::Point screen) {
    // The window has no title bar: its own surface drags it.
    const ui::LRESULT hit = ui::Dialog::OnNcHitTest(screen);
    return hit == ui::HTCLIENT ? ui::LRESULT(ui::HTCAPTION) : hit;
}

void CQuenbarDlg::OnClose() {
    // A value typed into an edit is committed as its focus leaves; then what the device has not taken yet
    // is sent, or the user is asked.
    SetFocus();
    if (!m_LinkStatus.PrepareClose()) return;
    RemoveDragMouseHook(GetDlgItem(IDC_SPECTRUM));
    // The link's threads read the firmware buffers during an upgrade: they stop before the buffers go.
    StopLink();
    {
        std::lock_guard lock(g_FirmwareMutex);
        g_FirmwareImage.clear();
        g_FirmwareImage.shrink_to_fit();
    }
    device::ClearTcpUpgradeFrame();
    // A transfer under way ends here, so its progress dialog ends at its next tick and the main window's run
    // can return; it is no failure to report.
    if (g_UpgradeRunning.load() == 1) {
        g_UpgradeRunning = 0;
        g_UpgradeLastBlock = 0;
        g_Progress = kProgressDone;
    }
    // Our own Cancel does nothing (Esc keeps the window); the base's ends the dialog.
    ui::Dialog::OnCancel();
}

void CQuenbarDlg::OnFilterSetupButton() {
    {
        CDialogFilterSetup dialog(nullptr, &App());
        dialog.DoModal();
    }
    // The dialog may have changed the frequencies: the main window's edits show them again, as texts set from
    // code, so no stale text is committed by a later focus loss.
    const int ch = g_CurrentChannel >= 0 && g_CurrentChannel < kChannels ? g_CurrentChannel : 0;
    SetDlgItemText(IDC_EDIT_LOW_CUT, std::to_string(g_HighPassFreq[ch]));
    SetDlgItemText(IDC_EDIT_HIGH_CUT, std::to_string(g_LowPassFreq[ch]));
}

void CQuenbarDlg::OnSetupCommand(ui::WPARAM command) {
    switch (command) {
        case 0:
            return LoadUpgradeFile();
        case 1:
            device::SendSingleByteCommand(CMD_FACTORY_RESET);
            return;
        case 2:
            return ShowAbout();
        case 3:
            device::SendHlNoSignalMuteToggle();
            return;
        default:
            return;
    }
}

void CQuenbarDlg::OnFilterSetup(ui::WPARAM which, ui::LPARAM item) {
    const FilterList list = FilterListOf(which);
    auto* combo = dynamic_cast<ui::ComboBox*>(GetDlgItem(list.id));
    // The choice must be an item of the main window's own list, which the handler reads.
    if (!combo || item < 0 || item > list.maxValue || item >= combo->GetCount()) return;
    combo->SetCurSel(int(item));
    if (g_CurrentChannel >= 0 && g_CurrentChannel < kChannels) list.table[g_CurrentChannel] = int(item);
    switch (which) {
        case 0:
            return m_Eq.OnHighPassTypeChanged();
        case 1:
            return m_Eq.OnHighPassSlopeChanged();
        case 2:
            return m_Eq.OnLowPassTypeChanged();
        default:
            return m_Eq.OnLowPassSlopeChanged();
    }
}
