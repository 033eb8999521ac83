// The firmware file choice and the start of a transfer. The transfer itself runs on the dispatch threads.
#include <mutex>

#include "device/protocol/commandbuilders.h"
#include "device/protocol/commands.h"
#include "device/model/firmwarestate.h"
#include "device/link/linkstate.h"
#include "device/model/status.h"
#include "device/protocol/upgradeblocks.h"
#include "dialogs/loadpercent.h"
#include "files/firmwarefile.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbardlg.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialog.h"
#include "res/uilanguage.h"

namespace {
constexpr const char* kFirmwareFilter = "(*.img)|*.img|(*.*)|*.*||";

bool FirmwareLoaded() {
    std::lock_guard lock(g_FirmwareMutex);
    return !g_FirmwarePath.empty();
}
}  // namespace

void CQuenbarDlg::LoadUpgradeFile(bool acceptAnyModel) {
    ui::FileDialog dialog(true, "img", "", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, kFirmwareFilter, this,
                          &App());
    if (dialog.DoModal() != ui::IDOK) return;
    const files::FirmwareLoadResult result = files::LoadFirmwareFile(dialog.GetPathName(), acceptAnyModel);
    switch (result.status) {
        case files::FirmwareLoadStatus::kLoaded:
            KillTimer(TIMER_PUSH_CHANGES);
            device::SendSingleByteCommand(CMD_ENTER_UPGRADE);
            // Unless it is in its upgrade mode already, the device has 10 s to answer; then the push goes on.
            if (!m_ChoosingUpgradeFile) m_UpgradeAskedMs = App().Now();
            break;
        case files::FirmwareLoadStatus::kWrongName:
        case files::FirmwareLoadStatus::kWrongChecksum:
            MessageBox(res::LoadUiString(result.messageId), g_MsgCaption, ui::MB_OK | ui::MB_ICONWARNING);
            break;
        case files::FirmwareLoadStatus::kOpenFailed:
            // No text of the program's own for this: the reason as the system gives it.
            MessageBox(result.error, g_MsgCaption, ui::MB_OK | ui::MB_ICONWARNING);
            break;
    }
}

ui::LRESULT CQuenbarDlg::OnUpgradeRequest(ui::WPARAM, ui::LPARAM) {
    if (g_UpgradeRunning.load() == 1) return 0;
    m_UpgradeAskedMs = -1;
    m_UpgradeReturnSinceMs = -1;
    g_UpgradeRunning = 1;
    if (!StartFirmwareUpgrade()) {
        // The device waits in upgrade mode with nothing to receive: the program ends.
        g_UpgradeRunning = 0;
        PostMessage(ui::WM_CLOSE);
    }
    return 0;
}

bool CQuenbarDlg::StartFirmwareUpgrade() {
    if (!FirmwareLoaded()) {
        m_ChoosingUpgradeFile = true;
        MessageBox(res::LoadUiString(IDS_IMPORT_UPGRADE_FILE), g_MsgCaption, ui::MB_OK);
        // While g_UpgradeRunning is 1 the request for upgrade mode is filtered out: the device is in it.
        LoadUpgradeFile(true);
        m_ChoosingUpgradeFile = false;
        if (!FirmwareLoaded()) return false;
    }
    KillTimer(TIMER_PUSH_CHANGES);  // it may run again after an earlier transfer that failed
    device::BeginUpgradeTransfer();
    device::SendSingleByteCommand(CMD_UPGRADE_START);
    g_Progress = 0;
    CLoadPercent progress(&App());
    progress.DoModal();
    return true;
}
