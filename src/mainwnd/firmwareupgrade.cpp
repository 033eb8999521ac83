#include "mainwnd/firmwareupgrade.h"

#include <mutex>

#include "device/link/devicelink.h"
#include "device/link/sendcommands.h"
#include "device/model/firmwarestate.h"
#include "device/model/status.h"
#include "device/protocol/commands.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/upgradeblocks.h"
#include "dialogs/loadpercent.h"
#include "dialogs/sidestrings.h"
#include "files/firmwarefile.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/windowhost.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialog.h"
#include "res/uilanguage.h"

namespace mainwnd {

namespace {
constexpr const char* kFirmwareFilter = "(*.img)|*.img|(*.*)|*.*||";
constexpr std::int64_t kUpgradeSilenceMs = 10000;
// After the last block the device checks the image and ends, or restarts: it may take this long.
constexpr std::int64_t kUpgradeEndWaitMs = 60000;

bool FirmwareLoaded() {
    std::lock_guard lock(g_FirmwareMutex);
    return !g_FirmwarePath.empty();
}
}  // namespace

FirmwareUpgrade::FirmwareUpgrade(WindowHost& host, const device::DeviceLink& link, UpgradeStep& step)
    : m_Host(host), m_Link(link), m_Step(step) {}

void FirmwareUpgrade::Begin() {
    m_EndsSeen = device::UpgradeEnds();
}

void FirmwareUpgrade::LoadUpgradeFile(bool acceptAnyModel) {
    ui::Window& window = m_Host.Frame();
    ui::FileDialog dialog(true, "img", "", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, kFirmwareFilter,
                          &window, &window.App());
    if (dialog.DoModal() != ui::IDOK) return;
    const files::FirmwareLoadResult result = files::LoadFirmwareFile(dialog.GetPathName(), acceptAnyModel);
    switch (result.status) {
        case files::FirmwareLoadStatus::kLoaded:
            m_Step.LeaveStepForUpgrade();
            device::SendSingleByteCommand(CMD_ENTER_UPGRADE);
            // Unless it is in its upgrade mode already, the device has 10 s to answer; then the push goes on
            // if the console was in step with this connection before.
            if (!m_ChoosingFile) m_AskedMs = window.App().Now();
            break;
        case files::FirmwareLoadStatus::kWrongName:
        case files::FirmwareLoadStatus::kWrongChecksum:
            window.MessageBox(res::LoadUiString(result.messageId), g_MsgCaption,
                              ui::MB_OK | ui::MB_ICONWARNING);
            break;
        case files::FirmwareLoadStatus::kOpenFailed:
            // The reason as the system gives it, or ours for a file of the wrong kind (a FIFO, a device).
            window.MessageBox(dialogs::FileErrorText(result.error, result.refusal, false), g_MsgCaption,
                              ui::MB_OK | ui::MB_ICONWARNING);
            break;
    }
}

void FirmwareUpgrade::OnUpgradeRequest() {
    if (g_UpgradeRunning.load() == 1) return;
    m_AskedMs = -1;
    m_ReturnSinceMs = -1;
    g_UpgradeRunning = 1;
    if (!StartTransfer()) {
        // The device waits in upgrade mode with nothing to receive: the program ends.
        g_UpgradeRunning = 0;
        m_Host.Frame().PostMessage(ui::WM_CLOSE);
    }
}

bool FirmwareUpgrade::StartTransfer() {
    ui::Window& window = m_Host.Frame();
    if (!FirmwareLoaded()) {
        m_ChoosingFile = true;
        window.MessageBox(res::LoadUiString(IDS_IMPORT_UPGRADE_FILE), g_MsgCaption, ui::MB_OK);
        // While g_UpgradeRunning is 1 the request for upgrade mode is filtered out: the device is in it.
        LoadUpgradeFile(true);
        m_ChoosingFile = false;
        if (!FirmwareLoaded()) return false;
    }
    m_Step.LeaveStepForUpgrade();  // also for a device found in its upgrade mode
    device::BeginUpgradeTransfer();
    device::SendSingleByteCommand(CMD_UPGRADE_START);
    g_Progress = 0;
    CLoadPercent progress(&window.App());
    progress.DoModal();
    return true;
}

// A transfer ended without the device's end: the file stays loaded, and a request for the checksum that the
// device makes after this is still answered, so a device that ends late can still complete. A device that
// took a block may be anywhere in its upgrade: the console is in step with it only after its next read.
void FirmwareUpgrade::EndAborted(bool blockTaken) {
    g_UpgradeRunning = 0;
    g_Progress = kProgressDone;
    device::ClearTcpUpgradeFrame();
    m_FailureShown = true;
    m_Step.EndUpgradeHold(blockTaken);
    m_Host.Frame().App().PostMessageBox(res::LoadUiString(IDS_UPGRADE_FAILED), g_MsgCaption, ui::MB_OK);
}

void FirmwareUpgrade::Watch() {
    const std::int64_t now = m_Host.Frame().App().Now();
    const bool linkUp = m_Link.LinkUp();
    // Asked into its upgrade mode, the device never answered.
    if (m_AskedMs >= 0 && g_UpgradeRunning.load() == 0 && now - m_AskedMs > kUpgradeSilenceMs) {
        m_AskedMs = -1;
        EndAborted(false);
    }
    // Gone after the last block, the device comes back identified (upgraded), or in its upgrade mode, which
    // starts a new transfer.
    if (m_ReturnSinceMs >= 0) {
        if (g_DeviceIdentified.load() == 1) {
            m_ReturnSinceMs = -1;
        } else if (now - m_ReturnSinceMs > kUpgradeEndWaitMs) {
            m_ReturnSinceMs = -1;
            EndAborted(device::UpgradeBlockTaken());
        }
    }
    // A transfer the device left: a lost link, or 10 s without a request; after the last block, 60 s.
    if (g_UpgradeRunning.load() == 1 && !m_ChoosingFile) {
        const std::int64_t quiet = now - device::UpgradeActivityMs();
        if (!device::UpgradeDataSent()) {
            if (!linkUp || quiet > kUpgradeSilenceMs) EndAborted(device::UpgradeBlockTaken());
        } else if (!linkUp) {
            // The device restarts: the transfer is over, and the status poll may find it again.
            g_UpgradeRunning = 0;
            g_Progress = kProgressDone;
            device::ClearTcpUpgradeFrame();
            m_ReturnSinceMs = now;
        } else if (quiet > kUpgradeEndWaitMs) {
            EndAborted(device::UpgradeBlockTaken());
        }
    }
    // The device ended a transfer the console had given up: it is upgraded, and the user hears so.
    if (device::UpgradeEnds() != m_EndsSeen) {
        m_EndsSeen = device::UpgradeEnds();
        m_ReturnSinceMs = -1;
        if (m_FailureShown) {
            m_FailureShown = false;
            m_Host.Frame().App().PostMessageBox(res::LoadUiString(IDS_UPDATED), g_MsgCaption, ui::MB_OK);
        }
    }
}

}  // namespace mainwnd
