// The link timers of the main window and the handlers of the link's messages.
#include <cstring>
#include <mutex>

#include "device/protocol/commandbuilders.h"
#include "device/protocol/commands.h"
#include "device/link/diffsync.h"
#include "device/model/firmwarestate.h"
#include "device/link/linkstate.h"
#include "device/link/readrequests.h"
#include "device/protocol/routingimage.h"
#include "device/model/status.h"
#include "device/link/storerequest.h"
#include "device/protocol/upgradeblocks.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "platform/sys/textcodec.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"

namespace {
constexpr unsigned kPollMs = 10;
constexpr unsigned kIdlePollMs = 100;
constexpr unsigned kPushMs = 100;
constexpr unsigned kWatchdogMs = 100;
constexpr unsigned kRxTimeoutMs = 100;
constexpr unsigned kPollsPerQuery = 30;
constexpr int kLoadStarted = 8;
constexpr int kWatchdogGiveUp = 70;
// A store has as long for its answer as a read has for its blocks.
constexpr std::int64_t kStoreAnswerMs = (kWatchdogGiveUp + 1) * std::int64_t{kWatchdogMs};
constexpr std::int64_t kUpgradeSilenceMs = 10000;
// After the last block the device checks the image and ends, or restarts: it may take this long.
constexpr std::int64_t kUpgradeEndWaitMs = 60000;
constexpr int kUpdatedHoldTicks = 13;
}  // namespace

void CQuenbarDlg::OnTimer(ui::UINT_PTR id) {
    switch (id) {
        case TIMER_POLL:
            OnPollTick();
            break;
        case TIMER_PUSH_CHANGES:
            OnPushChangesTick();
            break;
        case TIMER_GRAPH_SYNC:
            controls::GraphSyncTick(m_Spectrum, *this);
            break;
        case TIMER_STATUS:
            OnStatusTick();
            break;
        case TIMER_LOAD_WATCHDOG:
            OnLoadWatchdogTick();
            break;
        case TIMER_RX_TIMEOUT:
            m_Link.ReceiveCountdown().Tick();
            break;
        default:
            break;
    }
    ui::Dialog::OnTimer(id);
}

// Every end of a load closes the progress dialog and stops its watchdog.
void CQuenbarDlg::EndLoad() {
    g_Progress = kProgressDone;
    KillTimer(TIMER_LOAD_WATCHDOG);
    device::EndPendingRead();
}

void CQuenbarDlg::OnPollTick() {
    const bool linkUp = g_UsbConnected.load() == 1 || m_Link.TcpState() != 0;
    // Without a link the tick has nothing to do: it slows down, so an idle console costs next to nothing.
    if (linkUp != m_PollFast) {
        m_PollFast = linkUp;
        SetTimer(TIMER_POLL, linkUp ? kPollMs : kIdlePollMs);
    }
    // The receive countdown's timer runs for as long as a TCP link is up. Restarting it from the receive
    // thread for every byte would cost a cross-thread timer call per byte; the countdown itself is set per
    // byte (an atomic store), and a steady 100 ms tick lowers it about as soon.
    const bool tcpUp = m_Link.TcpState() != 0;
    if (tcpUp != m_RxTimerRunning) {
        m_RxTimerRunning = tcpUp;
        if (tcpUp)
            SetTimer(TIMER_RX_TIMEOUT, kRxTimeoutMs);
        else
            KillTimer(TIMER_RX_TIMEOUT);
    }
    if (linkUp) {
        if (m_StatusPollTick == 0) device::SendStatusQuery();
        if (++m_StatusPollTick >= kPollsPerQuery) m_StatusPollTick = 0;
    } else {
        m_StatusPollTick = 0;
        g_DeviceIdentified = 0;
        g_MediaVersionReceived = 0;
        if (device::GetPendingRead() != device::PendingRead::None) EndLoad();  // the link went during a read
        m_nLoadState = 0;
    }
    if (m_nLoadState != 0 || g_DeviceIdentified.load() != 1) return;
    // The full read, once per connection: no chunk is written while the images are read.
    m_nLoadState = kLoadStarted;
    KillTimer(TIMER_PUSH_CHANGES);
    g_Progress = 0;
    m_NamesRequested = false;
    device::StartFullRead();
    SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
    CLoadPercent progress(&App());
    progress.DoModal();
}

void CQuenbarDlg::StartRecallRead(int slot) {
    KillTimer(TIMER_PUSH_CHANGES);
    g_CurrentModeSlot = slot;
    device::StartRecall();
    SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
}

void CQuenbarDlg::OnPushChangesTick() {
    device::PushChanges(m_Delays, m_Spectrum.GetChannelMask());
}

void CQuenbarDlg::OnLoadWatchdogTick() {
    if (g_DeviceIdentified.load() != 1) return;
    const int ticks = ++g_LoadWatchdogTicks;
    if (ticks == 10 || ticks == 20 || ticks == 30) {
        const device::PendingRead read = device::GetPendingRead();
        if (read == device::PendingRead::FullRead) m_NamesRequested = false;
        if (read != device::PendingRead::RoutingImage) g_Progress = 0;
        device::ResendPendingRead();
    }
    if (ticks > kWatchdogGiveUp) {
        // The read changed nothing (its late blocks are dropped), so the device is still in step with what
        // was last pushed: the edits go on from here.
        EndLoad();
        g_LoadWatchdogTicks = 0;
        RestartPush();
        MessageBox(res::LoadUiString(IDS_IMPORT_FAILED), g_MsgCaption, ui::MB_OK);
    }
}

void CQuenbarDlg::RestartPush() {
    // Without a link the next connection's full read starts the push.
    if (g_UsbConnected.load() == 1 || m_Link.TcpState() != 0) SetTimer(TIMER_PUSH_CHANGES, kPushMs);
}

void CQuenbarDlg::WatchStore() {
    const std::int64_t since = device::StoreAwaitedSinceMs();
    if (since < 0 || App().Now() - since <= kStoreAnswerMs) return;
    device::MarkStoreAnswered();
    App().PostMessageBox(res::LoadUiString(IDS_SAVE_FAILED), g_MsgCaption, ui::MB_OK);
}

// A transfer ended without the device's end: the file stays loaded, and a request for the checksum that the
// device makes after this is still answered, so a device that ends late can still complete.
void CQuenbarDlg::EndAbortedUpgrade() {
    g_UpgradeRunning = 0;
    g_Progress = kProgressDone;
    device::ClearTcpUpgradeFrame();
    m_UpgradeFailureShown = true;
    RestartPush();
    App().PostMessageBox(res::LoadUiString(IDS_UPGRADE_FAILED), g_MsgCaption, ui::MB_OK);
}

void CQuenbarDlg::WatchUpgrade() {
    const std::int64_t now = App().Now();
    const bool linkUp = g_UsbConnected.load() == 1 || m_Link.TcpState() != 0;
    // Asked into its upgrade mode, the device never answered.
    if (m_UpgradeAskedMs >= 0 && g_UpgradeRunning.load() == 0 && now - m_UpgradeAskedMs > kUpgradeSilenceMs) {
        m_UpgradeAskedMs = -1;
        EndAbortedUpgrade();
    }
    // Gone after the last block, the device comes back identified (upgraded), or in its upgrade mode, which
    // starts a new transfer.
    if (m_UpgradeReturnSinceMs >= 0) {
        if (g_DeviceIdentified.load() == 1) {
            m_UpgradeReturnSinceMs = -1;
        } else if (now - m_UpgradeReturnSinceMs > kUpgradeEndWaitMs) {
            m_UpgradeReturnSinceMs = -1;
            EndAbortedUpgrade();
        }
    }
    // A transfer the device left: a lost link, or 10 s without a request; after the last block, 60 s.
    if (g_UpgradeRunning.load() == 1 && !m_ChoosingUpgradeFile) {
        const std::int64_t quiet = now - device::UpgradeActivityMs();
        if (!device::UpgradeDataSent()) {
            if (!linkUp || quiet > kUpgradeSilenceMs) EndAbortedUpgrade();
        } else if (!linkUp) {
            // The device restarts: the transfer is over, and the status poll may find it again.
            g_UpgradeRunning = 0;
            g_Progress = kProgressDone;
            device::ClearTcpUpgradeFrame();
            m_UpgradeReturnSinceMs = now;
        } else if (quiet > kUpgradeEndWaitMs) {
            EndAbortedUpgrade();
        }
    }
    // The device ended a transfer the console had given up: it is upgraded, and the user hears so.
    if (device::UpgradeEnds() != m_UpgradeEndsSeen) {
        m_UpgradeEndsSeen = device::UpgradeEnds();
        m_UpgradeReturnSinceMs = -1;
        if (m_UpgradeFailureShown) {
            m_UpgradeFailureShown = false;
            App().PostMessageBox(res::LoadUiString(IDS_UPDATED), g_MsgCaption, ui::MB_OK);
        }
    }
}

void CQuenbarDlg::OnStatusTick() {
    if (g_SaveModeSlot.load() != m_SaveModeSlotShown) {
        m_SaveModeSlotShown = g_SaveModeSlot.load();
        UpdateSaveModeText();
    }
    if (g_CurrentModeSlot.load() != m_CurrentModeSlotShown) {
        m_CurrentModeSlotShown = g_CurrentModeSlot.load();
        UpdateCurrentModeText();
    }
    if (g_InputSource.load() != m_InputSourceShown) {
        RedrawSourceControls();
        m_InputSourceShown = g_InputSource.load();
        UpdateSourceText();
        SelectSourceCombo();
    }
    DrawTcpStatus();
    if (g_UsbConnected.load() != m_UsbConnectedShown) {
        m_UsbConnectedShown = g_UsbConnected.load();
        DrawUsbStatus();
        SetDlgItemText(IDC_STATIC_USB,
                       res::LoadUiString(m_UsbConnectedShown == 0 ? IDS_DISCONNECT : IDS_CONNECTED));
        if (m_UsbConnectedShown == 0) PostMessage(WM_DEVICE_DISCONNECTED);
        InvalidateControl(IDC_STATIC_USB);
    }
    WatchStore();
    WatchUpgrade();
    const std::string updating = res::LoadUiString(IDS_UPDATING);
    const std::string updated = res::LoadUiString(IDS_UPDATED);
    const std::string upgradeText = GetDlgItemText(IDC_STATIC_UPGRADE);
    if (g_UpgradeRunning.load() == 1) {
        if (upgradeText != updating) SetDlgItemText(IDC_STATIC_UPGRADE, updating);
    } else if (upgradeText == updating) {
        SetDlgItemText(IDC_STATIC_UPGRADE, updated);
        m_UpgradeTextHold = 0;
    } else if (upgradeText == updated && ++m_UpgradeTextHold > kUpdatedHoldTicks) {
        m_UpgradeTextHold = 0;
        SetDlgItemText(IDC_STATIC_UPGRADE, "");
    }
}

ui::LRESULT CQuenbarDlg::OnDeviceIdentified(ui::WPARAM, ui::LPARAM) {
    {
        // The device's text is GBK, as the names are.
        std::lock_guard lock(g_VersionMutex);
        m_VersionText = sys::GbkFieldToUtf8(g_DeviceVersion, kDeviceVersionLen).text;
    }
    if (ui::Window* version = GetDlgItem(IDC_STATIC_VERSION)) {
        version->SetWindowText(m_VersionText);
        version->Invalidate(true);
    }
    if (g_ModelChosenManually.load() == 1) {
        g_ModelChosenManually = 0;
        ApplyModelLayout();
    }
    return 0;
}

ui::LRESULT CQuenbarDlg::OnDeviceDisconnected(ui::WPARAM, ui::LPARAM) {
    CDialogLogo chooser(&App());
    chooser.DoModal();
    ApplyModelLayout();
    return 0;
}

ui::LRESULT CQuenbarDlg::OnDeviceImageLoaded(ui::WPARAM, ui::LPARAM) {
    // The watchdog goes on watching the routing read that follows.
    m_Delays = device::UnpackDeviceImage().delays;
    RefreshLoadedControls();
    device::StartRoutingRead();
    if (!m_NamesRequested) {
        m_NamesRequested = true;
        device::RequestNames();
    }
    return 0;
}

ui::LRESULT CQuenbarDlg::OnRoutingImageLoaded(ui::WPARAM, ui::LPARAM) {
    EndLoad();
    const device::RoutingImageLoad load = device::UnpackRoutingImage();
    for (int c = 0; c < kChannels; ++c) {
        if (load.maskChanged[c]) RedrawMatrixRow(c);
    }
    if (load.mixInChanged) RedrawControl(IDC_HIGH_LEVEL_MIX);
    if (load.linksRead) {
        // The graph holds the overlay mask; the push packs the graph's.
        m_Spectrum.SetChannelMask(load.overlayMask);
        m_Spectrum.Invalidate(true);
        RedrawOverlayButtons();
        RedrawBridgeButtons();
    }
    RedrawLinkButtons();
    SetTimer(TIMER_PUSH_CHANGES, kPushMs);
    return 0;
}
