#include "mainwnd/linkstatus.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "device/link/diffsync.h"
#include "device/link/readmerge.h"
#include "device/link/sendcommands.h"
#include "device/link/storerequest.h"
#include "device/model/status.h"
#include "device/protocol/linkstate.h"
#include "dialogs/dialoglogo.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/windowhost.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"

namespace mainwnd {

namespace {
// TIMER_POLL asks the device for its status each tick while a link is up; without one it looks for a link.
constexpr unsigned kIdlePollMs = 100;
constexpr unsigned kPushMs = 100;
constexpr unsigned kRxTimeoutMs = 100;
// A store has as long for its answer as a read has for its blocks.
constexpr std::int64_t kStoreAnswerMs =
    (LinkStatus::kWatchdogGiveUp + 1) * std::int64_t{LinkStatus::kWatchdogMs};
constexpr auto kCloseFlushStep = std::chrono::milliseconds(5);
}  // namespace

LinkStatus::LinkStatus(WindowHost& host, LinkParts& parts)
    : m_Host(host),
      m_Parts(parts),
      m_Link(*this, *this),
      m_Bar(host, parts, m_Link),
      m_Upgrade(host, m_Link, *this) {}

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
            TakeProvenAsBase();
            m_Step.UsbRemoved();
            ShowStep();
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

void LinkStatus::ShowStep() {
    const bool on = m_Step.PushOn();
    if (on == m_PushTimerOn) return;
    m_PushTimerOn = on;
    if (on)
        m_Host.Frame().SetTimer(TIMER_PUSH_CHANGES, kPushMs);
    else
        m_Host.Frame().KillTimer(TIMER_PUSH_CHANGES);
}

device::SyncResult LinkStatus::Push() {
    const device::SyncResult r = device::PushChanges();
    if (r.deviceChunkSent || r.routingChunkSent)
        m_Step.ChunkPushed(device::StatusQueriesQueued(m_Step.Connection()), m_Link.DroppedWrites());
    if (r.store == device::StoreSend::Dropped) SaveFailed();
    return r;
}

void LinkStatus::TakeProvenAsBase() {
    switch (m_Step.TakeAsBase(device::StatusAnswers(m_Step.Connection()), m_Link.DroppedWrites())) {
        case device::DeviceStep::Proof::Taken:
            device::TakeShadowsAsBase();
            break;
        case device::DeviceStep::Proof::Dropped:
            device::TakeBaseAsShadows();
            break;
        case device::DeviceStep::Proof::Awaited:
            break;
    }
}

void LinkStatus::BeforeRead() {
    TakeProvenAsBase();
    if (device::CancelStore()) SaveFailed();
}

void LinkStatus::SaveFailed() {
    m_Host.Frame().App().PostMessageBox(res::LoadUiString(IDS_SAVE_FAILED), g_MsgCaption, ui::MB_OK);
}

bool LinkStatus::OutOfStep() const {
    return m_Step.Bar(g_UpgradeRunning.load() == 1, false, false) == device::StepBar::OutOfStep;
}

void LinkStatus::FlushBeforeClose(std::chrono::milliseconds bound) {
    // The push every 5 ms, without its timer, then a status query, and a store's answer, for at most a
    // second: a silent device cannot hold the close.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Only to the connection it is in step with: one that came up since the window last looked was not read.
    while (std::chrono::steady_clock::now() < deadline && m_Link.LinkUp() &&
           device::ConnectionCount() == m_Step.Connection()) {
        const device::SyncResult r = Push();
        if (r.imagesMatchShadows && g_StoreModeRequest.load() != 1) {
            TakeProvenAsBase();
            if (!m_Step.ProofAwaited() && device::StoreAwaitedSinceMs() < 0) break;
            if (m_Step.QueryNeeded(device::StatusQueriesQueued(m_Step.Connection())))
                device::SendStatusQuery();
        }
        std::this_thread::sleep_for(kCloseFlushStep);
    }
}

bool LinkStatus::StoreUnconfirmedAtClose() {
    const bool queued = device::StoreAwaitedSinceMs() >= 0;
    const bool pending = device::CancelStore();
    if (!queued && !pending) return false;
    device::MarkStoreAnswered();
    return true;
}

bool LinkStatus::PrepareClose(std::chrono::milliseconds flushBound) {
    if (!m_Link.Running()) return true;
    ui::Application& app = m_Host.Frame().App();
    const bool quit = app.QuitRequested();
    // The question is open already: it decides.
    if (m_AskingToClose && !quit) return false;
    if (m_Step.PushOn()) FlushBeforeClose(flushBound);
    TakeProvenAsBase();
    if (quit) {
        if (StoreUnconfirmedAtClose())
            std::fprintf(stderr, "dsp-console: %s\n", res::LoadUiString(IDS_SAVE_FAILED).c_str());
        if (const int n = device::CountChangesNotTaken())
            std::fprintf(stderr, "dsp-console: quitting with %d value%s the device has not taken\n", n,
                         n == 1 ? "" : "s");
        return true;
    }
    // With no device the window closes as it always did; a device that is there would lose the changes.
    if (device::DeviceStep::AskBeforeClose(m_Link.LinkUp(), device::ChangesNotTaken())) {
        m_AskingToClose = true;
        const int answer =
            m_Host.Alert(res::LoadUiString(IDS_CLOSE_UNTAKEN), ui::MB_YESNO | ui::MB_ICONQUESTION);
        m_AskingToClose = false;
        if (answer != ui::IDYES) return false;
    }
    // A store the device neither confirmed nor was told failed (the link went before it left, or it never
    // answered) is told before the window goes; a close meanwhile waits for this one.
    if (StoreUnconfirmedAtClose()) {
        m_AskingToClose = true;
        m_Host.Alert(res::LoadUiString(IDS_SAVE_FAILED), ui::MB_OK);
        m_AskingToClose = false;
    }
    return true;
}

void LinkStatus::LeaveStepForUpgrade() {
    TakeProvenAsBase();
    m_Step.TransferStarted();
    ShowStep();
}

void LinkStatus::EndUpgradeHold(bool blockTaken) {
    FollowConnection(m_Link.LinkUp());
    // The read the device answered during the transfer runs from the loop, not inside the status tick.
    if (m_Step.TransferEnded(blockTaken)) m_Host.Frame().PostMessage(WM_DEVICE_ANSWERED_AGAIN);
    ShowStep();
}

// The tick wakes only for its work: with a link up, the status query every 300 ms (the device's pace);
// without one, a look for a link every 100 ms. A link that comes up is queried at once.
void LinkStatus::OnPollTick() {
    ui::Window& window = m_Host.Frame();
    const bool linkUp = m_Link.LinkUp();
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
    if (!linkUp) {
        g_DeviceIdentified = 0;
        g_MediaVersionReceived = 0;
    }
    // What the device proved it took before the link went is its own, not a change for the next one.
    TakeProvenAsBase();
    const bool ended = m_Step.Follow(linkUp, connection);
    if ((ended || !linkUp) && device::GetPendingRead() != device::PendingRead::None) EndLoad();
    ShowStep();
}

void LinkStatus::OnRxTimeoutTick() {
    device::RxCountdown& countdown = m_Link.ReceiveCountdown();
    countdown.Tick();
    if (countdown.Value() == 0) {
        m_RxTimerRunning = false;
        m_Host.Frame().KillTimer(TIMER_RX_TIMEOUT);
    }
}

void LinkStatus::OnPushChangesTick() {
    FollowConnection(m_Link.LinkUp());
    if (m_Step.PushOn()) Push();
}

void LinkStatus::WatchStore() {
    ui::Application& app = m_Host.Frame().App();
    const std::int64_t since = device::StoreAwaitedSinceMs();
    if (since < 0 || app.Now() - since <= kStoreAnswerMs) return;
    device::MarkStoreAnswered();
    SaveFailed();
}

void LinkStatus::OnStatusTick() {
    m_Bar.ShowChanges();
    FollowConnection(m_Link.LinkUp());
    // Silence is told only in step, with changes not taken; the changes are looked for only then.
    const std::int64_t answered = device::LastStatusAnswerMs();
    const bool silent = m_Step.PushOn() && m_Link.LinkUp() &&
                        (answered < 0 || m_Host.Frame().App().Now() - answered >= device::kDeviceSilentMs);
    m_Bar.ShowStepText(m_Step.Bar(g_UpgradeRunning.load() == 1, silent, silent && device::ChangesNotTaken()));
    WatchStore();
    m_Upgrade.Watch();
    m_Bar.ShowUpgradeText();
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
void LinkStatus::NoSignalMuteChanged() {
    m_Host.Frame().PostMessage(WM_NOSIGNAL_MUTE_CHANGED);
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
    if (m_Step.BlockAfterGiveUp()) m_Host.Frame().PostMessage(WM_DEVICE_ANSWERED_AGAIN);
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
