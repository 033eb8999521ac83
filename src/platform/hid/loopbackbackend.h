#pragma once
#include <condition_variable>
#include <mutex>

#include "platform/hid/backend.h"
#include "platform/hid/loopbackdevice.h"

namespace hid {

// HID devices played by code in the same process. A test (or the device stand-in) plugs a device in with the
// ids it wants and drives it through the returned LoopbackDevice; the code under test finds and opens it
// through the Backend interface like a real one. Paths are "loopback:N", a new N for every plug.
//
// Notices: Plug sends an arrival, LoopbackDevice::Unplug a removal, each on the thread that called it.
class LoopbackBackend : public Backend {
  public:
    LoopbackBackend() = default;
    // Unplugs every device still plugged in.
    ~LoopbackBackend() override;

    // open_error: what every open of the device fails with from the start (EACCES: plugged in without the
    // udev rule); LoopbackDevice::SetOpenError changes it later.
    std::shared_ptr<LoopbackDevice> Plug(std::uint16_t vendor_id, std::uint16_t product_id,
                                         int open_error = 0);

    using Backend::Open;
    std::vector<DeviceInfo> Enumerate(std::uint16_t vendor_id, std::uint16_t product_id = 0) override;
    std::unique_ptr<Device> Open(const std::string& path, int& error) override;
    // Returns once a device was plugged in since the last call.
    void WaitForArrival(std::stop_token stop) override;

  private:
    std::mutex mutex_;
    std::condition_variable_any arrival_;
    bool arrived_ = false;  // a plug that no wait has seen yet
    int next_id_ = 0;
    std::vector<std::shared_ptr<LoopbackPort>> ports_;
};

}  // namespace hid
