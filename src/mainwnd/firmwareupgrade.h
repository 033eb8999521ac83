#pragma once
// The firmware file choice, the start of a transfer when the device asks for one, and the status tick's watch
// over a transfer: one the device leaves ends, and says so. The transfer itself runs on the dispatch threads.
#include <cstdint>

namespace device {
class DeviceLink;
}

namespace mainwnd {

class WindowHost;

// What a transfer needs of the console's step with the device.
class UpgradeStep {
  public:
    // The device is asked into its upgrade mode, or is in it: nothing more is pushed to it.
    virtual void LeaveStepForUpgrade() = 0;
    // The transfer ended without the device's end. Before the device took a block it never left its
    // settings, so the console is in step again if it was before, with the same connection; after, only its
    // next read brings it back.
    virtual void EndUpgradeHold(bool blockTaken) = 0;

  protected:
    ~UpgradeStep() = default;
};

class FirmwareUpgrade {
  public:
    FirmwareUpgrade(WindowHost& host, const device::DeviceLink& link, UpgradeStep& step);

    // When the link's threads start: a transfer's end the device reported before counts as seen.
    void Begin();
    // An open dialog, the name and sum checks, and on success the console leaves its step with the device
    // (the push stops) and the device is asked into its upgrade mode. acceptAnyModel: any model's file name
    // passes.
    void LoadUpgradeFile(bool acceptAnyModel = false);
    // WM_UPGRADE_REQUEST: the device is in its upgrade mode.
    void OnUpgradeRequest();
    // The status tick's watch: a transfer the device never began or left ends, and says so.
    void Watch();

  private:
    // With a file loaded (or chosen now), the transfer starts and its progress dialog shows; false without
    // one.
    bool StartTransfer();
    // blockTaken: the device asked for a block of this transfer.
    void EndAborted(bool blockTaken);

    WindowHost& m_Host;
    const device::DeviceLink& m_Link;
    UpgradeStep& m_Step;
    // The upgrade start waits for the user's file choice: no transfer runs yet, so nothing times out.
    bool m_ChoosingFile = false;
    // When the device was asked into its upgrade mode and has not answered yet; -1: none asked.
    std::int64_t m_AskedMs = -1;
    // When a device that went away after the last block began to be waited for; -1: none awaited.
    std::int64_t m_ReturnSinceMs = -1;
    bool m_FailureShown = false;  // "Upgrade failed!" was shown and no end of a transfer since
    int m_EndsSeen = 0;           // device::UpgradeEnds() as last seen
};

}  // namespace mainwnd
