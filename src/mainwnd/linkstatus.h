#pragma once
// The main window's link to the device: it owns the link and its threads, runs the link's timers (poll,
// change push, status, load watchdog, receive time-out), reads the device's images once per connection and
// handles what the link reports. The dispatch threads reach it through DispatchTarget and LinkListener: every
// call that must finish on the UI thread is a send to the window, every notice a post; the window hands the
// messages back to OnLinkMessage.
#include <chrono>
#include <string>

#include "device/link/devicelink.h"
#include "device/link/devicestep.h"
#include "device/link/diffsync.h"
#include "device/link/linklistener.h"
#include "device/protocol/dispatcher.h"
#include "dialogs/dialoglogo.h"
#include "mainwnd/firmwareupgrade.h"
#include "mainwnd/statusbar.h"
#include "platform/ui/core/messages.h"

namespace mainwnd {

class WindowHost;

// What the link asks of the window's other parts: the layout for the device's model, and the controls that
// show what a read brought; its bar's part too.
class LinkParts : public BarParts {
  public:
    // The device model the window is laid out for (before the first pass, none of the models).
    virtual int ShownModel() const = 0;
    // The layout pass for the current device model.
    virtual void ApplyModelLayout() = 0;
    // Every control that shows a value of the device image shows the model again.
    virtual void RefreshLoadedControls() = 0;
    // An output's row of the routing matrix draws again.
    virtual void RedrawMatrixRow(int channel) = 0;
    // The graph and the overlay buttons draw the overlay mask again.
    virtual void RedrawOverlays() = 0;
    virtual void RedrawBridgeButtons() = 0;
    virtual void RedrawLinkButtons() = 0;

  protected:
    ~LinkParts() = default;
};

// The step with the device (device/link/devicestep.h) decides what is written to it; this keeps the timers,
// the dialogs and the bar, and tells the step what happens.
class LinkStatus : public device::DispatchTarget, public device::LinkListener, private UpgradeStep {
  public:
    LinkStatus(WindowHost& host, LinkParts& parts);

    // The link timers' periods: TIMER_POLL while a link is up (one status query each), and TIMER_STATUS.
    static constexpr unsigned kPollMs = 300;
    static constexpr unsigned kStatusMs = 300;
    // The load watchdog's period, and the ticks without a block after which it gives a read up.
    static constexpr unsigned kWatchdogMs = 100;
    static constexpr int kWatchdogGiveUp = 70;

    // Where the link looks for the device; set before the window starts.
    void SetLinkConfig(const device::LinkConfig& config) { m_LinkConfig = config; }
    // The link's threads, on the application's clock.
    void StartThreads();
    // The threads and the link timers (TIMER_POLL, TIMER_STATUS).
    void Start();
    // The model chooser, run modally; a device that identifies itself meanwhile (or did before, on a link
    // that is up) ends it. While one waits, the device lost again opens no other.
    void RunChooser();
    // Raises the stop flag, releases pending sends, joins every link thread. Safe to call more than once.
    void Stop();
    device::DeviceLink& Link() { return m_Link; }
    // A scene recall from the device: stops the difference sync and reads the slot's images, watched like
    // the full read but without the progress dialog.
    void StartRecallRead(int slot);
    // 8 once a full read started in this connection (a give-up keeps it), else 0.
    int LoadState() const { return m_Step.ConnectionReadStarted() ? 8 : 0; }
    bool InStep() const { return m_Step.PushOn(); }
    // A device is connected and identified but the console is not in step with it, and no read or transfer
    // is under way to bring it back: edits are kept, not sent.
    bool OutOfStep() const;
    const device::DeviceStep& Step() const { return m_Step; }
    // Before the window closes: in step, sends what is still pending and waits for the device to answer for
    // it and for a store (at most `flushBound` together). Then, with a connected device that has not taken
    // every change, asks the user; once the window is to close, a store neither confirmed nor told failed
    // says "Save failed". A quit (SIGTERM, SIGINT, a lost display) asks nobody and says both on standard
    // error (the store, and how many values the device has not taken). False: the window stays open.
    bool PrepareClose(std::chrono::milliseconds flushBound = kCloseFlush);
    // The close's wait for the device: a silent device cannot hold the close longer.
    static constexpr std::chrono::milliseconds kCloseFlush{1000};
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
    void NoSignalMuteChanged() override;
    // LinkListener (transport threads).
    void UsbUnknownProduct() override;
    void UsbUpgradeDeviceOpened() override;
    void UsbRemoved() override;
    void UsbAccessDenied(const std::string& path) override;
    void LinkNotice(const device::Notice& notice) override;
    void UnaskedImageBlock() override;

  private:
    // The push runs exactly while in step: its timer follows the step.
    void ShowStep();
    // One push of the changes, in step; tells the step of a chunk it queued.
    device::SyncResult Push();
    // The device's answers so far prove it took what the push handed it: the shadows become the base.
    void TakeProvenAsBase();
    // Before a read of the device's settings starts: a store not sent yet never will be, and says so; what
    // was proven is taken.
    void BeforeRead();
    // UpgradeStep.
    void LeaveStepForUpgrade() override;
    void EndUpgradeHold(bool blockTaken) override;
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
    void SaveFailed();
    // The close's push, within its bound: everything sent and answered for, a store too, or the time is up.
    void FlushBeforeClose(std::chrono::milliseconds bound);
    // A store asked for and neither confirmed nor told failed: it ends; true when there was one.
    static bool StoreUnconfirmedAtClose();

    // Message handlers.
    void OnDeviceIdentified();
    void OnDeviceDisconnected();
    void OnDeviceImageLoaded();
    void OnRoutingImageLoaded();

    WindowHost& m_Host;
    LinkParts& m_Parts;
    device::DeviceLink m_Link;
    device::LinkConfig m_LinkConfig;
    StatusBar m_Bar;
    FirmwareUpgrade m_Upgrade;
    device::DeviceStep m_Step;
    std::string m_VersionText;
    bool m_NamesRequested = false;     // CMD_REQUEST_NAMES went out in this full read
    bool m_PollLinkUp = true;          // TIMER_POLL runs every 300 ms (a link is up), else every 100 ms
    bool m_RxTimerRunning = false;     // TIMER_RX_TIMEOUT runs while a frame is half received
    bool m_PushTimerOn = false;        // TIMER_PUSH_CHANGES runs (in step)
    bool m_AskingToClose = false;      // the close's question is open
    CDialogLogo* m_Chooser = nullptr;  // the model chooser while it runs
};

}  // namespace mainwnd
