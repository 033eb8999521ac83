#pragma once
// The main window's link to the device: it owns the link and its threads, runs the link's timers (poll,
// change push, status, load watchdog, receive time-out), reads the device's images once per connection and
// handles what the link reports. The dispatch threads reach it through DispatchTarget and LinkListener: every
// call that must finish on the UI thread is a send to the window, every notice a post; the window hands the
// messages back to OnLinkMessage.
#include <atomic>
#include <optional>
#include <string>

#include "device/link/devicelink.h"
#include "device/link/diffsync.h"
#include "device/link/linklistener.h"
#include "device/protocol/dispatcher.h"
#include "dialogs/dialoglogo.h"
#include "mainwnd/firmwareupgrade.h"
#include "mainwnd/statusbar.h"
#include "platform/ui/core/messages.h"

namespace mainwnd {

class WindowHost;

// A link is up: the USB device is open or a TCP connection stands.
bool LinkUp(const device::DeviceLink& link);

// In step: the console's full read of this connection completed, and no read, recall or firmware transfer
// runs since. Only then does the push write changes to the device; out of step they are kept and laid over
// what the next completed read brings (device/link/readmerge.h).
class LinkStatus : public device::DispatchTarget, public device::LinkListener, private UpgradeStep {
  public:
    explicit LinkStatus(WindowHost& host);

    // The link timers' periods: TIMER_POLL while a link is up (one status query each), and TIMER_STATUS.
    static constexpr unsigned kPollMs = 300;
    static constexpr unsigned kStatusMs = 300;

    // Where the link looks for the device; set before the window starts.
    void SetLinkConfig(const device::LinkConfig& config) { m_LinkConfig = config; }
    // The link's threads, on the application's clock.
    void StartThreads();
    // The threads and the link timers (TIMER_POLL, TIMER_STATUS).
    void Start();
    // The model chooser, run modally; a device that identifies itself meanwhile (or did before) ends it.
    void RunChooser();
    // Raises the stop flag, releases pending sends, joins every link thread. Safe to call more than once.
    void Stop();
    device::DeviceLink& Link() { return m_Link; }
    // A scene recall from the device: stops the difference sync and reads the slot's images, watched like
    // the full read but without the progress dialog.
    void StartRecallRead(int slot);
    int LoadState() const { return m_nLoadState; }
    bool InStep() const { return m_InStep; }
    // A device is connected and identified but the console is not in step with it, and no read or transfer
    // is under way to bring it back: edits are kept, not sent.
    bool OutOfStep() const;
    // Before the window closes: in step, sends what is still pending (at most 1 s); out of step with a
    // connected device that has not taken every change, asks the user. False: the window stays open.
    bool PrepareClose();
    const std::string& VersionText() const { return m_VersionText; }
    StatusBar& Bar() { return m_Bar; }
    const StatusBar& Bar() const { return m_Bar; }
    FirmwareUpgrade& Upgrade() { return m_Upgrade; }

    // The window's timer ticks and messages of the link; false for one that is not the link's.
    bool OnTimer(ui::UINT_PTR id);
    bool OnLinkMessage(ui::UINT message);

    // DispatchTarget (dispatch threads).
    void DeviceIdentified() override;
    void DeviceImageLoaded() override;
    void RoutingImageLoaded() override;
    void ChannelNameChanged(int channel) override;
    void UpgradeRequested() override;
    void SaveDone() override;
    // LinkListener (transport threads).
    void UsbUnknownProduct() override;
    void UsbUpgradeDeviceOpened() override;
    void UsbRemoved() override;
    void UsbAccessDenied(const std::string& path) override;
    void LinkNotice(const device::Notice& notice) override;
    void UnaskedImageBlock() override;

  private:
    // The push runs exactly while in step.
    void SetInStep(bool inStep);
    // One push of the changes, in step; notes whether it queued a chunk.
    device::SyncResult Push();
    // In step, once every chunk pushed since the base last took the shadows was written to the device: the
    // base takes them again (device/link/readmerge.h).
    void TakeHandedAsBase();
    // A read starts, or the connection is another: out of step, and an image block from before asks for no
    // new read.
    void LeaveStepDisarmed();
    // UpgradeStep.
    void LeaveStepForUpgrade() override;
    void ResumeStepAfterUpgrade() override;
    // The device answers again after a give-up: one new full read.
    void OnDeviceAnsweredAgain();
    // Timer cases.
    void OnPollTick();
    void OnRxTimeoutTick();
    // What the link is now: down, or a connection other than the one last seen (a reconnection quicker than
    // a poll tick): the last one's read, step and identification end with it.
    void FollowConnection(bool linkUp);
    // The full read of a connection, once the device identified itself: once per connection.
    void StartConnectionRead();
    // The full read itself, with its progress dialog; again after a give-up, for a device that answers again.
    void ReadConnection();
    void OnPushChangesTick();
    void OnStatusTick();
    void OnLoadWatchdogTick();
    void EndLoad();
    // The status tick's watch over a store waiting for the device's answer: it ends, and says so, when the
    // device stays silent.
    void WatchStore();

    // Message handlers.
    void OnDeviceIdentified();
    void OnDeviceDisconnected();
    void OnDeviceImageLoaded();
    void OnRoutingImageLoaded();

    WindowHost& m_Host;
    device::DeviceLink m_Link;
    device::LinkConfig m_LinkConfig;
    StatusBar m_Bar;
    FirmwareUpgrade m_Upgrade;
    int m_nLoadState = 0;  // 0: no full read started in this connection, 8: one was (a give-up keeps 8)
    std::string m_VersionText;
    bool m_NamesRequested = false;     // CMD_REQUEST_NAMES went out in this full read
    bool m_PollLinkUp = true;          // TIMER_POLL runs every 300 ms (a link is up), else every 100 ms
    bool m_RxTimerRunning = false;     // TIMER_RX_TIMEOUT runs while a frame is half received
    bool m_Identified = false;         // the device identified itself in this connection (UI thread)
    CDialogLogo* m_Chooser = nullptr;  // the model chooser while it runs
    bool m_InStep = false;
    bool m_PushedSinceBase = false;    // a chunk was queued since the base last took the shadows
    unsigned m_DroppedBeforePush = 0;  // m_Link.DroppedWrites() before the first of those chunks
    bool m_LinkWasUp = false;          // as FollowConnection last found it
    unsigned m_Connection = 0;         // device::ConnectionCount() as FollowConnection last found it
    // While a firmware transfer holds the console out of step: the connection it was in step with before
    // (device::ConnectionCount()), if it was. Only that connection is in step again when the transfer ends.
    std::optional<unsigned> m_StepBeforeUpgrade;
    // Armed when a read gives up: the first image block the device sends after it asks for a new full read.
    std::atomic<bool> m_ReadAgainArmed{false};
};

}  // namespace mainwnd
