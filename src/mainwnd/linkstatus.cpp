#include "mainwnd/linkstatus.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "controls/spectrum.h"
#include "device/link/diffsync.h"
#include "device/link/linkstate.h"
#include "device/link/readmerge.h"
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
// TIMER_POLL asks the device for its status each tick while a link is up; without one it looks for a link.
constexpr unsigned kIdlePollMs = 100;
constexpr unsigned kPushMs = 100;
constexpr unsigned kWatchdogMs = 100;
constexpr unsigned kRxTimeoutMs = 100;
constexpr int kLoadStarted = 8;
constexpr int kWatchdogGiveUp = 70;
// A store has as long for its answer as a read has for its blocks.
constexpr std::int64_t kStoreAnswerMs = (kWatchdogGiveUp + 1) * std::int64_t{kWatchdogMs};
constexpr auto kCloseFlush = std::chrono::seconds(1);
constexpr auto kCloseFlushStep = std::chrono::milliseconds(5);
}  // namespace

bool LinkUp(const device::DeviceLink& link) {
    return g_UsbConnected.load() == 1 || link.TcpState() != 0;
}

LinkStatus::LinkStatus(WindowHost& host)
    : m_Host(host), m_Link(*this, *this), m_Bar(host, m_Link), m_Upgrade(host, m_Link, *this) {}

void LinkStatus::StartThreads() {
    // Nothing is read yet: what the console starts with is no change of the user's, what is changed from now
    // on is laid over the first read.
    device::TakeModelAsBase();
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
            OnRxTimeoutTick();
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
            SetInStep(false);
            return true;
        case WM_DEVICE_ANSWERED_AGAIN:
            OnDeviceAnsweredAgain();
            return true;
        case WM_START_CONNECTION_READ:
            StartConnectionRead();
            return true;
        default:
            return false;
    }
}

void LinkStatus::SetInStep(bool inStep) {
    // What the device took before the step ends (a lost link, a firmware transfer) is no change of the
    // user's.
    if (!inStep) TakeHandedAsBase();
    m_InStep = inStep;
    if (inStep)
        m_Host.Frame().SetTimer(TIMER_PUSH_CHANGES, kPushMs);
    else
        m_Host.Frame().KillTimer(TIMER_PUSH_CHANGES);
}

device::SyncResult LinkStatus::Push() {
    const unsigned dropped = m_Link.DroppedWrites();
    const device::SyncResult r = device::PushChanges();
    if ((r.deviceChunkSent || r.routingChunkSent) && !m_PushedSinceBase) {
        m_PushedSinceBase = true;
        m_DroppedBeforePush = dropped;
    }
    return r;
}

void LinkStatus::TakeHandedAsBase() {
    // Only the push moves the shadows while in step.
    if (!m_InStep || !m_PushedSinceBase || !m_Link.TransmitIdle()) return;
    // Every chunk pushed since has left the queue: written, or dropped with a lost link. With no drop
    // meanwhile the device took them all, even if it went since; otherwise they stay the user's changes,
    // laid over the next read.
    m_PushedSinceBase = false;
    if (m_Link.DroppedWrites() == m_DroppedBeforePush) device::TakeShadowsAsBase();
}

void LinkStatus::LeaveStepDisarmed() {
    SetInStep(false);
    m_ReadAgainArmed = false;
}

bool LinkStatus::OutOfStep() const {
    return !m_InStep && LinkUp(m_Link) && g_DeviceIdentified.load() == 1 && m_nLoadState != 0 &&
           device::GetPendingRead() == device::PendingRead::None && g_UpgradeRunning.load() == 0;
}

bool LinkStatus::PrepareClose() {
    if (!m_Link.Running()) return true;
    if (m_InStep) {
        // The push every 5 ms, without its timer, for at most a second: a silent device cannot hold the
        // close, since writes only wait for the link.
        const auto deadline = std::chrono::steady_clock::now() + kCloseFlush;
        // Only to the connection it is in step with: one that came up since the window last looked was not
        // read.
        while (std::chrono::steady_clock::now() < deadline && LinkUp(m_Link) &&
               device::ConnectionCount() == m_Connection) {
            const device::SyncResult r = Push();
            if (r.imagesInStep && g_StoreModeRequest.load() != 1 && m_Link.TransmitIdle()) break;
            std::this_thread::sleep_for(kCloseFlushStep);
        }
        TakeHandedAsBase();
        return true;
    }
    // With no device the window closes as it always did; a device that is there but was not read since the
    // user's last changes would lose them. A quit (SIGTERM, a lost display) asks nobody.
    if (!LinkUp(m_Link) || g_DeviceIdentified.load() != 1 || !device::ChangesNotTaken()) return true;
    if (m_Host.Frame().App().QuitRequested()) return true;
    return m_Host.Alert(res::LoadUiString(IDS_CLOSE_UNTAKEN), ui::MB_YESNO | ui::MB_ICONQUESTION) ==
           ui::IDYES;
}

void LinkStatus::LeaveStepForUpgrade() {
    // The transfer's start after the file choice finds the step left already: the first call's connection
    // stays.
    if (m_InStep) m_StepBeforeUpgrade = device::ConnectionCount();
    SetInStep(false);
}

void LinkStatus::ResumeStepAfterUpgrade() {
    const std::optional<unsigned> before = std::exchange(m_StepBeforeUpgrade, std::nullopt);
    // A device back in another connection (its upgrade mode's, a reconnection) was not read in it.
    if (before && *before == device::ConnectionCount() && LinkUp(m_Link) &&
        device::GetPendingRead() == device::PendingRead::None)
        SetInStep(true);
}

// Every end of a load closes the progress dialog and stops its watchdog.
void LinkStatus::EndLoad() {
    g_Progress = kProgressDone;
    m_Host.Frame().KillTimer(TIMER_LOAD_WATCHDOG);
    device::EndPendingRead();
}

// The tick wakes only for its work: with a link up, the status query every 300 ms (the device's pace);
// without one, a look for a link every 100 ms. A link that comes up is queried at once.
void LinkStatus::OnPollTick() {
    ui::Window& window = m_Host.Frame();
    const bool linkUp = LinkUp(m_Link);
    if (linkUp != m_PollLinkUp) {
        m_PollLinkUp = linkUp;
        window.SetTimer(TIMER_POLL, linkUp ? kPollMs : kIdlePollMs);
    }
    // The receive countdown's timer runs only while a frame is half received: the countdown is set per byte
    // (an atomic store on the receive thread) and cleared at each frame's end, so it is almost always 0.
    if (!m_RxTimerRunning && m_Link.ReceiveCountdown().Value() > 0) {
        m_RxTimerRunning = true;
        window.SetTimer(TIMER_RX_TIMEOUT, kRxTimeoutMs);
    }
    FollowConnection(linkUp);
    if (linkUp) device::SendStatusQuery();
}

void LinkStatus::FollowConnection(bool linkUp) {
    const unsigned connection = device::ConnectionCount();
    const bool another = (m_LinkWasUp && !linkUp) || (linkUp && connection != m_Connection);
    m_LinkWasUp = linkUp;
    m_Connection = connection;
    if (!linkUp) {
        g_DeviceIdentified = 0;
        g_MediaVersionReceived = 0;
    }
    if (!another && linkUp) return;
    m_Identified = false;
    if (device::GetPendingRead() != device::PendingRead::None) EndLoad();  // the link went during a read
    m_nLoadState = 0;
    // The next connection may be another device: nothing is written to it before it was read.
    if (another) LeaveStepDisarmed();
}

void LinkStatus::OnRxTimeoutTick() {
    device::RxCountdown& countdown = m_Link.ReceiveCountdown();
    countdown.Tick();
    if (countdown.Value() == 0) {
        m_RxTimerRunning = false;
        m_Host.Frame().KillTimer(TIMER_RX_TIMEOUT);
    }
}

void LinkStatus::StartConnectionRead() {
    if (m_nLoadState == 0) ReadConnection();
}

void LinkStatus::ReadConnection() {
    ui::Window& window = m_Host.Frame();
    if (!m_Identified || !LinkUp(m_Link)) return;
    // No chunk is written while the images are read, nor before.
    m_nLoadState = kLoadStarted;
    LeaveStepDisarmed();
    g_Progress = 0;
    m_NamesRequested = false;
    device::StartFullRead();
    window.SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
    CLoadPercent progress(&window.App());
    progress.DoModal();
}

void LinkStatus::StartRecallRead(int slot) {
    LeaveStepDisarmed();
    // What the user changed before asking is what the recall replaces; what is changed from now on is kept.
    device::TakeModelAsBase();
    g_CurrentModeSlot = slot;
    device::StartRecall();
    m_Host.Frame().SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
}

void LinkStatus::OnPushChangesTick() {
    FollowConnection(LinkUp(m_Link));
    if (!m_InStep) return;
    Push();
    TakeHandedAsBase();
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
        // The console does not know what the device holds now (it may run the recall late): it stays out of
        // step as since the read's start, the edits are kept, and the first block the device sends again
        // starts a new full read.
        EndLoad();
        g_LoadWatchdogTicks = 0;
        m_ReadAgainArmed = true;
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
    m_Bar.ShowStepText(OutOfStep());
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
    // Another model behind the same address (a device swapped over TCP) gets its own layout before the read's
    // values are shown, as a model chosen by hand does.
    const bool chosen = g_ModelChosenManually.exchange(0) == 1;
    if (chosen || g_DeviceModel.load() != m_Host.ShownModel()) m_Host.ApplyModelLayout();
    FollowConnection(LinkUp(m_Link));
    m_Identified = true;
    if (m_Chooser) m_Chooser->DeviceIdentified();
    // The read runs its progress dialog's loop: not inside this send, which the dispatch thread waits for.
    m_Host.Frame().PostMessage(WM_START_CONNECTION_READ);
}

void LinkStatus::RunChooser() {
    CDialogLogo chooser(&m_Host.Frame().App());
    if (m_Identified) chooser.DeviceIdentified();
    m_Chooser = &chooser;
    chooser.DoModal();
    m_Chooser = nullptr;
}

void LinkStatus::OnDeviceAnsweredAgain() {
    // Only a device that is still there and read by nothing else.
    if (m_InStep || !LinkUp(m_Link) || device::GetPendingRead() != device::PendingRead::None) return;
    if (g_UpgradeRunning.load() == 1) return;
    ReadConnection();
}

void LinkStatus::OnDeviceDisconnected() {
    RunChooser();
    m_Host.ApplyModelLayout();
}

void LinkStatus::OnDeviceImageLoaded() {
    // What the user changed since the last read goes over what was read, and the screen shows the result.
    // The watchdog goes on watching the routing read that follows.
    device::MergeDeviceImageRead();
    device::UnpackDeviceImage();
    m_Host.RefreshLoadedControls();
    device::StartRoutingRead();
    if (!m_NamesRequested) {
        m_NamesRequested = true;
        device::RequestNames();
    }
}

void LinkStatus::OnRoutingImageLoaded() {
    EndLoad();
    device::MergeRoutingImageRead();
    const device::RoutingImageLoad load = device::UnpackRoutingImage();
    for (int c = 0; c < kChannels; ++c) {
        if (load.maskChanged[c]) m_Host.RedrawMatrixRow(c);
    }
    if (load.mixInChanged) m_Host.RedrawControl(IDC_HIGH_LEVEL_MIX);
    if (load.linksRead) {
        // The unpack wrote the overlay mask the graph draws.
        m_Host.Spectrum().Invalidate(true);
        m_Host.RedrawOverlayButtons();
        m_Host.RedrawBridgeButtons();
    }
    m_Host.RedrawLinkButtons();
    // Both images are read: the push sends the user's changes from here.
    m_StepBeforeUpgrade.reset();
    m_PushedSinceBase = false;  // the base is what was read
    SetInStep(true);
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
// Dispatch threads, for every block no read asked for: once per give-up, the window hears of it.
void LinkStatus::UnaskedImageBlock() {
    if (m_ReadAgainArmed.exchange(false)) m_Host.Frame().PostMessage(WM_DEVICE_ANSWERED_AGAIN);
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
