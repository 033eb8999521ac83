#include "mainwnd/linkstatus.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "controls/spectrum.h"
#include "device/link/diffsync.h"
#include "device/link/linkstate.h"
#include "device/link/readrequests.h"
#include "device/link/storerequest.h"
#include "device/model/status.h"
#include "device/protocol/commandbuilders.h"
#include "device/protocol/routingimage.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/windowhost.h"
#include "platform/sys/textcodec.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"

namespace mainwnd {

namespace {
constexpr unsigned kIdlePollMs = 100;
constexpr unsigned kPushMs = 100;
constexpr unsigned kWatchdogMs = 100;
constexpr unsigned kRxTimeoutMs = 100;
constexpr unsigned kPollsPerQuery = 30;
constexpr int kLoadStarted = 8;
constexpr int kWatchdogGiveUp = 70;
// A store has as long for its answer as a read has for its blocks.
constexpr std::int64_t kStoreAnswerMs = (kWatchdogGiveUp + 1) * std::int64_t{kWatchdogMs};
}  // namespace

bool LinkUp(const device::DeviceLink& link) {
    return g_UsbConnected.load() == 1 || link.TcpState() != 0;
}

void RestartPush(ui::Window& window, const device::DeviceLink& link) {
    if (LinkUp(link)) window.SetTimer(TIMER_PUSH_CHANGES, kPushMs);
}

LinkStatus::LinkStatus(WindowHost& host)
    : m_Host(host), m_Link(*this, *this), m_Bar(host, m_Link), m_Upgrade(host, m_Link) {}

void LinkStatus::StartThreads() {
    // The link's timed rules run on the application's clock, like the window's timers.
    m_Upgrade.Begin();
    m_Link.Start(m_LinkConfig, [&app = m_Host.Frame().App()] { return app.Now(); });
}

void LinkStatus::Start() {
    StartThreads();
    m_Host.Frame().SetTimer(TIMER_POLL, kPollMs);
    m_Host.Frame().SetTimer(TIMER_STATUS, kStatusMs);
}

void LinkStatus::Stop() {
    if (!m_Link.Running()) return;
    // A dispatch thread may wait in a send to the window: release it, then join.
    ui::Application& app = m_Host.Frame().App();
    app.ReleasePendingSends();
    m_Link.Stop();
    app.AcceptSends();
}

bool LinkStatus::OnTimer(ui::UINT_PTR id) {
    switch (id) {
        case TIMER_POLL:
            OnPollTick();
            return true;
        case TIMER_PUSH_CHANGES:
            OnPushChangesTick();
            return true;
        case TIMER_STATUS:
            OnStatusTick();
            return true;
        case TIMER_LOAD_WATCHDOG:
            OnLoadWatchdogTick();
            return true;
        case TIMER_RX_TIMEOUT:
            m_Link.ReceiveCountdown().Tick();
            return true;
        default:
            return false;
    }
}

bool LinkStatus::OnLinkMessage(ui::UINT message) {
    switch (message) {
        case WM_DEVICE_IDENTIFIED:
            OnDeviceIdentified();
            return true;
        case WM_DEVICE_DISCONNECTED:
            OnDeviceDisconnected();
            return true;
        case WM_DEVICE_IMAGE_LOADED:
            OnDeviceImageLoaded();
            return true;
        case WM_ROUTING_IMAGE_LOADED:
            OnRoutingImageLoaded();
            return true;
        case WM_UPGRADE_REQUEST:
            m_Upgrade.OnUpgradeRequest();
            return true;
        case WM_USB_REMOVED:
            m_Host.Frame().KillTimer(TIMER_PUSH_CHANGES);
            return true;
        default:
            return false;
    }
}

// Every end of a load closes the progress dialog and stops its watchdog.
void LinkStatus::EndLoad() {
    g_Progress = kProgressDone;
    m_Host.Frame().KillTimer(TIMER_LOAD_WATCHDOG);
    device::EndPendingRead();
}

void LinkStatus::OnPollTick() {
    ui::Window& window = m_Host.Frame();
    const bool linkUp = LinkUp(m_Link);
    // Without a link the tick has nothing to do: it slows down, so an idle console costs next to nothing.
    if (linkUp != m_PollFast) {
        m_PollFast = linkUp;
        window.SetTimer(TIMER_POLL, linkUp ? kPollMs : kIdlePollMs);
    }
    // The receive countdown's timer runs for as long as a TCP link is up. Restarting it from the receive
    // thread for every byte would cost a cross-thread timer call per byte; the countdown itself is set per
    // byte (an atomic store), and a steady 100 ms tick lowers it about as soon.
    const bool tcpUp = m_Link.TcpState() != 0;
    if (tcpUp != m_RxTimerRunning) {
        m_RxTimerRunning = tcpUp;
        if (tcpUp)
            window.SetTimer(TIMER_RX_TIMEOUT, kRxTimeoutMs);
        else
            window.KillTimer(TIMER_RX_TIMEOUT);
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
    window.KillTimer(TIMER_PUSH_CHANGES);
    g_Progress = 0;
    m_NamesRequested = false;
    device::StartFullRead();
    window.SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
    CLoadPercent progress(&window.App());
    progress.DoModal();
}

void LinkStatus::StartRecallRead(int slot) {
    m_Host.Frame().KillTimer(TIMER_PUSH_CHANGES);
    g_CurrentModeSlot = slot;
    device::StartRecall();
    m_Host.Frame().SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
}

void LinkStatus::OnPushChangesTick() {
    device::PushChanges(m_Host.Delays(), m_Host.Spectrum().GetChannelMask());
}

void LinkStatus::OnLoadWatchdogTick() {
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
        RestartPush(m_Host.Frame(), m_Link);
        m_Host.Frame().MessageBox(res::LoadUiString(IDS_IMPORT_FAILED), g_MsgCaption, ui::MB_OK);
    }
}

void LinkStatus::WatchStore() {
    ui::Application& app = m_Host.Frame().App();
    const std::int64_t since = device::StoreAwaitedSinceMs();
    if (since < 0 || app.Now() - since <= kStoreAnswerMs) return;
    device::MarkStoreAnswered();
    app.PostMessageBox(res::LoadUiString(IDS_SAVE_FAILED), g_MsgCaption, ui::MB_OK);
}

void LinkStatus::OnStatusTick() {
    m_Bar.ShowChanges();
    WatchStore();
    m_Upgrade.Watch();
    m_Bar.ShowUpgradeText();
}

void LinkStatus::OnDeviceIdentified() {
    {
        // The device's text is GBK, as the names are.
        std::lock_guard lock(g_VersionMutex);
        m_VersionText = sys::GbkFieldToUtf8(g_DeviceVersion, kDeviceVersionLen).text;
    }
    if (ui::Window* version = m_Host.Frame().GetDlgItem(IDC_STATIC_VERSION)) {
        version->SetWindowText(m_VersionText);
        version->Invalidate(true);
    }
    if (g_ModelChosenManually.load() == 1) {
        g_ModelChosenManually = 0;
        m_Host.ApplyModelLayout();
    }
}

void LinkStatus::OnDeviceDisconnected() {
    CDialogLogo chooser(&m_Host.Frame().App());
    chooser.DoModal();
    m_Host.ApplyModelLayout();
}

void LinkStatus::OnDeviceImageLoaded() {
    // The watchdog goes on watching the routing read that follows.
    m_Host.Delays() = device::UnpackDeviceImage().delays;
    m_Host.RefreshLoadedControls();
    device::StartRoutingRead();
    if (!m_NamesRequested) {
        m_NamesRequested = true;
        device::RequestNames();
    }
}

void LinkStatus::OnRoutingImageLoaded() {
    EndLoad();
    const device::RoutingImageLoad load = device::UnpackRoutingImage();
    for (int c = 0; c < kChannels; ++c) {
        if (load.maskChanged[c]) m_Host.RedrawMatrixRow(c);
    }
    if (load.mixInChanged) m_Host.RedrawControl(IDC_HIGH_LEVEL_MIX);
    if (load.linksRead) {
        // The graph holds the overlay mask; the push packs the graph's.
        CSpectrum& graph = m_Host.Spectrum();
        graph.SetChannelMask(load.overlayMask);
        graph.Invalidate(true);
        m_Host.RedrawOverlayButtons();
        m_Host.RedrawBridgeButtons();
    }
    m_Host.RedrawLinkButtons();
    m_Host.Frame().SetTimer(TIMER_PUSH_CHANGES, kPushMs);
}

// Dispatch threads: the three steps the UI must finish before the next message are sends.
void LinkStatus::DeviceIdentified() {
    m_Host.Frame().SendMessage(WM_DEVICE_IDENTIFIED);
}
void LinkStatus::DeviceImageLoaded() {
    m_Host.Frame().SendMessage(WM_DEVICE_IMAGE_LOADED);
}
void LinkStatus::RoutingImageLoaded() {
    m_Host.Frame().SendMessage(WM_ROUTING_IMAGE_LOADED);
}
void LinkStatus::ChannelNameChanged(int channel) {
    m_Host.Frame().PostMessage(WM_CHANNEL_NAME_CHANGED, ui::WPARAM(channel), ui::LPARAM(channel));
}
void LinkStatus::UpgradeRequested() {
    m_Host.Frame().PostMessage(WM_UPGRADE_REQUEST);
}
void LinkStatus::SaveDone() {
    // Shown on the UI thread; the dispatch thread goes on at once.
    m_Host.Frame().App().PostMessageBox(res::LoadUiString(IDS_SAVE_DONE), g_MsgCaption, ui::MB_OK);
}

// Transport threads.
void LinkStatus::UsbUnknownProduct() {
    const std::uint32_t self = m_Host.Frame().Handle();
    ui::Application& app = m_Host.Frame().App();
    app.PostMessageBox("USBD_PID_FS", "", ui::MB_OK, [&app, self](int) {
        if (ui::Window* w = app.FromHandle(self)) w->PostMessage(ui::WM_CLOSE);
    });
}
void LinkStatus::UsbUpgradeDeviceOpened() {
    m_Host.Frame().PostMessage(WM_UPGRADE_REQUEST);
}
void LinkStatus::UsbRemoved() {
    m_Host.Frame().PostMessage(WM_USB_REMOVED);
}
// Standard error says it at once; the box waits for the UI loop (the model chooser's, as a rule).
void LinkStatus::UsbAccessDenied(const std::string& path) {
    const std::string text = res::LoadUiString(IDS_USB_ACCESS_DENIED, {path});
    std::fprintf(stderr, "dsp-console: %s\n", text.c_str());
    m_Host.Frame().App().PostMessageBox(text, g_MsgCaption, ui::MB_OK | ui::MB_ICONWARNING);
}
// Any thread, the UI thread included: a plain box, shown later by the UI loop, so the queuing thread never
// waits for it.
void LinkStatus::LinkNotice(const device::Notice& notice) {
    m_Host.Frame().App().PostMessageBox(notice.text, "", ui::MB_OK);
}

}  // namespace mainwnd
